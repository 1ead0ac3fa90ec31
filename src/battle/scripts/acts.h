#pragma once

#include <optional>
#include <string_view>

#include "battle/scripts/cast.h"
#include "battle/state.h"

// The words that sound, strike, heal and give states. Times are in milliseconds.
namespace tulvex::battle::script {

inline constexpr std::string_view kSlash = "common/slash", kBlow = "common/blow", kSpell = "common/spell",
                                  kArrow = "common/arrow", kShoot = "common/shoot", kCannon = "common/cannon",
                                  kMagicHit = "common/damage_magic", kBuffUp = "common/buff_up",
                                  kBuffDown = "common/buff_down", kExplosion = "10017/skill2";
inline constexpr double kShort = 10000, kLong = 20000;
/// What a point of skill power adds to animSpeed.
inline constexpr double kHastePerPower = 0.004;

Act se(std::string_view name);
/// A sound of the caster's own folder, which is named after the character whose motions it plays.
Act ownSe(std::string_view name);
/// A line of the running skill, or of another one.
Act voice();
Act voice(Skill action);

/// A strike's amount, (stat + first power x powerShare) x factor, and how it lands.
struct Blow {
  Stat stat;
  double powerShare = 0, factor = 1;
  std::optional<DamageType> kind;  ///< absent: that of the skill
  std::optional<Skill> kindOf;     ///< absent: the running skill
  bool elemental = true;

  [[nodiscard]] Blow as(DamageType type) const;
  [[nodiscard]] Blow as(Skill skill) const;
  [[nodiscard]] Blow withoutElement() const;
  [[nodiscard]] double amount(const Cast& cast) const;
};
Blow plain(Stat stat, double factor = 1);
Blow powered(Stat stat, double factor = 1);

/// Strikes the subjects. `hit` runs on each one that is hurt and survives.
Act strike(Blow blow, Act hit = {});

/// The usual heal: a tenth of matk, hpRecover and the skill's first power.
double healing(const Cast& cast);
/// The skill's second power as a percentage of the blow.
Value shareOf(Blow blow);
Act heal(Value amount);
Act giveEnergy(Value amount);

Act buff(Stat stat, Value power, double time);
Act debuff(Stat stat, Value power, double time);
Act stun(double time);
Act freeze(double time);
/// Pushes the subjects the way the caster looks.
Act knockBack(double distance);
/// Throws the subjects into the air and stuns them.
Act toss();
Act state(StateKind kind, Value time);
Act burn(StateKind kind, Value time, Value percent);
/// A barrier that turns what it absorbs into energy; without a type it stops the kind of the running skill.
Act barrier(Value points, double time, std::optional<DamageType> type = {});

/// Whether the caster can be struck or given states.
Act untouchable(bool on);
/// Frees the field, while the caster stays busy until its motion ends.
Act endSpecial();

}  // namespace tulvex::battle::script
