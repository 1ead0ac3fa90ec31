/*
 * Answers questions of the game's rules from the masters and the player's local tables: prices,
 * item descriptions, and whether an item can be worn or crafted or a hero can advance.
 * heroCanAdvance() puts empty slots to compositionCheck(), which tries each item on a new
 * CraftingWalk, so the stored counts stay as they are.
 */
#include "app/game_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "app/local_tables.h"
#include "app/masters.h"
#include "core/text.h"

namespace tulvex {
namespace {

constexpr std::array<std::string_view, 6> kAttributes{"火", "水", "風", "土", "光", "闇"};
constexpr std::array kRankUpCosts{20, 50, 100, 150};
constexpr std::array kSoulLevelCosts{10, 20, 30, 40, 50};
constexpr std::string_view kBlueprint = "の製法図";

std::string equipmentText(const ItemMaster& item) {
  std::string text = item.equipLevel > 0 ? fmt::format("装備可能レベル:{}\n", item.equipLevel) : "";
  for (size_t i = 0; i < item.stats.size(); ++i) {
    // Puts two stats on a line: five stats give lines of two, two and one.
    if (i > 0) text += i % 2 == 1 ? " ,  " : "\n";
    text += fmt::format("{}+{}", item.stats[i].stat.label, numberText(item.stats[i].amount));
  }
  return text;
}

/// Tries a craft on a scratch copy of the counts, so that no material is counted twice.
class CraftingWalk {
 public:
  CraftingWalk(const Masters& masters, const LocalTables& local) : masters_(masters), local_(local) {}

  /// Takes that many from the stock, if it holds them all.
  bool take(int no, double count) {
    if (!stock_.contains(no)) stock_[no] = local_.itemCount(no);
    // A short stock is left untouched, so the caller can still try to craft the full number.
    if (stock_[no] < count) return false;
    stock_[no] -= count;
    return true;
  }

  /// Whether that many can be made. A recipe that leads back to an item under way cannot.
  bool craft(int no, double count) {
    const ItemMaster* item = masters_.getITEMMASTER(no);
    // The insertion comes last, so an item without a recipe is never left marked as under way. If
    // A needs B and B needs A, the second visit to A fails here instead of recursing forever.
    if (!item || item->recipe.empty() || !underWay_.insert(no).second) return false;
    const bool possible = std::ranges::all_of(item->recipe, [&](const ItemRow& part) {
      // Two of an item whose recipe takes three of a part need six of it. What a failed craft has
      // taken is not put back: the failure carries up through every recipe above, and the walk
      // ends with it.
      return take(part.no, part.qty * count) || craft(part.no, part.qty * count);
    });
    // Unmarked again, so that another branch of the recipe may craft the same item.
    underWay_.erase(no);
    return possible;
  }

 private:
  const Masters& masters_;
  const LocalTables& local_;
  std::map<int, double> stock_;  // counts multiply down a chain of recipes, and doubles cannot overflow
  std::set<int> underWay_;
};

}  // namespace

std::string_view statLabel(std::string_view key) {
  const auto* stat = std::ranges::find(descriptionTable, key, &StatName::key);
  return stat == descriptionTable.end() ? "" : stat->label;
}

std::string_view attributeName(int atb) {
  return atb >= 1 && atb <= std::ssize(kAttributes) ? kAttributes[atb - 1] : "";
}

// The table begins at rank 1, so leaving rank 1 costs 20. Its four prices cover a top rank of 5 at
// most.
int heroRankUpSoul(int rank) { return rank >= 1 && rank < kTopHeroRank ? kRankUpCosts[rank - 1] : kUnreachable; }

int dragonSoulLvUpNum(int lv) {
  // Indexed by the level itself: level 0 costs 10, level 4 costs 50, and level 5 has no price.
  return lv >= 0 && lv < std::ssize(kSoulLevelCosts) ? kSoulLevelCosts[lv] : kUnreachable;
}

std::string makeDescription(const ItemMaster& item) {
  switch (item.type) {
    case ItemType::Equipment: return equipmentText(item);
    case ItemType::Potion: return fmt::format("アイテムを消費すると{}EXP獲得する", item.soul);
    case ItemType::SoulShard:
      return "竜の魂の欠片\n「" + item.name + "」の力を宿している\nドラゴンソウルの使い手しか扱うことが出来ない";
    case ItemType::Material:
      if (!contains(item.name, kBlueprint)) return "様々な装備の合成素材となる";
      return "「" + replaceAll(item.name, kBlueprint, "") + "」\nの作成材料となる";
    case ItemType::SkipTicket: return "戦闘を省略できるチケット";
    case ItemType::ForSale: return fmt::format("商人に{}コインで売却ができる", item.salePrice());
    case ItemType::HeroInfo:
      return fmt::format("情報を{}個集めると仲間にできる\n進化するためにも必要となる", item.soul);
    case ItemType::Improvement: return "装備強化に使用すると経験値を大量に獲得できる";
  }
  return "";
}

Composition compositionCheck(const Masters& masters, const LocalTables& local, int itemNo, int heroLevel) {
  const ItemMaster* item = masters.getITEMMASTER(itemNo);
  // A hero level of 0 or less leaves the level out of the answer.
  const bool tooLow = item && heroLevel > 0 && heroLevel < item->equipLevel;
  CraftingWalk walk(masters, local);
  if (walk.take(itemNo, 1)) return tooLow ? Composition::EquipLvShort : Composition::Equip;
  if (walk.craft(itemNo, 1)) return tooLow ? Composition::CraftLvShort : Composition::Craft;
  return Composition::None;
}

bool heroCanAdvance(const Masters& masters, const LocalTables& local, int heroNo) {
  const int info = local.itemCount(infoItemOf(heroNo));
  const std::optional<HeroRow> hero = local.hero(heroNo);
  if (!hero) {
    const ItemMaster* item = masters.getITEMMASTER(infoItemOf(heroNo));
    // Without the test for a positive price, a price of 0 would let the hero join with no info
    // items at all.
    return item && item->soul > 0 && info >= item->soul;
  }
  const std::array<int, kHeroSlots> wanted = masters.slotItems(heroNo, hero->color);
  for (int i = 0; i < kHeroSlots; ++i) {
    // Every slot is judged on the full stock, which is enough because one slot that can be filled
    // settles the answer.
    if (hero->slots[i].no == 0 && canWearNow(compositionCheck(masters, local, wanted[i], hero->lv))) return true;
  }
  return hero->rank < kTopHeroRank && info >= heroRankUpSoul(hero->rank);
}

}  // namespace tulvex
