/*
 * Decides which campaign stages a player may enter and how often, builds the card that describes a
 * stage, and times the merchant's visits. Plays, buy-backs and daily mission counts all go through
 * `todaysDocument`, so they restart together when the game day changes. The card reads the same
 * counters that `countPlays` and `restorePlays` write. The merchant's state is a single departure
 * time, which does not follow the game day.
 */
#include "devserver/campaign.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "devserver/features/vip.h"

namespace tulvex::dev {
namespace {

constexpr int kMerchantChance = 15, kMerchantLevel = 12, kMerchantStaySeconds = 3600;
constexpr int kFirstElementSoul = 30000, kElements = 6, kFinestSoulPicture = 3;

// Keyed by stage number as text; a stage without an entry has no plays today.
Json& playsToday(World& world, const Account& player) { return todaysDocument(world, player, "plays"); }
Json& buyBacksToday(World& world, const Account& player) { return todaysDocument(world, player, "buyBacks"); }

/// The card's fields about skipping and buying plays back.
Json shortcuts(World& world, const Account& player, const StageMaster& stage) {
  Json fields{{"raidcnt", player.itemCount(kSkipTicket)},
              {"raid", skipAllowance(player)},
              {"raidlv10", kVipForManySkips},
              {"eliteReset", buyBacksLeft(world, player, stage)}};
  // Finds the next VIP level whose buy-back allowance differs from the player's. The loop has no
  // bound of its own, so `playBuyBacksAt` must change at some level above any player's, even past
  // `kTopVip`.
  int vip = player.vip + 1;
  while (playBuyBacksAt(vip) == playBuyBacksAt(player.vip)) ++vip;
  if (vip <= kTopVip) {
    fields["eliteRe"] = vip;
    fields["eliteReTxt"] =
        fmt::format("VIP{}になると、プレイ回数を\n1日{}回まで回復できます。", vip, playBuyBacksAt(vip));
  }
  return fields;
}

}  // namespace

bool stageOpen(const World& world, const Account& player, int stage) {
  if (stage >= kFirstEventStage || !world.masters().stages().contains(stage)) return false;
  // An `after` of 0, or none, means that the stage is open from the start.
  const int after = world.masters().row("campaignMasters", stage).value("after", 0);
  return after == 0 || player.cleared(after);
}

int playsLeft(World& world, const Account& player, const StageMaster& stage) {
  return kHardPlaysPerDay - playsToday(world, player).value(std::to_string(stage.no), 0);
}

// Every stage counts towards a daily mission, but only hard ones use up plays. The limit is not
// checked here: more `plays` than `playsLeft` gives would turn that negative.
void countPlays(World& world, const Account& player, const StageMaster& stage, int plays) {
  noteDaily(world, player, stage.type == kHardStage ? "eliteClear" : "campClear", plays);
  if (stage.type != kHardStage) return;
  // Turns the plays left back into plays made: with 2 of 3 left, 1 was made, and 2 more store 3.
  const int played = kHardPlaysPerDay - playsLeft(world, player, stage);
  playsToday(world, player)[std::to_string(stage.no)] = played + plays;
}

// Dropping the count gives back the full three plays, not three on top of those left. The caller
// has to check `buyBacksLeft` first.
void restorePlays(World& world, const Account& player, const StageMaster& stage) {
  playsToday(world, player).erase(std::to_string(stage.no));
  const int bought = playsBoughtBack(world, player, stage);
  buyBacksToday(world, player)[std::to_string(stage.no)] = bought + 1;
}

int playsBoughtBack(World& world, const Account& player, const StageMaster& stage) {
  return buyBacksToday(world, player).value(std::to_string(stage.no), 0);
}

int buyBacksLeft(World& world, const Account& player, const StageMaster& stage) {
  return playBuyBacksAt(player.vip) - playsBoughtBack(world, player, stage);
}

int skipAllowance(const Account& player) { return player.vip >= kVipForManySkips ? 10 : 1; }

namespace {

/// A card names the soul of an element, numbered from fire on, as "dsoul_PICTURE_ELEMENT"; the deeper the chapter, the
/// finer its picture.
Json cardDrop(const StageMaster& stage, int item) {
  // Item 30000 is element 1 and 30005 is element 6; 30006 falls outside and stays a plain number.
  // In chapter 5, item 30000 becomes "dsoul_3_1".
  const int element = item - kFirstElementSoul + 1;
  if (element < 1 || element > kElements) return item;
  return fmt::format("dsoul_{}_{}", std::clamp(stage.chapter, 1, kFinestSoulPicture), element);
}

}  // namespace

Json stageCard(World& world, const Account& player, const StageMaster& stage) {
  const Json& row = world.masters().row("campaignMasters", stage.no);
  Json card{{"stageno", stage.no},
            {"name", stage.name},
            {"type", stage.type},
            {"star", player.cleared(stage.no) ? player.stars.at(stage.no) : 0},
            {"info", row.value("info", "")},
            {"level", row.value("level", 1)},
            {"chance", playsLeft(world, player, stage)},
            {"stamina", stage.stamina},
            {"enemy", Json::object()},
            {"drop", Json::object()}};
  const auto append = [](Json& map, const Json& value) { map[std::to_string(map.size() + 1)] = value; };
  // Only the last wave is shown. A stage may have no waves, and `back` must not be called on an
  // empty list.
  for (const StageEnemy& enemy : stage.waves.empty() ? std::vector<StageEnemy>{} : stage.waves.back()) {
    append(card["enemy"], {{"no", enemy.no}, {"lv", enemy.lv}, {"rank", enemy.rank}, {"color", enemy.color}});
  }
  for (const int item : stage.drops) append(card["drop"], cardDrop(stage, item));
  card.update(shortcuts(world, player, stage));
  return card;
}

Json& todaysDocument(World& world, const Account& player, const std::string& name) {
  Json& document = world.document(player, name);
  // A new document has no `day`, so the -1 makes it start afresh like one from an earlier day.
  // Even a mere read may thus reset it.
  if (document.value("day", int64_t{-1}) != world.today())
    document = {{"day", world.today()}, {"today", Json::object()}};
  return document["today"];
}

void noteDaily(World& world, const Account& player, const std::string& key, int times) {
  Json& counts = todaysDocument(world, player, "dailyCounts");
  counts[key] = counts.value(key, 0) + times;
}

int64_t merchantLeaves(World& world, const Account& player) {
  return world.document(player, "merchant").value("leaves", int64_t{0});
}

void summonMerchant(World& world, const Account& player) {
  // Counted from now, so a summons during a visit restarts the hour instead of adding one.
  world.document(player, "merchant")["leaves"] = world.now() + kMerchantStaySeconds;
}

bool merchantArrives(World& world, const Account& player) {
  // The roll comes last, so no chance is drawn for a player below the level or while he is still
  // here.
  if (player.level < kMerchantLevel || merchantLeaves(world, player) > world.now() || !world.chance(kMerchantChance))
    return false;
  summonMerchant(world, player);
  return true;
}

}  // namespace tulvex::dev
