/*
 * Reads what the server reports after a battle and builds the query that reports a cleared stage.
 * Replies become a ClearReply with its optional parts filled in where present, and hero growth can
 * then be written to the local hero rows with storeGrowth. Both clear queries go through one
 * builder, so their parameters and order stay alike.
 */
#include "api/battle_report.h"

namespace tulvex::api {
namespace {

constexpr int kSubQuestType = 6;

// The fields with "b" and "a" in front are paired figures; storeGrowth uses the "a" side. atCap
// holds just for the exact text "max", and bonus asks whether the field is present, not what it
// holds.
HeroGrowth readGrowth(const Json& record) {
  return {.bLv = record["bLv"].toInt(),
          .aLv = record["aLv"].toInt(),
          .bexp = record["bexp"].toInt(0),
          .aexp = record["aexp"].toInt(),
          .bmax = record["bmax"].toInt(0),
          .amax = record["amax"].toInt(0),
          .getexp = record["getexp"].toInt(0),
          .atCap = record["option"].toText("") == "max",
          .bonus = record["bonus"].present(),
          .power = record["power"].maybeInt()};
}

BestRecord readBest(const Json& record) {
  return {record["brank"].toInt(), record["arank"].toInt(), record["up"].toInt(0), record["getGem"].toInt(0)};
}

// Counts become an object keyed by number as text: 3 counted twice gives {"3":2}. An empty map
// gives `none` instead, since the two callers need different words for nothing.
std::string countsText(const std::map<int, int>& counts, std::string none) {
  std::vector<Json::Entry> entries;
  for (const auto& [no, count] : counts) entries.emplace_back(std::to_string(no), count);
  return counts.empty() ? none : Json::object(entries).dump();
}

Query clearWith(const Server& server, int64_t cid, std::string_view edata, std::string_view idata, int grade) {
  return server.query("t", "clear").add("cid", cid).add("edata", edata).add("idata", idata).add("clear", grade);
}

}  // namespace

// Object keys arrive as text, so the hero number is parsed out of the key. If two keys spell the
// same number, the later one wins.
std::map<int, HeroGrowth> readHeroGrowths(const Json& herolv) {
  std::map<int, HeroGrowth> growths;
  for (const auto& [no, growth] : herolv.entries()) growths[Json(no).toInt()] = readGrowth(growth);
  return growths;
}

void storeGrowth(LocalTables& local, const std::map<int, HeroGrowth>& herolv) {
  for (const auto& [no, growth] : herolv) {
    local.updateHero(no, [&growth = growth](HeroRow& hero) {
      hero.lv = growth.aLv;
      hero.exp = growth.aexp;
      // Power is optional in the reply; when it is absent the row keeps the power it had, rather
      // than dropping to 0.
      hero.power = growth.power.value_or(hero.power);
    });
  }
}

// The gains are a list of name and amount, held under the keys "1" and "2". Their order is kept,
// and an absent apower stays empty instead of becoming 0.
HeroRankUp readHeroRankUp(const Json& record) {
  return {.hero = record["hero"].toInt(),
          .rank = record["rank"].toInt(),
          .color = record["color"].toInt(1),
          .useInfo = record["useInfo"].toInt(0),
          .bpower = record["bpower"].toInt(0),
          .apower = record["apower"].maybeInt(),
          .params = record["params"].list(
              [](const Json& gain) { return std::pair(gain["1"].toText(), gain["2"].toDouble()); })};
}

ClearReply readClearReply(const Json& reply) {
  ClearReply clear{.reward = {.money = reply["money"].toInt64(),
                              .stamina = reply["stamina"].toInt(),
                              .souls = reply["DSoul"].list(readSoulChange),
                              .joinedHeroes = reply["Hero"].list(readHeroRow)},
                   .next = reply["next"].maybeInt(),
                   .firstDSoul = reply["firstDSoul"].present(),
                   .heroQuest = reply["heroQuest"].list([](const Json& stage) { return stage["no"].toInt(); }),
                   .lv = reply["lv"].maybeInt(),
                   .campexp = reply["campexp"].maybeInt(),
                   .rareShop = reply["rareShop"].toInt(0) == 1};
  clear.levelup = readLevelUp(reply["levelup"]);
  if (reply["mybest"].present()) clear.mybest = readBest(reply["mybest"]);
  if (reply["heroRankUp"].present()) clear.heroRankUp = readHeroRankUp(reply["heroRankUp"]);
  clear.herolv = readHeroGrowths(reply["herolv"]);
  // newQuest can hold several types; just those of type 6 are collected, and an entry without a
  // type counts as 0 and is passed over.
  for (const Json& quest : reply["newQuest"].items()) {
    if (quest["type"].toInt(0) == kSubQuestType) clear.subQuests.push_back(quest["no"].toInt());
  }
  return clear;
}

// Without kills edata is "[]", yet without drops idata is "null". Kills of {3: 2} and no drops
// send {"3":2} and null.
Query clearQuery(const Server& server, int64_t cid, const std::map<int, int>& kills, const std::map<int, int>& drops,
                 int grade) {
  return clearWith(server, cid, countsText(kills, "[]"), countsText(drops, "null"), grade);
}

// Reports a clear with neither kills nor drops, at grade 1. Here edata is "null" too, unlike the
// "[]" that clearQuery sends for no kills.
Query emptyClearQuery(const Server& server, int64_t cid) { return clearWith(server, cid, "null", "null", 1); }

}  // namespace tulvex::api
