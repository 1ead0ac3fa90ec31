// Raising the level of worn equipment, with materials and gold or with diamonds.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>

#include "devserver/campaign.h"
#include "devserver/economy.h"
#include "devserver/features/hero_growth.h"
#include "devserver/hero_stats.h"
#include "devserver/text.h"

namespace tulvex::dev {
namespace {

// Turns materials and gold, or diamonds, into experience for one worn slot and raises its level.
// The item's colour sets the experience per level, the price and what a material yields. choice
// sends the client the hero's slots with these rules, improve applies them, and returnedMaterials
// works out what a promotion pays back. A slot stores its level and the experience since that
// level, so totals are rebuilt from levelNeeds when they are needed.
constexpr int kColors = 5;
constexpr int kPowder = 100001;  // the least of the improvement materials
constexpr int kExpPerGem = 2;

/// The experience that each level of a piece of that colour takes.
std::vector<int> levelNeeds(int color) {
  switch (color) {
    case 1: return {};
    case 2: return {20, 40};
    case 3: return {30, 60, 100};
    case 4: return {60, 100, 160, 300};
    default: return {100, 160, 300, 500, 800};
  }
}

int goldFactor(int color) { return 20 * color; }
int plainExp(int color) { return 5 * color * color; }
int powderExp(int color) { return 10 * color * color * color; }

int colorOf(const Masters& masters, const Slot& slot) { return masters.item(slot.no).color; }

// Adds the needs of the levels already reached to the experience since the last one. Colour 3 at
// level 2 with 10 points gives 30 + 60 + 10 = 100. The min keeps the sum within the table.
int totalExp(const Masters& masters, const Slot& slot) {
  const std::vector<int> needs = levelNeeds(colorOf(masters, slot));
  return std::accumulate(needs.begin(), needs.begin() + std::min<size_t>(slot.lv, needs.size()), slot.exp);
}

// For that same slot 190 - 100 = 90 points are missing.
int expToTop(const Masters& masters, const Slot& slot) {
  const std::vector<int> needs = levelNeeds(colorOf(masters, slot));
  return std::accumulate(needs.begin(), needs.end(), 0) - totalExp(masters, slot);
}

// Rounds up, so an odd point costs a whole diamond: 91 missing points cost 46.
int gemPrice(const Masters& masters, const Slot& slot) {
  return (expToTop(masters, slot) + kExpPerGem - 1) / kExpPerGem;
}

Reply choice(Call& call) {
  const Hero& hero = call.player().heroes.at(call.query.number("hid"));
  Json reply{{"no", hero.no}, {"lv", hero.lv}, {"rank", hero.rank}, {"color", hero.color}};
  for (int number = 1; const Slot& slot : hero.slots) {
    Json& entry = reply["slot"][std::to_string(number++)] = {{"lv", slot.lv}, {"exp", slot.exp}};
    // An empty slot has no item whose colour could be looked up, so it reports level and
    // experience alone.
    if (slot.no == 0) continue;
    entry.update({{"no", slot.no},
                  {"color", std::to_string(colorOf(call.masters(), slot))},
                  {"gem", gemPrice(call.masters(), slot)}});
  }
  Json& rules = reply["exp"];
  for (int color = 1; color <= kColors; ++color) {
    const std::string key = std::to_string(color);
    rules["table"][key] = levelNeeds(color);
    rules["up"][key] = improvementBonus(color);
    rules["gold"][key] = goldFactor(color);
    rules["color"][key] = plainExp(color);
    rules["type"]["10"][key] = powderExp(color);
  }
  return reply;
}

/// Spends the materials of a list such as "100001*3-10002*1" and their price, and gives their experience.
int64_t useMaterials(Call& call, int slotColor) {
  int64_t exp = 0;
  for (const std::string& use : split(call.query.text("use"), "-")) {
    const std::vector<int> pair = parseInts(use, "*");
    const ItemMaster& item = call.masters().item(pair.at(0));
    const int count = pair.at(1);
    require(count > 0 && (item.type == ItemType::Improvement || item.type == ItemType::Equipment));
    spendItem(call.player(), item.no, count);
    // The 64-bit count keeps the product from overflowing an int. Three pieces of colour 2 for a
    // slot of colour 3 cost 3 * 60 * 20 = 3600 gold, and give 240 experience as improvement
    // materials or 60 as equipment.
    spendGold(call.player(), int64_t{count} * goldFactor(slotColor) * plainExp(item.color));
    exp += int64_t{count} * (item.type == ItemType::Improvement ? powderExp(item.color) : plainExp(item.color));
  }
  return exp;
}

Reply improve(Call& call) {
  const Masters& masters = call.masters();
  Account& player = call.player();
  Hero& hero = player.heroes.at(call.query.number("hid"));
  Slot& slot = hero.slots.at(call.query.count("slot") - 1);
  const int levelBefore = slot.lv, room = expToTop(masters, slot);
  int64_t gain = room;
  if (call.query.has("gem")) {
    // The client sends the price it was shown, so a price that has changed since is refused
    // instead of charged.
    require(call.query.number("gem") == gemPrice(masters, slot));
    spendGems(player, gemPrice(masters, slot));
  } else {
    // Experience past the top level is dropped, though its materials are spent.
    gain = std::min(gain, useMaterials(call, colorOf(masters, slot)));
  }
  require(gain > 0);
  // The loop below carries the gain through the levels. For colour 3 from level 0, 100 points
  // leave 70 after the first level and 10 after the second, which is short of the next 100, so the
  // slot ends at level 2 with 10.
  slot.exp += static_cast<int>(gain);
  const std::vector<int> needs = levelNeeds(colorOf(masters, slot));
  while (slot.lv < std::ssize(needs) && slot.exp >= needs[slot.lv]) slot.exp -= needs[slot.lv++];
  noteDaily(call.world, player, "improveCnt");
  return Json{{"amoney", player.gold}, {"agem", player.gems}, {"blv", levelBefore},
              {"alv", slot.lv},        {"aexp", slot.exp},    {"power", heroPower(masters, hero)}};
}

}  // namespace

std::vector<ItemStack> returnedMaterials(const Masters& masters, const Hero& hero) {
  int exp = 0;
  for (const Slot& slot : hero.slots) exp += slot.no != 0 ? totalExp(masters, slot) : 0;
  // Half the experience comes back, in whole pieces: 170 points at 10 a piece give 85 / 10 = 8.
  const int count = exp / 2 / powderExp(masters.item(kPowder).color);
  return count > 0 ? std::vector{ItemStack{kPowder, count}} : std::vector<ItemStack>{};
}

void addImprovement(Registry& registry) {
  registry.on("equipimprove.php", "t@choice", choice);
  registry.on("equipimprove.php", "t@improve", improve);
}

}  // namespace tulvex::dev
