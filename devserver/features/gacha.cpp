/*
 * Runs two draws, one paid in gold and one in gems, each with free single rolls after a wait.
 * panelOf works out from the stored times and the day's count whether a roll is free, and roll
 * relies on the same answer before it charges, so the panel and the price agree. draw then grants
 * one hero or item at a time. The home screen's flag uses panelOf as well.
 */
#include <nlohmann/json.hpp>

#include "devserver/campaign.h"
#include "devserver/economy.h"

namespace tulvex::dev {
namespace {

// The price is for one roll, and heroChance is in percent. Items come in topColor and the color
// just below it.
struct Gacha {
  const char* kind;
  int price, freeEverySeconds, heroChance, topColor;
  const char *front, *one, *ten;
};

constexpr Gacha kBronze{"bronze",     5000,          600, 4, 2, "装備や素材が手に入る\nまれに仲間も！",
                        "装備・素材", "緑の装備も！"};
constexpr Gacha kGold{"gold", 280, 2 * 86400, 20, 3, "仲間や貴重な\n装備が手に入る", "仲間・装備", "仲間1人確定！"};
// Ten rolls cost as much as nine: 45000 gold or 2520 gems.
constexpr int kFreeBronzeRolls = 5, kPaidOfTen = 9;

Json& freeRollsToday(Call& call) { return todaysDocument(call.world, call.player(), "freeRolls"); }

Json panelOf(Call& call, const Gacha& gacha) {
  // Without a free roll so far the stored time is 0, so the wait is far below zero and the roll is
  // free. A used-up daily count outranks the wait.
  const int64_t wait = call.document("gacha").value(gacha.kind, int64_t{0}) - call.world.now();
  const int used = freeRollsToday(call).value(gacha.kind, 0);
  return {{"front_info", gacha.front},
          {"free", used >= kFreeBronzeRolls ? "end"
                   : wait <= 0              ? "ok"
                                            : "wait"},
          {"waittime", wait},
          {"freeMax", kFreeBronzeRolls},
          {"freeCnt", used},
          {"priceOne", gacha.price},
          {"priceTen", gacha.price * kPaidOfTen},
          {"more_info", gacha.one},
          {"more_info10", gacha.ten}};
}

// Tells whether the player holds any gems, not how many.
int goldChance(Call& call) { return call.player().gems > 0 ? 1 : 0; }

Json draw(Call& call, const Gacha& gacha, bool surelyHero) {
  if (surelyHero || call.world.chance(gacha.heroChance)) {
    std::vector<int> heroes = call.masters().playableHeroes();
    // The player's own hero is never drawn.
    std::erase(heroes, kOwnHero);
    return {{"Hero", grantHeroAsInfo(call.world, call.player(), call.world.pick(heroes))}};
  }
  std::vector<int> items;
  for (const auto& [no, item] : call.masters().items()) {
    const bool useful =
        item.type == ItemType::Equipment || item.type == ItemType::Material || item.type == ItemType::Potion;
    if (useful && item.color <= gacha.topColor && item.color >= gacha.topColor - 1) items.push_back(no);
  }
  const int no = call.world.pick(items);
  grantItem(call.player(), no, 1);
  return {{"no", no}, {"qty", 1}};
}

Reply roll(Call& call) {
  const bool bronze = call.query.text("g") == kBronze.kind;
  const Gacha& gacha = bronze ? kBronze : kGold;
  const int count = call.query.number("c");
  // Anything but bronze was taken for gold above, so this comparison is what rejects an unknown
  // kind.
  require(call.query.text("g") == gacha.kind && (count == 1 || count == 10));
  const int price = gacha.price * (count == 1 ? 1 : kPaidOfTen);
  // Must be read before the free roll below stores its time under the same key.
  const bool first = !call.document("gacha").contains(gacha.kind);
  // Only single rolls can be free; ten are charged even when a free one is ready.
  if (count == 1 && panelOf(call, gacha)["free"] == "ok") {
    call.document("gacha")[gacha.kind] = call.world.now() + gacha.freeEverySeconds;
    freeRollsToday(call)[gacha.kind] = freeRollsToday(call).value(gacha.kind, 0) + 1;
  } else if (bronze) {
    spendGold(call.player(), price, goldChance(call) ? "moneycharge" : "money");
  } else {
    spendGems(call.player(), price, "gem");
  }
  Json list;
  // In the gold draw the last of ten is a hero for certain, and so is the very first single roll.
  // Bronze never promises one.
  for (int i = 1; i <= count; ++i) list.push_back(draw(call, gacha, !bronze && i == count && (first || count > 1)));
  noteDaily(call.world, call.player(), "gachaCnt", count);
  return Json{{"type", gacha.kind},
              {"price", price},
              {"list", list},
              {"goldchance", call.player().gold >= price ? 1 : goldChance(call)}};
}

}  // namespace

void addGacha(Registry& registry) {
  registry.on("gacha.php", "t@roll", roll);
  registry.on("gacha.php", "t@check", [](Call& call) {
    return Json{{"bronze", panelOf(call, kBronze)},
                {"gold", panelOf(call, kGold)},
                {"pdata", {{"gold", call.player().gold}, {"goldchance", goldChance(call)}}}};
  });
  registry.onHomeStatus([](Call& call, Json& status) {
    // The flag is raised only if the gacha entry in the status list is already flagged, so that
    // list has to be filled in before this runs.
    const bool free = panelOf(call, kBronze)["free"] == "ok" || panelOf(call, kGold)["free"] == "ok";
    status["gacha"]["flag"] = free && status["list"]["gacha"]["flag"] == 1 ? 1 : 0;
  });
}

}  // namespace tulvex::dev
