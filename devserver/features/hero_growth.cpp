// Recruiting, crafting, equipping and promoting.
#include "devserver/features/hero_growth.h"

#include <nlohmann/json.hpp>

#include "devserver/economy.h"
#include "devserver/hero_stats.h"

namespace tulvex::dev {
namespace {

// Spends a player's items and gold on heroes: recruiting them, crafting equipment, filling slots
// and raising the grade. `equip` and `promote` form a cycle: the slots are filled with the items
// that the masters name for the hero's `color`, and a full set allows the step to the next one,
// which empties the slots again. Power is worked out anew for each reply after the hero has
// changed.
Reply recruit(Call& call) {
  Account& player = call.player();
  const int no = call.query.number("no");
  const ItemMaster& info = call.masters().item(no + kInfoItemOffset);
  require(info.type == ItemType::HeroInfo && info.soul > 0 && !player.heroes.contains(no));
  spendItem(player, info.no, info.soul);
  const Hero& hero = grantHero(call.world, player, no);
  const Json joined{{"no", no}, {"rank", hero.rank}, {"color", hero.color}, {"power", heroPower(call.masters(), hero)}};
  return Json{{"Hero", Json::array({joined})}};
}

Reply craft(Call& call) {
  Account& player = call.player();
  const ItemMaster& item = call.masters().item(call.query.number("cno"));
  // An item without a recipe cannot be crafted, or it would cost gold alone.
  require(!item.recipe.empty());
  spendGold(player, item.craftCost);
  Json used = Json::array();
  for (const auto& [no, qty] : item.recipe) {
    spendItem(player, no, qty);
    used.push_back({{"no", no}, {"qty", qty}});
  }
  grantItem(player, item.no, 1);
  return Json{{"composition", {{"no", item.no}, {"qty", 1}, {"money", player.gold}}}, {"material", used}};
}

Reply equip(Call& call) {
  Hero& hero = call.player().heroes.at(call.query.number("cno"));
  // The query counts slots from 1.
  const size_t index = call.query.count("index") - 1;
  const ItemMaster& item = call.masters().item(call.masters().slotItems(hero.no, hero.color).at(index));
  // The client names the grade it was showing, so a request made before a promotion cannot fill a
  // slot of the new grade. An occupied slot is refused too.
  require(call.query.number("ccolor") == hero.color && hero.slots.at(index).no == 0);
  require(hero.lv >= item.equipLevel, "lvshort");
  spendItem(call.player(), item.no, 1);
  hero.slots[index] = {.no = item.no};
  Json status = Json::array();
  for (const auto& [key, amount] : item.stats) status.push_back(Json::array({key, amount}));
  return Json{{"power", heroPower(call.masters(), hero)}, {"status", status}};
}

Reply promote(Call& call) {
  const Masters& masters = call.masters();
  Hero& hero = call.player().heroes.at(call.query.number("cno"));
  // A copy, since `hero` refers to the stored hero that changes below; `statGains` needs both
  // states.
  const Hero before = hero;
  require(masters.hasGrade(hero.no, hero.color + 1));
  // Every slot must hold the item prescribed for the present grade, so one empty slot is enough to
  // refuse.
  for (size_t i = 0; i < kSlotCount; ++i) require(hero.slots[i].no == masters.slotItems(hero.no, hero.color)[i]);

  Json reply;
  // Has to run before the grade rises and the slots are emptied, as it works from the hero's
  // present state.
  for (const auto& [no, qty] : returnedMaterials(masters, hero)) {
    grantItem(call.player(), no, qty);
    reply["dusts"].push_back({{"no", no}, {"qty", qty}});
  }
  ++hero.color;
  hero.slots = {};
  // Serves as a pattern of which skills a hero of this grade has. Those that the hero lacks start
  // at level 1; skills already raised keep their level.
  const Hero ofThatGrade = unownedFighter(hero.no, 1, hero.color, hero.rank);
  for (size_t i = 0; i < kSkillCount; ++i) {
    if (hero.skills[i] > 0 || ofThatGrade.skills[i] == 0) continue;
    // The reply names newly opened skills only, counted from 1: index 2 appears as "skill3lv".
    reply["skill" + std::to_string(i + 1) + "lv"] = hero.skills[i] = 1;
  }
  reply["power"] = heroPower(masters, hero);
  reply["upparam"] = statGains(masters, before, hero);
  return reply;
}

}  // namespace

// Lists the stats that rose, with the difference: from 100 to 130 is given as 30. Stats that fell
// or stayed the same are left out, which can happen on promotion because the equipment is gone.
Json statGains(const Masters& masters, const Hero& before, const Hero& after) {
  Stats old = heroStats(masters, before).total;
  Json gains = Json::array();
  for (const auto& [key, amount] : heroStats(masters, after).total) {
    if (amount > old[key]) gains.push_back(Json::array({key, amount - old[key]}));
  }
  return gains;
}

void addHeroGrowth(Registry& registry) {
  registry.on("hero_encount.php", "t@getHero", recruit);
  registry.on("item.php", "proc@composition", craft);
  registry.on("heropage.php", "proc@equip", equip);
  registry.on("heropage.php", "proc@upgrade", promote);
}

}  // namespace tulvex::dev
