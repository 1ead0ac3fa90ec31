// The crusade: computer players of rising strength, with a chest after each. Both sides keep their wounds.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/battles.h"
#include "devserver/campaign.h"
#include "devserver/economy.h"
#include "devserver/text.h"

namespace tulvex::dev {
namespace {

// Eight fights and their chests make steps 1 to 16. The stored step becomes 17 after the last
// chest, which check reports as kFinished.
constexpr int kFights = 8, kSteps = 2 * kFights, kFinished = 99;
constexpr int kRestartsADay = 2;
// Both tables hold one entry for each fight and are indexed by fightOf, so they must stay as long
// as kFights.
constexpr std::array kCampHeights{330, 190, 320, 180, 335, 200, 325, 215};
constexpr std::array kChestItems{40001, 100001, 20001, 40002, 100002, 20002, 50000, 40003};

/// Odd steps are fights, and even ones their chests.
constexpr bool isFight(int step) { return step % 2 == 1; }
// Steps 1 and 2 both give 0, and steps 15 and 16 give 7. Step 17 would give 8, which is past the
// end of the tables.
constexpr size_t fightOf(int step) { return static_cast<size_t>(step - 1) / 2; }

/// The opponents rise from the weakest computer player to about the level of the player.
void setOut(Call& call) {
  std::vector<AccountId> rivals = call.world.computerIds();
  const auto levelOf = [&](AccountId id) { return call.world.account(id).level; };
  // The strongest must come last, because the loop below drops rivals above the player's level
  // from the back until only eight remain.
  std::ranges::sort(rivals, {}, levelOf);
  while (rivals.size() > kFights && levelOf(rivals.back()) > call.player().level) rivals.pop_back();
  require(rivals.size() >= kFights);
  Json opponents = Json::array();
  // Spreads the picks evenly from the weakest to the strongest left. With 15 rivals the indexes
  // are 0, 2, 4 and so on to 14; with 8 they are 0 to 7. Having at least eight rivals keeps the
  // indexes distinct.
  for (size_t i = 0; i < kFights; ++i) opponents.push_back(rivals[i * (rivals.size() - 1) / (kFights - 1)]);
  call.document("crusade") = {{"step", 1}, {"opponents", opponents}};
  // Conditions are kept by owner and hero, so wounds of the last crusade would otherwise carry
  // over to the same heroes in this one.
  clearCarriedConditions(call.world, call.player());
}

// Whichever command first needs the crusade sets it out. The reference leads into the stored
// document, so advance can write through it.
Json& journeyOf(Call& call) {
  if (call.document("crusade").empty()) setOut(call);
  return call.document("crusade");
}

int currentStep(Call& call) { return journeyOf(call)["step"]; }
void advance(Call& call) { journeyOf(call)["step"] = currentStep(call) + 1; }

const Account& opponentAt(Call& call, int step) {
  return call.world.account(journeyOf(call)["opponents"].at(fightOf(step)));
}

const Party& defendersOf(const Account& opponent) { return opponent.parties.at("campaign"); }

// A hero with no stored condition has not been hurt yet and gets the default one.
Condition conditionOf(Call& call, const Account& owner, int no) {
  return carriedCondition(call.world, call.player(), owner.id, no).value_or(Condition{});
}

// Takes the party by value, so the stored one keeps its fallen heroes.
Party survivors(Call& call, const Account& owner, Party party) {
  std::erase_if(party.heroes, [&](int no) { return conditionOf(call, owner, no).hp <= 0; });
  return party;
}

Json heroState(Call& call, const Account& owner, int no) {
  const Condition condition = conditionOf(call, owner, no);
  return {{"no", no}, {"hp", condition.hp}, {"energy", condition.energy}};
}

Json& restartsToday(Call& call) { return todaysDocument(call.world, call.player(), "crusadeRestarts"); }
int restartsLeft(Call& call) { return kRestartsADay - restartsToday(call).value("made", 0); }

// A fight lies at its camp's height, and a chest halfway to the next camp. Step 1 gives "61-330"
// and step 2 gives "117-260", from (330 + 190) / 2. The last chest has no next camp and uses 300.
std::string placeOf(int step) {
  const size_t fight = fightOf(step);
  const int next = fight + 1 < kFights ? kCampHeights[fight + 1] : 300;
  return fmt::format("{}-{}", 5 + 56 * step, isFight(step) ? kCampHeights[fight] : (kCampHeights[fight] + next) / 2);
}

Json point(Call& call, int step) {
  Json point{{"pos", placeOf(step)}, {"state", step < currentStep(call) ? "end" : "yet"}};
  if (!isFight(step)) {
    point.update({{"type", "treasure"}, {"img", "chest"}});
    return point;
  }
  const Account& opponent = opponentAt(call, step);
  const std::vector<int>& heroes = defendersOf(opponent).heroes;
  Json data{{"mid", opponent.id}, {"party", fmt::format("{}", fmt::join(heroes, ","))}};
  for (const int no : heroes) data["hero"].push_back(heroState(call, opponent, no));
  // Step 15 is the last fight, and it alone is drawn as the keep.
  point.update({{"type", "enemy"}, {"img", step == kSteps - 1 ? "crusade_keep" : "crusade_fort"}, {"data", data}});
  return point;
}

Reply check(Call& call) {
  const int current = currentStep(call);
  Json reply{{"state", {{"no", current > kSteps ? kFinished : current}, {"chance", restartsLeft(call)}}}};
  for (int step = 1; step <= kSteps; ++step) reply["map"][std::to_string(step)] = point(call, step);
  for (const auto& [no, hero] : call.player().heroes) {
    reply["hero"][std::to_string(no)] = heroState(call, call.player(), no);
  }
  return reply;
}

Reply enemyData(Call& call) {
  const Account& opponent = call.world.account(call.query.id("enemyMid"));
  Json reply{{"name", opponent.name},
             {"avatar", opponent.avatar},
             {"lv", opponent.level},
             {"vip", opponent.vip},
             {"guild", opponent.guildName.empty() ? "なし" : opponent.guildName}};
  for (const int no : parseInts(call.query.text("enemyParty"))) {
    // The client names the heroes, and at() throws for one the opponent does not have.
    const Hero& hero = opponent.heroes.at(no);
    reply["heroes"].push_back({{"no", no}, {"lv", hero.lv}, {"rank", hero.rank}, {"color", hero.color}});
  }
  return reply;
}

Reply start(Call& call) {
  const int step = currentStep(call);
  require(step <= kSteps && isFight(step));
  const Account &player = call.player(), &opponent = opponentAt(call, step);
  require(opponent.id == call.query.id("cid"));
  const Party party = player.parties.contains("crusade") ? player.parties.at("crusade") : Party{};
  // Refuses the fight while a fallen hero is still in the player's party. The opponent's fallen
  // are simply left out below.
  require(survivors(call, player, party) == party);
  Json reply = duelStart(call, "crusade", party, opponent, survivors(call, opponent, defendersOf(opponent)));
  reply.update({{"battleImg", std::to_string(1 + fightOf(step))}, {"autoOK", 1}});
  return reply;
}

/// Takes the report's "NO-HP-ENERGY" of each of the party; a mercenary, who comes after them, carries nothing on.
void keepConditions(Call& call, const char* side, const Account& owner, const Party& party) {
  // Reads pt1, pt2 and so on until a number is missing. "12-0-140" leaves hero 12 with hp 0 and
  // energy 100.
  for (int place = 1; call.query.has(side + std::to_string(place)); ++place) {
    const std::vector<int> state = parseInts(call.query.text(side + std::to_string(place)), "-");
    if (std::ranges::count(party.heroes, state.at(0)) == 0) continue;
    setCarriedCondition(call.world, call.player(), owner.id, state[0],
                        {std::clamp(state.at(1), 0, 100), std::clamp(state.at(2), 0, 100)});
  }
}

/// A defeat is reported in the same way: the step is won once none of its heroes stands.
Reply report(Call& call) {
  return settleOnce(call, "crusade", call.query.id("cid"), [&] {
    Account& player = call.player();
    const Account& opponent = opponentAt(call, currentStep(call));
    keepConditions(call, "pt", player, player.parties["crusade"]);
    keepConditions(call, "en", opponent, defendersOf(opponent));
    // Depends on the conditions stored just above. While a defender stands, the step stays, and
    // the next start meets only the survivors.
    if (survivors(call, opponent, defendersOf(opponent)).heroes.empty()) {
      advance(call);
      noteDaily(call.world, player, "crusadeCnt");
    }
    return Json::object();
  });
}

Reply treasure(Call& call) {
  const int step = currentStep(call);
  require(step <= kSteps && !isFight(step));
  Account& player = call.player();
  // The chest of step 2 gives a player of level 10 2 * (500 + 200) = 1400 gold and 50 coins.
  const int gold = step * (500 + 20 * player.level), coins = 25 * step;
  const int item = kChestItems[fightOf(step)], qty = call.world.random(1, 3);
  player.gold += gold;
  player.coins["crusadeCoin"] += coins;
  grantItem(player, item, qty);
  // The next step is a fight or the end, so asking for the same chest again fails the check at the
  // top.
  advance(call);
  return Json{{"gold", gold}, {"crusadeCoin", coins}, {"item", Json::array({{{"no", item}, {"qty", qty}}})}};
}

Reply restart(Call& call) {
  const int left = restartsLeft(call);
  require(left > 0, Json{{"result", "ng"}});
  // With 2 restarts left this writes 1, and with 1 left it writes 2.
  restartsToday(call)["made"] = kRestartsADay - left + 1;
  // An open crusade battle belongs to the old opponents and must not count towards the new
  // journey. Tickets of other kinds stay.
  if (ticketOf(call).value("kind", "") == "crusade") ticketOf(call) = Json::object();
  setOut(call);
  return Json{{"result", "ok"}};
}

}  // namespace

void addCrusade(Registry& registry) {
  registry.on("crusade.php", "t@check", check);
  registry.on("crusade.php", "t@enemyData", enemyData);
  registry.on("crusade.php", "t@start", start);
  registry.on("crusade.php", "t@clear", report);
  registry.on("crusade.php", "t@treasure", treasure);
  registry.on("crusade.php", "t@reset", restart);
}

}  // namespace tulvex::dev
