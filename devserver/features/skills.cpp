// Skill levels, and the points that they take.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/campaign.h"
#include "devserver/economy.h"
#include "devserver/features/vip.h"
#include "devserver/hero_stats.h"
#include "devserver/registry.h"

namespace tulvex::dev {
namespace {

constexpr int kOpensAtLevel = 7;
constexpr int kMostPoints = 10, kSecondsPerPoint = 300;
constexpr int kRaisableSkills = 3, kSkillLevelsApart = 20;

/// The player's `points`, with those added that have fallen due since `time`.
Json& pointsOf(Call& call) {
  Json& state = call.document("skillPoints");
  // A stored time ahead of the clock is pulled back to now, so `due` can't be negative. A player
  // with no record yet starts with 10 points.
  const int64_t now = call.world.now(), since = std::min(state.value("time", now), now);
  const int64_t held = state.value("points", kMostPoints), due = (now - since) / kSecondsPerPoint;
  const bool full = held + due >= kMostPoints;
  // `time` moves on by whole steps of 300 seconds, so a begun step isn't lost: 4 points and 700
  // seconds give 6 points, with 100 seconds already run. When full it is set to now, so no time is
  // saved up, and a surplus from a refill stays as it is.
  state = {{"points", full ? std::max<int64_t>(held, kMostPoints) : held + due},
           {"time", full ? now : since + due * kSecondsPerPoint}};
  return state;
}

Json& refillsToday(Call& call) { return todaysDocument(call.world, call.player(), "skillRefills"); }

/// A player may refill as often a day as the VIP level says.
bool mayRefill(Call& call) { return refillsToday(call).value("count", 0) < call.player().vip; }

Reply check(Call& call) {
  const Json& state = pointsOf(call);
  Json reply{{"skillPoint", state["points"]},
             {"skillTime", state["points"] >= kMostPoints ? Json(-1) : state["time"]},
             {"openLv", kOpensAtLevel},
             {"skillBuy", mayRefill(call) ? 1 : 0}};
  // The hint for the next VIP level goes out once today's refills are used up, and not at the top
  // level, which has no next.
  if (const int next = call.player().vip + 1; !mayRefill(call) && next <= kTopVip) {
    const std::string times = std::to_string(next);
    reply.update({{"skillvip", next},
                  {"skillviptxt", "VIP" + times + "になると、\nスキルポイントを1日" + times + "回回復できます。"}});
  }
  return reply;
}

Json refillTerms(Call& call) {
  const int made = refillsToday(call).value("count", 0);
  // The price rises with the refills made today: 10 gems for the first, 30 for the third.
  return {{"useGem", 10 * (1 + made)}, {"buypoint", kMostPoints}, {"skillReset", made}};
}

Reply refill(Call& call) {
  const Json terms = refillTerms(call);
  Json& state = pointsOf(call);
  // Refusing full points keeps a refill's result at 19 or less.
  require(mayRefill(call) && state["points"] < kMostPoints);
  spendGems(call.player(), terms["useGem"], "gem");
  state["points"] = state["points"].get<int>() + kMostPoints;
  refillsToday(call)["count"] = terms["skillReset"].get<int>() + 1;
  return Json{{"gem", call.player().gems}};
}

Reply raise(Call& call) {
  Account& player = call.player();
  require(player.level >= kOpensAtLevel, Json{{"result", "lv not enough"}});
  Hero& hero = player.heroes.at(call.query.number("cno"));
  const int skill = call.query.count("sno");
  int& level = hero.skills.at(skill - 1);
  Json& points = pointsOf(call)["points"];
  require(skill <= kRaisableSkills && hero.color >= 2 && points > 0);
  // Level 0 is a locked skill. At hero level 60 the limit for skill 3 is 60 - 40 = 20, so level 19
  // can still be raised and level 20 can't.
  require(level > 0 && level < hero.lv - kSkillLevelsApart * (skill - 1));
  // The cost goes by the level before the raise, so this must stay ahead of `++level`.
  spendGold(player, call.masters().skillCost(skill, level));
  points = points.get<int>() - 1;
  ++level;
  noteDaily(call.world, player, "skillCnt");
  return Json{{"aLv", level}, {"money", player.gold}, {"power", heroPower(call.masters(), hero)}};
}

}  // namespace

void addSkills(Registry& registry) {
  registry.on("skillpoint.php", "t@check", check);
  registry.on("skillpoint.php", "t@buy&p@check", refillTerms);
  registry.on("skillpoint.php", "t@buy&p@buy", refill);
  registry.on("heropage.php", "proc@skillup", raise);
}

}  // namespace tulvex::dev
