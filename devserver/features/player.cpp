// What the title asks about an account, its name, and the values of the header.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/economy.h"
#include "devserver/hero_stats.h"
#include "devserver/registry.h"

namespace tulvex::dev {
namespace {

// Answers what the client asks about an account: whether it is known, its name, the header's
// values, and its items, souls and heroes. Most handlers only turn account fields into JSON, while
// the naming ones check the text in a fixed order, since the first failed check decides which
// answer the client gets. The stamina figure last sent is remembered in "told", which mainStatus
// and staminaStep share, so that a later step can tell whether the client's figure is out of date.
constexpr int kLongestName = 14;  // in half-width places; a Japanese character takes two
constexpr int kRenamePrice = 100;
// Counts from the last paid change; the first, free name does not start it.
constexpr int kRenameRestSeconds = 600;

/// The starting data is made with the account; this only tells whether the client has asked before.
Reply initialise(Call& call) {
  Json& progress = call.document("init");
  // Read before the mark is set, or even the first call would answer "EXIST".
  const bool known = progress.contains("done");
  progress["done"] = true;
  return known ? "EXIST" : "INIT END";
}

// Works on UTF-8 bytes: ASCII counts 1, the leading byte of a longer character 2, and its
// following bytes 0. "Aあ" has four bytes and gives 1 + 2 + 0 + 0 = 3, so seven Japanese characters
// just fit.
int widthOf(const std::string& name) {
  int width = 0;
  for (const unsigned char byte : name) width += byte < 0x80 ? 1 : byte >= 0xc0 ? 2 : 0;
  return width;
}

bool isPrintable(const std::string& name) {
  // The byte must be unsigned: where char is signed, the bytes of Japanese text are negative and
  // would count as control characters.
  return std::ranges::none_of(name, [](unsigned char byte) { return byte < ' '; });
}

// Strips only the ASCII space, not the full-width one. In "  Rin " the first letter is at 2 and
// the last at 4, which leaves 3 characters.
std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  // Text of nothing but spaces finds no first letter, and substr would throw on that position.
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// Only the first name is free.
Reply chooseName(Call& call) {
  Account& player = call.player();
  const std::string name = trimmed(call.query.text("name"));
  // The second argument is the answer the client gets. The printable check has none of its own and
  // falls back to the default refusal.
  require(!name.empty(), "none");
  require(widthOf(name) <= kLongestName, "long");
  require(isPrintable(name));
  require(player.name.empty() || player.name == name);  // the same again, when the reply was lost
  player.name = name;
  return Json{{"afterName", name}};
}

Reply changeName(Call& call) {
  Account& player = call.player();
  const std::string name = trimmed(call.query.text("name"));
  // Indexing creates "time" as null for a player who has not renamed yet, hence the null test
  // before the number is read.
  Json& lastTime = call.document("rename")["time"];
  // After a change at second 1000 the name is locked up to 1599 and free again at 1600.
  const bool recent = !lastTime.is_null() && call.world.now() < lastTime.get<int64_t>() + kRenameRestSeconds;
  // Has to come before the search through the accounts: that includes the player's own, so an
  // unchanged name would be answered with "same".
  require(name != player.name, "name");
  require(!name.empty() && isPrintable(name), "out");
  require(widthOf(name) <= kLongestName, "long");
  // Compares exact bytes with each account's name, so names that differ only in case are different
  // names.
  for (const AccountId id : call.world.accountIds()) require(call.world.account(id).name != name, "same");
  require(!recent, "limit");
  // Paid only when the name has passed each check. Name and time change after that, so a payment
  // that is refused neither renames the player nor starts the waiting time.
  spendGems(player, kRenamePrice, "gem");
  player.name = name;
  lastTime = call.world.now();
  return Json{{"afterName", name}, {"afterGem", player.gems}};
}

Reply saveAvatar(Call& call) {
  Account& player = call.player();
  player.avatar = call.masters().hero(call.query.number("ano")).no;
  require(player.avatar >= kFirstEnemy || player.heroes.contains(player.avatar));
  return "UPDATE";
}

Reply playerData(Call& call) {
  const Account& player = call.player();
  // "nextexp" is the figure in the table for the current level, and "campState" is the number of
  // entries in `stars`, not the stars themselves.
  return Json{{"mid", player.id},
              {"name", player.name},
              {"lv", player.level},
              {"avatar", player.avatar},
              {"exp", player.exp},
              {"nextexp", call.masters().teamLevel(player.level).exp},
              {"unitlv", heroLevelCap(call.world, player)},
              {"guildId", player.guildId},
              {"guildName", player.guildName},
              {"vipLevel", player.vip},
              {"campState", player.stars.size()}};
}

Reply mainStatus(Call& call) {
  const Account& player = call.player();
  // Notes the figure this reply carries, or the next staminaStep would report a change that the
  // client already shows.
  call.document("stamina")["told"] = player.stamina;
  return Json{{"money", player.gold},
              {"gem", player.gems},
              {"stamina", player.stamina},
              {"staminaMax", staminaMax(call.world, player)},
              {"staminaTime", player.staminaTime}};
}

/// The client's own time `tm` is not trusted: the server's clock decides.
Reply staminaStep(Call& call) {
  const Account& player = call.player();
  Json& told = call.document("stamina")["told"];
  // `told` refers to the stored value, so the comparison must come before it is overwritten. It is
  // null if nothing was sent before, which counts as a change.
  const bool changed = told != player.stamina;
  told = player.stamina;
  const bool full = player.stamina >= staminaMax(call.world, player);
  // "max" needs a full bar that the client already knows of. With a maximum of 60 and 59 last
  // told, reaching 60 still answers "recover", and the next call answers "max".
  return Json{{"stamina", player.stamina},
              {"staminaTime", player.staminaTime},
              {"status", changed || !full ? "recover" : "max"}};
}

Reply allItems(Call& call) {
  const Account& player = call.player();
  Json rows = Json::array();
  // Rows go out for each entry in the map, with a quantity of 0 too if one is stored.
  for (const auto& [no, qty] : player.items) rows.push_back({{"mid", player.id}, {"no", no}, {"qty", qty}});
  return rows;
}

Reply allSouls(Call& call) {
  const Account& player = call.player();
  Json rows = Json::array();
  for (const auto& [no, soul] : player.souls) {
    rows.push_back({{"mid", player.id}, {"no", no}, {"lv", soul.lv}, {"qty", soul.qty}});
  }
  return rows;
}

Reply allHeroes(Call& call) {
  const Account& player = call.player();
  Json rows = Json::array();
  for (const auto& [no, hero] : player.heroes) rows.push_back(heroRecord(call.masters(), player.id, hero));
  return rows;
}

}  // namespace

void addPlayer(Registry& registry) {
  registry.on("init.php", "proc@init", initialise);
  // The same command on two endpoints: here it is the free first name, while getPlayerData.php
  // takes it for the paid change.
  registry.on("init.php", "proc@changeName", chooseName);
  registry.on("getPlayerData.php", "proc@pdata", playerData);
  registry.on("getPlayerData.php", "proc@changeName", changeName);
  registry.on("getPlayerData.php", "proc@avatarSave", saveAvatar);
  registry.on("getPlayerData.php", "proc@mainStatus", mainStatus);
  registry.on("getPlayerData.php", "proc@stamina", staminaStep);
  registry.on("item.php", "proc@allqty", allItems);
  registry.on("item.php", "proc@ds", allSouls);
  registry.on("heropage.php", "proc@allhero", allHeroes);
}

}  // namespace tulvex::dev
