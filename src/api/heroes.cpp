/*
 * Sends the commands that gain, equip, promote and train heroes, and reads what came of them. Each
 * request pairs a query with a reader and goes out through `server.ask` with one `done`, or
 * through `server.fetch` with a `then` and, for crafting and promotion, a separate failure
 * callback. The readers of equip and upgrade throw Unusable when a reply tells of no result, so
 * that it can't pass for success. Stat gains and parameters are checked or filled by the game's
 * own names for stats.
 */
#include "api/heroes.h"

#include "app/game_rules.h"

namespace tulvex::api {
namespace {

constexpr const char* kHeroPage = "heropage.php";
constexpr const char* kSkillPoints = "skillpoint.php";

/// The pairs up to the first that is incomplete or names no stat.
StatGains readGains(const Json& pairs) {
  StatGains gains;
  for (const Json& pair : pairs.items()) {
    // Each pair is a record with the stat's key under "1" and the amount under "2".
    const std::string key = pair["1"].toText("");
    const std::optional<double> amount = pair["2"].maybeDouble();
    // Ends the reading at the first bad pair and does not skip it: if the second of three has no
    // amount, only the first is kept.
    if (statLabel(key).empty() || !amount) break;
    gains.emplace_back(key, *amount);
  }
  return gains;
}

HeroParamReply readParams(const Json& reply) {
  const Json basic = reply["basic"], sum = reply["sum"].container();
  HeroParamReply params{basic["STRGrowth"].toText(), basic["INTGrowth"].toText(), basic["AGIGrowth"].toText()};
  // Walks the table and not the reply, so both maps get each key even where the reply lacks it,
  // with 0 in its place, and keys the table doesn't have are left out. The maps hold views of the
  // keys, so the table must outlive them.
  for (const StatName& stat : descriptionTable) {
    params.sum[stat.key] = sum[stat.key].toDouble(0);
    params.add[stat.key] = reply["add"][stat.key].toDouble(0);
  }
  return params;
}

// The owner goes in as `mid`: heroParams passes the player's own account id and heroParamsOf
// another player's, and both read the reply with readParams.
Call paramsCall(int64_t owner, int hero) {
  return {kHeroPage, Query("proc", "param").add("mid", owner).add("cno", hero)};
}

// `t` is "buy" for both steps and only `p` tells them apart: "check" asks for the terms, "buy"
// makes the purchase. Mixing up the two would spend diamonds on a mere question.
Query refillCommand(const Server& server, std::string_view step) {
  return Query("t", "buy").add("p", step).add("mid", server.accountId());
}

}  // namespace

void getHero(Server& server, int hero, Done<Encounter> done) {
  const auto read = [](const Json& reply) {
    // The two stories are optional, so a missing one stays empty and is not taken for a story
    // numbered 0.
    return Encounter{reply.container()["Hero"].list(readHeroRow), reply["Adv"].maybeInt(), reply["plusAdv"].maybeInt()};
  };
  server.ask({.endpoint = "hero_encount.php",
              .query = server.query("t", "getHero").add("no", hero),
              .changes = Change::Records | Change::Header | Change::Items | Change::Heroes},
             read, std::move(done));
}

void equip(Server& server, const HeroRow& hero, int slot, Done<Equipped> done) {
  const auto read = [](const Json& reply) {
    // Either field may be missing, but a record with neither tells of no equipping, and one that is there must be
    // of its kind: the item is used up on the strength of this reply.
    const Json record = reply.container(), power = record["power"], status = record["status"];
    if (!power.present() && !status.present()) throw Unusable("no equipping");
    // Presence is tested apart from kind, because maybeInt gives the same empty result for a
    // missing `power` and for one that is no number, and only the second is to be refused.
    if ((power.present() && !power.maybeInt()) || (status.present() && !status.isContainer())) {
      throw Unusable("a field of another kind");
    }
    return Equipped{power.maybeInt(), readGains(status)};
  };
  // The hero's colour is sent beside its number, which is why this takes a whole HeroRow where the
  // other requests here take a number.
  const Query query = server.query("proc", "equip").add("cno", hero.no).add("ccolor", hero.color).add("index", slot);
  server.ask({.endpoint = kHeroPage,
              .query = query,
              .words = {"lvshort"},
              .changes = Change::Header | Change::Items | Change::Heroes},
             read, std::move(done));
}

void craft(Server& server, int item, Then<Crafted> then, std::function<void()> onFailure) {
  const auto read = [](const Json& reply) {
    // One record describes the item made and also carries `money`, so it is read for both; the
    // ingredients stand beside it in `material`.
    const Json made = reply["composition"];
    return Crafted{readItemRow(made), made["money"].toInt64(), reply["material"].container().list(readItemRow)};
  };
  server.fetch({.endpoint = "item.php",
                .query = server.query("proc", "composition").add("cno", item),
                .changes = Change::Header | Change::Items},
               read, std::move(then), std::move(onFailure));
}

void upgrade(Server& server, int hero, Then<Promotion> then, std::function<void()> onFailure) {
  const auto read = [](const Json& reply) {
    // Each field may be missing, but a record with none of them tells of no promotion.
    const Promotion promotion{reply["power"].maybeInt(), reply["skill2lv"].maybeInt(), reply["skill3lv"].maybeInt(),
                              reply["dusts"].list(readItemRow), readGains(reply["upparam"])};
    // The numbers can be tested on the promotion, as they are optional. `dusts` and `upparam` must
    // be tested on the reply, since a parsed list that is empty does not tell whether the field
    // was missing.
    if (!promotion.power && !promotion.skill2lv && !promotion.skill3lv && !reply["dusts"].present() &&
        !reply["upparam"].present()) {
      throw Unusable("no promotion");
    }
    return promotion;
  };
  server.fetch({.endpoint = kHeroPage,
                .query = server.query("proc", "upgrade").add("cno", hero),
                .changes = Change::Header | Change::Items | Change::Heroes},
               read, std::move(then), std::move(onFailure));
}

void infoSources(Server& server, int hero, Done<InfoSources> done) {
  const auto read = [](const Json& reply) {
    InfoSources sources;
    for (const auto& [kind, places] : reply.container().entries()) {
      // The arena adds a row with no stage in it. A reply with `arena` and one campaign place,
      // chapter 2 and stage 5, gives two rows, an empty one and {2, 5}, in the order that
      // entries() yields them. Other kinds add none.
      if (kind == "arena" && places.present()) sources.emplace_back();
      if (kind != "campaign") continue;
      for (const Json& place : places.items()) {
        sources.push_back(StagePlace{place["chapter"].toInt(), place["stage"].toInt()});
      }
    }
    return sources;
  };
  server.ask({"evolution.php", server.query("t", "info").add("hid", hero)}, read, std::move(done));
}

void evolutionCheck(Server& server, int hero, Done<EvolutionQuest> done) {
  const auto read = [](const Json& reply) {
    // A `txt` means that there is no quest; `no` is then not read and stays 0, so callers should
    // look at `txt` first.
    return reply["txt"].present() ? EvolutionQuest{reply["txt"].toText()} : EvolutionQuest{.no = reply["no"].toInt()};
  };
  server.ask({"evolution.php", server.query("t", "check").add("hid", hero)}, read, std::move(done));
}

void heroParams(Server& server, int hero, Then<HeroParamReply> then) {
  server.fetch(paramsCall(server.accountId(), hero), readParams, std::move(then));
}

void heroParamsOf(Server& server, int64_t owner, int hero, Done<HeroParamReply> done) {
  server.ask(paramsCall(owner, hero), readParams, std::move(done));
}

void checkSkillPoints(Server& server, Done<SkillPoints> done) {
  const auto read = [](const Json& reply) {
    SkillPoints points{reply["skillPoint"].toInt(), reply["skillTime"].toInt64(), reply["openLv"].toInt(),
                       reply["skillBuy"].toInt(0) != 0};
    // The offer needs both its number and its text; if either is missing it stays empty and is
    // never half filled.
    if (reply["skillvip"].present() && reply["skillviptxt"].present()) {
      points.offer = VipOffer{reply["skillvip"].toInt(), reply["skillviptxt"].toText()};
    }
    return points;
  };
  server.ask({kSkillPoints, server.query("t", "check")}, read, std::move(done));
}

void skillRefillTerms(Server& server, Done<SkillRefill> done) {
  const auto read = [](const Json& reply) {
    return SkillRefill{reply["useGem"].toInt(), reply["buypoint"].toInt(), reply["skillReset"].toInt()};
  };
  server.ask({kSkillPoints, refillCommand(server, "check")}, read, std::move(done));
}

// The word "gem" has two roles here: it is the refusal, and it names the field of a successful
// reply that holds the diamonds left.
void buySkillPoints(Server& server, Done<int64_t> done) {
  server.ask(
      {.endpoint = kSkillPoints,
       .query = refillCommand(server, "buy"),
       .exactWords = {"gem"},
       .changes = Change::Records | Change::Header},
      [](const Json& reply) { return reply["gem"].toInt64(); }, std::move(done));
}

void skillUp(Server& server, int hero, int skill, Done<SkillRaised> done) {
  const auto read = [](const Json& reply) {
    // A team level that is too low is read as a result and not listed as a refusal, so `done`
    // receives a SkillRaised with `locked` set and the other fields at their defaults. This
    // returns before the new level and the money are read.
    if (reply["result"].toText("") == "lv not enough") return SkillRaised{.locked = true};
    return SkillRaised{
        .aLv = reply["aLv"].toInt(), .money = reply["money"].toInt64(), .power = reply["power"].maybeInt()};
  };
  server.ask({.endpoint = kHeroPage,
              .query = server.query("proc", "skillup").add("cno", hero).add("sno", skill),
              .changes = Change::Records | Change::Header | Change::Heroes},
             read, std::move(done));
}

}  // namespace tulvex::api
