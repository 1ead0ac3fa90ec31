#pragma once

#include <string>
#include <string_view>

#include "app/master_rows.h"

namespace tulvex {

class LocalTables;
class Masters;

/// The cost of a step that does not exist.
inline constexpr int kUnreachable = 99999;
inline constexpr int kTopHeroRank = 5;

/// The label of a key of `descriptionTable`; "" for any other.
std::string_view statLabel(std::string_view key);
/// The name of attribute 1 to 6; "" for any other.
std::string_view attributeName(int atb);

/// How many information items raise a hero from that rank.
int heroRankUpSoul(int rank);
/// How many pieces raise a dragon soul from that level.
int dragonSoulLvUpNum(int lv);

std::string makeDescription(const ItemMaster& item);

/// Whether a piece of equipment can be had from the player's stock.
enum class Composition { Equip, EquipLvShort, Craft, CraftLvShort, None };
constexpr bool canWearNow(Composition state) { return state == Composition::Equip || state == Composition::Craft; }

/// A hero level of 0 leaves the level untested.
Composition compositionCheck(const Masters& masters, const LocalTables& local, int itemNo, int heroLevel = 0);

/// Whether the hero can be recruited now or, once owned, fill a slot or rise in rank.
bool heroCanAdvance(const Masters& masters, const LocalTables& local, int heroNo);

}  // namespace tulvex
