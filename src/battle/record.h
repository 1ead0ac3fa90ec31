#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/constants.h"
#include "core/json.h"

namespace tulvex::battle {

enum class Side { Player, Enemy };
constexpr Side opposite(Side side) { return side == Side::Player ? Side::Enemy : Side::Player; }
/// The way a side attacks: 1 is to the right.
constexpr int signOf(Side side) { return side == Side::Player ? 1 : -1; }

enum class Gender { None, Male, Female };
enum class Line { Front, Middle, Back };
/// None counts as physical in the formulas, but passes physical immunity. All is for barriers.
enum class DamageType { None, Physical, Magic, All };
/// What a unit can do. The last two are named after their motions; the server numbers them 2 and 3.
enum class Skill { Attack, Special, Skill1, Skill2 };

inline constexpr int kNoElement = 0, kFire = 1, kWater = 2, kWind = 3, kEarth = 4, kLight = 5, kDark = 6;

/// The numbers of a record that buffs and dragon souls can change.
// clang-format off
enum class Stat {
  STR, AGI, INT, maxhp, atk, matk, def, mr, eva, ac, atkCritical, magicCritical, hpRecover, energyRecover,
  hpAbsorption, passAtk, passMatk, hit, speed, atkInterval, animSpeed, range, energyRecoverPlus,
};
// clang-format on
inline constexpr size_t kStatCount = static_cast<size_t>(Stat::energyRecoverPlus) + 1;
std::string_view nameOf(Stat stat);

/// What the server says of one skill.
struct SkillParams {
  std::vector<double> powers;
  double lv = 0;
  DamageType type = DamageType::None;

  /// From 1; a missing power is 0.
  [[nodiscard]] double power(int k) const;
};

/// Action codes: 0 is an attack, 2 the first skill and 3 the second.
using Cycle = std::vector<int>;

/// One fighter before it stands on the field.
struct CharaParams {
  int no = 0;
  /// Unique in a battle: the hero's number, wave + "_" + position for an enemy, or kGuestIndex.
  std::string dataIndex;
  int masterNo = 0, motionFile = 0, voiceFile = 0;
  Gender gender = Gender::None;
  Line line = Line::Front;
  int atb = kNoElement;
  int fly = 0;  ///< 1 for a flier. The server makes none.
  std::optional<int> lv, color, rank;

  double hp = 0, energy = 0, maxenergy = kDefMaxEnergy, sizeWidth = kCharaWidth;
  double STR = 0, AGI = 0, INT = 0, maxhp = 0, atk = 0, matk = 0, def = 0, mr = 0, eva = 0, ac = 0;
  double atkCritical = 0, magicCritical = 0, hpRecover = 0, energyRecover = 0, energyRecoverPlus = 0;
  double hpAbsorption = 0, passAtk = 0, passMatk = 0, hit = 0, speed = 0, atkInterval = 0, animSpeed = 1, range = 0;

  Cycle startCycle, loopCycle;
  bool special = true;
  /// By Skill. The attack has only its type.
  std::array<SkillParams, 4> skills;

  std::vector<int> drop;
  int64_t gold = 0;
  std::optional<std::string> size;
  bool bigUnit = false;
  std::string resist;

  /// The record as it was before dragon souls changed it, if they did. Clones are made from that.
  std::shared_ptr<const CharaParams> cloneBase;

  double& operator[](Stat stat);
  double operator[](Stat stat) const;
  SkillParams& skill(Skill which) { return skills[static_cast<size_t>(which)]; }
  [[nodiscard]] const SkillParams& skill(Skill which) const { return skills[static_cast<size_t>(which)]; }
  [[nodiscard]] bool isGuest() const;
};

inline constexpr std::string_view kGuestIndex = "guest";

/// One place of the start reply's wave map.
struct EnemyEntry {
  int no = 0;
  std::optional<int> lv, color, rank;
  std::vector<int> drop;
  int64_t gold = 0;
  std::optional<std::string> size;
  Json fix;  ///< Values that replace the server's in the enemy's `sum`.
  std::string dataIndex;
};

// The readers throw Unusable when something they need is missing.

/// Waves "1", "2", ... of a wave map, each up to its first missing position.
std::vector<std::vector<EnemyEntry>> readWaves(const Json& waveMap);
/// Turns the `sum` of a parameter reply into the record of a hero or guest, or of an enemy.
CharaParams makeCharaParams(const Json& sum, int no, std::string dataIndex);
CharaParams makeCharaParams(const Json& sum, const EnemyEntry& entry);

/// A finished record, as replays and the demo file hold it.
CharaParams readRecord(const Json& json);
Json toJson(const CharaParams& record);

DamageType damageTypeNamed(std::string_view name);
std::string nameOf(DamageType type);
Cycle readCycle(const Json& json);

}  // namespace tulvex::battle
