#pragma once

#include <map>

#include "battle/record.h"

namespace tulvex::battle {

/// A dragon soul that a party takes into battle.
struct Soul {
  int no = 0, lv = 0;
  int usetype = 0;  ///< Whom it helps: 0 everyone, up to 10 an element, from 10000 one character.
  /// A factor up to 2 in size, an amount beyond that (and always for `ac`).
  std::map<Stat, double> modifiers;
  DamageType attackType = DamageType::None;
  /// One cycle for each of the three ranges of grades, or none.
  std::vector<Cycle> startCycle, loopCycle;

  [[nodiscard]] bool appliesTo(const CharaParams& record) const;
};

/// By slot, 1 or 2.
using Souls = std::map<int, Soul>;
/// By wave, from 1.
using EnemySouls = std::map<int, Souls>;

Souls readSouls(const Json& json);
EnemySouls readEnemySouls(const Json& json);
Json toJson(const Souls& souls);
Json toJson(const EnemySouls& souls);

/// Changes the records by the souls that apply to them, slot 1 first.
void soulModFunc(const Souls& souls, std::vector<CharaParams>& records);

}  // namespace tulvex::battle
