// The mailbox, and the gift codes that send to it.
#include "devserver/features/mail.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/economy.h"
#include "devserver/registry.h"

namespace tulvex::dev {

// Stores an account's mails in one JSON list and hands out their gifts when the player collects
// them. A mail goes from sendMail through list and openMail to receive, where grantGift changes
// the account; gift codes and the welcome take the same path. The macro gives nlohmann the
// conversion between Gift and JSON, with which sendMail stores gifts and receive reads them back.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Gift, type, no, qty)

namespace {

constexpr int kPotion = 40001;
constexpr int kGiftHero = 10003;

/// Oldest first; a mail's id is its place from 1.
Json& mailsOf(World& world, const Account& owner) { return world.document(owner, "mail")["mails"]; }

// A mail can be dated ahead, and until then it is neither listed nor opened.
bool hasArrived(Call& call, const Json& mail) { return mail.at("created") <= call.world.now(); }
bool holdsGift(const Json& mail) { return !mail.at("gifts").empty() && !mail.contains("received"); }

// The id gives the index, id 1 being index 0, so mails must not be removed from the list or
// reordered.
Json& requested(Call& call) {
  Json& mail = mailsOf(call.world, call.player()).at(call.query.count("id") - 1);
  require(hasArrived(call, mail));
  return mail;
}

Reply list(Call& call) {
  Json rows = Json::array();
  for (const Json& mail : mailsOf(call.world, call.player())) {
    // Collected mails leave the reply but stay stored, which keeps the ids right. One without
    // gifts is still listed after it has been opened.
    if (!hasArrived(call, mail) || mail.contains("received")) continue;
    Json& row = rows.emplace_back();
    for (const char* field : {"id", "title", "writer", "created", "open"}) row[field] = mail.at(field);
    if (holdsGift(mail)) row["gift"] = "gift";
  }
  return rows.empty() ? Reply("NoData") : rows;
}

Reply openMail(Call& call) {
  Json& mail = requested(call);
  mail["open"] = 1;
  return Json{{"id", mail["id"]},
              {"title", mail["title"]},
              {"data", mail["text"]},
              {"gift", holdsGift(mail) ? mail["gifts"].dump() : ""}};
}

/// Asked again after a lost reply, it tells the same and grants nothing more.
Reply receive(Call& call) {
  Json& mail = requested(call);
  if (holdsGift(mail)) {
    Json heroes = Json::array();
    for (const Gift& gift : mail["gifts"].get<std::vector<Gift>>()) grantGift(call.world, call.player(), gift, heroes);
    // Stores the whole reply and not just a mark: holdsGift is false from here on, and a repeated
    // request returns this record.
    mail["received"] = {{"gift", mail["gifts"].dump()}, {"Hero", heroes}};
  }
  return mail.at("received");
}

Reply redeem(Call& call) {
  struct Code {
    std::string code, series;
    Gift gift;
  };
  const Code kCodes[] = {{"TULVEX", "start", {"gem", 0, 300}},
                         {"WELCOME", "start", {"money", 0, 50000}},
                         {"HERO", "hero", {"hero", kGiftHero, 1}}};
  const auto* entry = std::ranges::find(kCodes, call.query.text("code"), &Code::code);
  require(entry != std::end(kCodes), "nocode");
  // A series accepts one code. TULVEX and WELCOME share start, so after TULVEX the other is
  // refused with once and TULVEX itself with already, while HERO still works.
  Json& used = call.document("codes")[entry->series];
  require(used.is_null(), used == entry->code ? "already" : "once");
  used = entry->code;
  sendMail(call.world, call.player(),
           {.title = "特典コードの贈り物", .text = "特典をお受け取りください。", .gifts = {entry->gift}});
  return "OK";
}

void welcome(World& world, Account& account) {
  if (account.kind == AccountKind::Computer) return;
  sendMail(world, account,
           {.title = "冒険の心得",
            .writer = "案内人",
            .text = "仲間に装備を持たせると、ぐっと強くなります。勝てない敵に出会ったら、クリアしたステージで装備を集め"
                    "ましょう。"});
  sendMail(world, account,
           {.title = "ようこそ！旅立ちの贈り物",
            .text = "ご来訪ありがとうございます。\nささやかですが、旅の支度にお役立てください。",
            .gifts = {
                {"gem", 0, 100}, {"money", 0, 5000}, {"stamina", 0, 50}, {"item", kPotion, 5}, {"arenaCoin", 0, 100}}});
}

void markHome(Call& call, Json& status) {
  for (const Json& mail : mailsOf(call.world, call.player())) {
    // A mail with gifts lights the mark until they are collected, even if it was opened; one
    // without gifts does so until it is opened.
    const bool pending = holdsGift(mail) || (mail.at("gifts").empty() && mail.at("open") == 0);
    if (pending && hasArrived(call, mail)) status["mail"]["flag"] = 1;
  }
}

}  // namespace

void sendMail(World& world, const Account& to, const Mail& mail) {
  // For an account's first mail this is null, whose size is 0, and push_back turns it into a list.
  Json& mails = mailsOf(world, to);
  mails.push_back({{"id", mails.size() + 1},
                   {"title", mail.title},
                   {"writer", mail.writer},
                   {"text", mail.text},
                   {"gifts", mail.gifts},
                   {"created", std::max(mail.notBefore, world.now())},
                   {"open", 0}});
}

// Adds a gift to the account by its type. A hero gift appends one entry per copy to heroes, and
// the other kinds leave that list as it is, so callers pass in an array they can send to the
// client.
void grantGift(const World& world, Account& account, const Gift& gift, Json& heroes) {
  if (gift.type == "gem") {
    account.gems += gift.qty;
  } else if (gift.type == "money" || gift.type == "gold") {
    account.gold += gift.qty;
  } else if (gift.type == "stamina") {
    account.stamina += gift.qty;
  } else if (gift.type.ends_with("Coin")) {
    // The type itself is the key, so arenaCoin adds to that entry and another name ending in Coin
    // needs no branch of its own.
    account.coins[gift.type] += gift.qty;
  } else if (gift.type == "hero") {
    for (int i = 0; i < gift.qty; ++i) heroes.push_back(grantHeroAsInfo(world, account, gift.no));
  } else {
    // A type that matches nothing above, such as item or info, is granted by its item number.
    grantItem(account, gift.no, gift.qty);
  }
}

void addMail(Registry& registry) {
  registry.on("mail.php", "t@check", list);
  registry.on("mail.php", "t@open", openMail);
  registry.on("mail.php", "t@gift", receive);
  registry.on("serial.php", "t@get", redeem);
  registry.onNewAccount(welcome);
  registry.onHomeStatus(markHome);
}

}  // namespace tulvex::dev
