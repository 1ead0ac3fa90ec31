// Missions, which pay once, and daily missions, which pay once a game day.
#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "devserver/campaign.h"
#include "devserver/economy.h"
#include "devserver/features/gem_store.h"
#include "devserver/features/mail.h"

namespace tulvex::dev {
namespace {

// Builds both mission lists afresh from the account for each request and pays out a finished one
// when the client claims it. A row carries progress and goal; entryOf turns it into the client's
// JSON, and claim looks the key up in the same fresh list, so what counts is the state at the
// claim, not at the listing. The claimed document is shared by listing and claiming: a key found
// there is left out of the list, and its stored reply answers a repeated claim. Lasting missions
// keep it in "missions", daily ones in today's document.
struct Mission {
  std::string key, name, info;
  // `now` may run past `max`: entryOf caps it for display, and claim asks only that it has reached
  // `max`.
  int now = 0, max = 1;
  std::vector<Gift> reward;  // which may also be team "exp"
  std::string type;
  // The stage number for stage missions; level and hero missions leave it at 0.
  int campno = 0;
  int target = 0;
  /// A pass's row, which is never claimed: what it gives comes by mail while it runs.
  bool pass = false;
  std::optional<int> daysLeft;  // of a pass that was bought
};

using Missions = std::vector<Mission>;

// Keys share one claimed document, so the groups must not overlap: stages use their own number,
// levels start from 1000 and hero counts from 2000. A stage mission numbered 1005 would collide
// with the one for level 5.
Missions missionsOf(Call& call) {
  const Account& player = call.player();
  Missions all;
  const auto stage = [&](int no, const char* type, std::vector<Gift> reward, int target = 0) {
    const std::string& name = call.masters().stage(no).name;
    // The values are positional and follow the order of Mission's fields, so reordering those
    // fields means changing this and the other positional rows as well.
    all.push_back({std::to_string(no), name, "このステージをクリアする", player.cleared(no), 1, std::move(reward), type,
                   no, target});
  };
  stage(5, "chapter", {{"gem", 0, 100}, {"item", 40001, 5}});
  stage(17, "chapter", {{"gem", 0, 200}, {"money", 0, 10000}});
  stage(71, "chapter", {{"gem", 0, 300}, {"item", kSkipTicket, 10}});
  stage(256, "chapter", {{"gem", 0, 500}, {"item", 40003, 5}});
  stage(301, "eliteHero", {{"info", 70001, 10}}, 70001);
  stage(311, "eliteGem", {{"gem", 0, 100}});
  // Level 20, for example, gives key "1020", a goal of 20 and a reward of 200 gems and 30 stamina.
  for (const int level : {5, 10, 20, 40, 80}) {
    all.push_back({std::to_string(1000 + level),
                   fmt::format("チームレベル{}", level),
                   fmt::format("チームレベルを{}にする", level),
                   player.level,
                   level,
                   {{"gem", 0, 10 * level}, {"stamina", 0, 30}},
                   "level"});
  }
  // Ten heroes give key "2010" and pay 20000 money and three of item 40002.
  for (const int count : {5, 10, 20}) {
    all.push_back({std::to_string(2000 + count),
                   fmt::format("{}人の仲間", count),
                   fmt::format("仲間を{}人集める", count),
                   static_cast<int>(player.heroes.size()),
                   count,
                   {{"money", 0, 2000 * count}, {"item", 40002, 3}},
                   "hero"});
  }
  return all;
}

// Progress comes from today's counters, which are read under the mission's own key. A key given to
// `add` must therefore match the name under which the counter is kept.
Missions dailyMissionsOf(Call& call) {
  const Json& counts = todaysDocument(call.world, call.player(), "dailyCounts");
  Missions all;
  const auto add = [&](const char* key, const char* name, const char* info, int max, Gift gift) {
    // A counter that is absent reads as 0. "exp" has to stay first in the reward, because claim
    // looks for it only there and its loop over the gifts passes it by.
    all.push_back({key, name, info, counts.value(key, 0), max, {{"exp", 0, 20}, std::move(gift)}});
  };
  add("campClear", "冒険者の日課", "ステージを5回クリアする", 5, {"item", kSkipTicket, 3});
  add("eliteClear", "強敵への挑戦", "ハードステージを1回クリアする", 1, {"money", 0, 5000});
  add("gachaCnt", "運だめし", "ガチャを1回引く", 1, {"item", 40001, 2});
  add("goldCnt", "黄金の手", "ダイヤをゴールドに交換する", 1, {"stamina", 0, 10});
  add("skillCnt", "技の鍛錬", "スキルを3回強化する", 3, {"money", 0, 2000});
  add("improveCnt", "鍛冶屋の常連", "装備を1回強化する", 1, {"item", 100001, 2});
  add("trialCnt", "試練を越えて", "試練の間を1回クリアする", 1, {"gem", 0, 10});
  add("timeriftCnt", "ゲートの向こう", "特殊ゲートを1回クリアする", 1, {"gem", 0, 10});
  add("arenaCnt", "闘技場の猛者", "闘技場で1回戦う", 1, {"gem", 0, 20});
  add("crusadeCnt", "討伐の旅人", "討伐の旅で1回勝つ", 1, {"money", 0, 5000});
  add("mercenaryCnt", "助け合い", "傭兵を1回派遣する", 1, {"money", 0, 3000});

  constexpr int kFirstHour = 5, kMealHours = 2;
  // Counts on from the start of the game day, so the hours after midnight are 24 and up and open
  // no meal again. 27000 seconds into the day give 5 + 7 = 12, and the first meal is open.
  const int64_t hour = kFirstHour + (call.world.now() - World::startOfDay(call.world.today())) / 3600;
  for (const int meal : {12, 18, 21}) {
    // The time window is the progress: 1 inside it, 0 outside, against a goal of 1. The meal of 12
    // can be claimed at hours 12 and 13 but not at 14. It carries no "exp", so claim raises no
    // team level here.
    all.push_back({fmt::format("stamina{}", meal),
                   fmt::format("{}時のごちそう", meal),
                   fmt::format("{}時から{}時の間に受け取れる", meal, meal + kMealHours),
                   hour >= meal && hour < meal + kMealHours,
                   1,
                   {{"stamina", 0, 60}}});
  }

  // Only the daily diamond pass is sold; the other two rows tell of passes that cannot be bought yet.
  const int passDays = passDaysLeft(call);
  // Named fields leave `now` at 0 and `max` at 1. entryOf and claim go by the `pass` mark instead
  // of the progress.
  const auto pass = [&](const char* key, const char* name, const char* info, Gift gift, std::optional<int> daysLeft) {
    all.push_back({.key = key, .name = name, .info = info, .reward = {std::move(gift)}, .pass = true, .daysLeft = daysLeft});
  };
  // Zero days left become an empty value, which entryOf shows as a pass that is not running.
  pass("monthlyTicket", "毎日ダイヤパス", "30日間ダイヤが届く", {"gem", 0, kPassDailyGems},
       passDays > 0 ? std::optional(passDays) : std::nullopt);
  pass("yearTicket", "年間パス", "1年間ダイヤが届く", {"gem", 0, 100}, std::nullopt);
  pass("raidTicket", "スキップパス", "毎日スキップ券が届く", {"item", kSkipTicket, 5}, std::nullopt);
  return all;
}

// The list starts as null and becomes an array with its first gift, so a mission needs at least
// one. claim relies on that too when it reads the front of the reward.
Json rewardOf(const Mission& mission) {
  Json list;
  for (const Gift& gift : mission.reward) list.push_back({{"t", gift.type}, {"no", gift.no}, {"qty", gift.qty}});
  return list;
}

// The flag tells the client the state: for a pass 0 while it runs and -1 otherwise, for a mission
// 1 when it can be claimed and 0 before that. Only a running pass has "lastday".
Json entryOf(const Mission& mission) {
  if (mission.pass) {
    Json entry{{"name", mission.name}, {"info", mission.info}, {"flag", mission.daysLeft ? 0 : -1},
               {"reward", rewardOf(mission)}};
    if (mission.daysLeft) entry["lastday"] = *mission.daysLeft;
    return entry;
  }
  // With level 37, the mission for level 20 shows 20 of 20 and flag 1, and the one for level 40
  // shows 37 of 40 and flag 0.
  return {{"name", mission.name},
          {"info", mission.info},
          {"now", std::min(mission.now, mission.max)},
          {"max", mission.max},
          {"flag", mission.now >= mission.max ? 1 : 0},
          {"reward", rewardOf(mission)}};
}

/// A claim that is sent again gets its first answer, and nothing more.
Reply claim(Call& call, const Missions& missions, const std::string& key, Json& claimed) {
  // This comes before the conditions are tested, so a meal claimed in time still gets its answer
  // when the request is repeated after the window has closed.
  if (claimed.contains(key)) return claimed[key];
  const auto mission = std::ranges::find(missions, key, &Mission::key);
  // An unknown key finds the end of the list, and testing that first keeps the iterator from being
  // dereferenced. Passes and unfinished missions are refused here as well.
  require(mission != missions.end() && !mission->pass && mission->now >= mission->max);
  Json reply{{"name", mission->name}, {"reward", rewardOf(*mission)}}, heroes;
  for (const Gift& gift : mission->reward) {
    // grantGift has no "exp" among its types; that part is paid as team experience below.
    if (gift.type != "exp") grantGift(call.world, call.player(), gift, heroes);
  }
  if (const Gift& first = mission->reward.front(); first.type == "exp") {
    if (const auto rise = grantTeamExp(call.world, call.player(), first.qty)) reply["levelup"] = *rise;
  }
  // Storing the reply is what marks the mission as paid. It happens last, so the stored copy
  // includes "levelup" and a repeated request shows the same rise.
  return claimed[key] = reply;
}

Json& claimedToday(Call& call) { return todaysDocument(call.world, call.player(), "dailyClaimed"); }

Reply listMissions(Call& call) {
  // Starts as an array, so a player who has claimed everything gets an empty list and not null.
  Json list = Json::array();
  for (const Mission& mission : missionsOf(call)) {
    if (call.document("missions").contains(mission.key)) continue;
    // emplace_back returns the new element, and the fields that only lasting missions need are
    // merged into it there.
    list.emplace_back(entryOf(mission))
        .update({{"no", mission.key}, {"type", mission.type}, {"campno", mission.campno}, {"target", mission.target}});
  }
  return list;
}

Reply listDaily(Call& call) {
  // Daily rows are keyed by mission, unlike the array of the lasting ones, and an empty result
  // stays an object.
  Json map = Json::object();
  for (const Mission& mission : dailyMissionsOf(call)) {
    if (!claimedToday(call).contains(mission.key)) map[mission.key] = entryOf(mission);
  }
  return map;
}

}  // namespace

void addMissions(Registry& registry) {
  registry.on("quest.php", "t@check", listMissions);
  registry.on("quest.php", "t@get", [](Call& call) {
    return claim(call, missionsOf(call), call.query.text("no"), call.document("missions"));
  });
  registry.on("dailyevent.php", "t@check", listDaily);
  registry.on("dailyevent.php", "t@get",
              [](Call& call) { return claim(call, dailyMissionsOf(call), call.query.text("p"), claimedToday(call)); });
}

}  // namespace tulvex::dev
