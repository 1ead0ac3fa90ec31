/*
 * Resolves an attack against its targets one after another. Each target that can be hit gets a
 * short-lived Hit, which rolls the damage, tests immunity and evasion, applies the element and
 * sends the rest through a barrier or straight to the queues; the answer of hpUpdateFunc then
 * decides between rewarding the attacker and wounding the target. The summed damage heals the
 * attacker a little later. Replays feed on recorded draws, so each step that draws must keep its
 * place and its condition.
 */
#include "battle/damage.h"

#include "battle/battle.h"

namespace tulvex::battle {
namespace {

constexpr double kCriticalMin = 1, kCriticalMax = 75;
constexpr int kScratchMax = 20;
constexpr double kEnergyGainCap = 200;
constexpr double kAbsorptionDelay = 100;
constexpr double kStaggerTime = 500;

/// One attack landing on one target.
class Hit {
 public:
  Hit(Battle& battle, const Attack& attack, Unit& target)
      : battle_(battle), attack_(attack), attacker_(*attack.chara), target_(target) {}

  /// Gives the damage that was dealt.
  double resolve() {
    rollDamage();
    const bool immune = isImmune();
    const bool dodged = !immune && dodges();
    const double factor = elementFactor(attack_.atb, target_.atb);
    // The roll is at least 1 and the factor at least 0.5, so rounding up keeps a landed hit above
    // 0: 15 at half strength becomes 8. A 0 below therefore means immune or dodged.
    damage_ = immune || dodged ? 0 : std::ceil(damage_ * factor);
    popupCase_ = factor > 1 ? PopupCase::Strong : factor < 1 ? PopupCase::Weak : PopupCase::None;

    bool kills = false;
    if (damage_ == 0) {
      battle_.hitEffects.stringEffect(target_, dodged ? "dodge" : "miss");
    } else if (target_.barrier > 0 && (target_.barrierType == attack_.type || target_.barrierType == DamageType::All)) {
      kills = meetBarrier();
    } else {
      kills = deal();
    }
    target_.tintFunc(kFullBrightness);
    if (kills) {
      rewardKill();
    } else if (damage_ > 0) {
      wound();
    }
    return damage_;
  }

 private:
  [[nodiscard]] double own(Stat stat) const { return attacker_.getCharaParams(stat); }
  [[nodiscard]] double other(Stat stat) const { return target_.getCharaParams(stat); }
  int draw(int low, int high) { return battle_.random.battleRandom(low, high); }

  void rollDamage() {
    const bool magic = attack_.type == DamageType::Magic;
    const Stat wits = magic ? Stat::INT : Stat::AGI;
    const double chance = own(magic ? Stat::magicCritical : Stat::atkCritical) + own(wits) * 0.2 - other(wits) * 0.2;
    critical_ = draw(1, 100) <= std::clamp(chance, kCriticalMin, kCriticalMax);
    // A critical doubles before the defence is taken off: 100.7 becomes 200, and 60 defence with
    // 10 passive attack leaves 150.
    damage_ = std::floor(attack_.damageMaster) * (critical_ ? 2 : 1);
    damage_ = damage_ - other(magic ? Stat::mr : Stat::def) + own(magic ? Stat::passMatk : Stat::passAtk);
    if (damage_ < 1) damage_ = draw(1, kScratchMax);
  }

  bool isImmune() {
    if (target_.checkAbn(StateKind::Invincible)) return true;
    const bool shielded = (attack_.type == DamageType::Physical && target_.checkAbn(StateKind::PhysicsDisabled)) ||
                          (attack_.type == DamageType::Magic && target_.checkAbn(StateKind::MagicDisabled)) ||
                          (attacker_.gender == Gender::Male && target_.checkAbn(StateKind::MaleDisabled)) ||
                          (attacker_.gender == Gender::Female && target_.checkAbn(StateKind::FemaleDisabled));
    if (shielded) battle_.hitEffects.shield(target_);
    return shielded;
  }

  bool dodges() {
    // Evasion 20 and AGI 100 against hit 10 and AGI 50 give 40 - 20 = 20; the coin then halves
    // that. The first draw happens even when the chance is negative, the coin just after a pass.
    const double chance = (other(Stat::eva) + other(Stat::AGI) * 0.2) - (own(Stat::hit) + own(Stat::AGI) * 0.2);
    return chance >= draw(1, 100) && draw(0, 1) == 0;
  }

  /// Deals what breaks through, and leaves it in damage_. Whether it will kill.
  bool meetBarrier() {
    // A barrier of 30 hit for 50 falls to -20: 20 break through and 30 were absorbed.
    target_.barrier -= damage_;
    const double overflow = std::max(-target_.barrier, 0.0);
    const double absorbed = damage_ - overflow;
    const bool toEnergy = target_.barrierAbsorption == Absorption::Energy;
    damage_ = overflow;
    bool kills = false;
    if (overflow > 0) {
      kills = deal();
      if (AbnormalState* state = target_.findState(StateKind::MagicAbsorption); state && toEnergy) del(state->effect);
    } else {
      critical_ = false;
    }
    if (toEnergy) gainShown(target_, std::ceil(absorbed / target_.maxhp * target_.maxenergy), critical_);
    return kills;
  }

  /// Whether it will kill.
  bool deal() {
    battle_.popups.numEffFunc(target_, {-damage_, popupCase_, critical_});
    battle_.hitEffects.spark(target_);
    if (battle_.waves.isLast()) {
      auto& stats = battle_.tally.damageStats;
      (attacker_.type == Side::Player ? stats.player : stats.enemy)[attacker_.dataIndex] += damage_;
    }
    return battle_.queues.hpUpdateFunc(target_, -damage_);
  }

  void gainShown(Unit& unit, double energy, bool critical) {
    battle_.queues.addEN(unit, energy);
    battle_.popups.numEffFunc(unit, {energy, PopupCase::Energy, critical});
  }

  void rewardKill() {
    // With 1000 maxenergy and a stat of 31 the bonus is 15.5, and the gain is 116 under the cap
    // plus 16 beyond it, 132 in all.
    const double bonus = own(Stat::energyRecoverPlus) * 0.5;
    gainShown(attacker_, std::min(std::ceil(attacker_.maxenergy * 0.1 + bonus), kEnergyGainCap) + std::ceil(bonus),
              false);
  }

  void wound() {
    if (attack_.hitFunc) attack_.hitFunc(target_);
    if (!target_.checkAbn(StateKind::Stop) && attacker_.clonType != ClonType::Shadow) stagger();
    const double fury = damage_ / target_.maxhp * target_.maxenergy * 0.65 + other(Stat::energyRecoverPlus) * 0.25;
    battle_.queues.addEN(target_,
                         std::min(std::ceil(fury), kEnergyGainCap) + std::ceil(other(Stat::energyRecover) * 0.25));
  }

  void stagger() {
    // An ac of 3 shrugs off three hits and the fourth staggers; a critical staggers at once.
    // Either way ac then starts over at maxac.
    if (--target_.ac >= 0 && !critical_) return;
    target_.ac = target_.maxac;
    const double heavyHit = target_.maxhp * 0.2;
    // The coin is drawn for damage above a tenth of maxhp even on a critical, where its result
    // changes nothing.
    const bool reels = damage_ > target_.maxhp * 0.1 && draw(0, 1) == 1;
    if (!reels && !critical_) {
      const double ratio = std::clamp((damage_ + own(Stat::STR)) / heavyHit, 0.15, 1.0);
      // Frees the unit early: 40 damage and 20 STR against 1000 maxhp give 60 / 200 = 0.3, so 150
      // ms. It captures the unit because the Hit is gone by then, and tests the motion because the
      // unit may have moved on.
      battle_.tweens.delay(target_, std::ceil(kStaggerTime * ratio), Hold::Never, [&unit = target_] {
        if (unit.plays(Motion::Damage)) unit.actionMotion = false;
      });
    }
    // Has to come before flinch, which replaces the motion tested here.
    if (!target_.plays(Motion::Idle) && !target_.plays(Motion::Walk)) {
      target_.atkInterval -= target_.maxatkInterval * damage_ / heavyHit;
    }
    flinch(battle_, target_);
  }

  Battle& battle_;
  const Attack& attack_;
  Unit &attacker_, &target_;
  double damage_ = 0;
  bool critical_ = false;
  PopupCase popupCase_ = PopupCase::None;
};

void absorbLife(Battle& battle, Unit& attacker, double total) {
  const double percent = attacker.getCharaParams(Stat::hpAbsorption);
  // The attacker may have died or been healed during the delay, so both are tested now and not
  // when the hit lands. 15 percent of 210 then heals 32; a percentage above 100 is held to the
  // total.
  if (!attacker.aliveFlag || percent <= 0 || attacker.hp >= attacker.getCharaParams(Stat::maxhp)) return;
  const double heal = std::min(std::ceil(percent * 0.01 * total), total);
  battle.queues.hpUpdateFunc(attacker, heal);
  battle.popups.numEffFunc(attacker, {heal});
}

}  // namespace

double elementFactor(int attack, int target) {
  const auto beats = [](int a, int b) {
    return (a == kFire && b == kEarth) || (a == kEarth && b == kWind) || (a == kWind && b == kWater) ||
           (a == kWater && b == kFire) || (a == kLight && b == kDark) || (a == kDark && b == kLight);
  };
  // The attack's side is asked first, so light and dark, which beat each other, give 1.5 both ways
  // and never 0.5.
  return beats(attack, target) ? 1.5 : beats(target, attack) ? 0.5 : 1;
}

void attackResultFunc(Battle& battle, const Attack& attack) {
  Unit& attacker = *attack.chara;
  double total = 0;
  for (Unit* target : attack.list) {
    const bool confusedAtItself = target == &attacker && attacker.checkAbn(StateKind::Confusion);
    if (target->aliveFlag && !target->noDamage && !confusedAtItself) total += Hit(battle, attack, *target).resolve();
  }
  if (total <= 0) return;
  battle.tweens.delay(attacker, kAbsorptionDelay, Hold::Never,
                      [&battle, &attacker, total] { absorbLife(battle, attacker, total); });
}

void flinch(Battle& battle, Unit& unit) {
  battle.specials.breakOff(unit);
  unit.actionMotion = true;
  // The unit stays busy until this callback frees it, unless the delay set in stagger does so
  // sooner.
  unit.changeMotion(Motion::Damage, [&battle](Unit& hurt) {
    hurt.actionMotion = false;
    battle.specials.breakOff(hurt);
    hurt.changeMotion(Motion::Idle);
  });
}

}  // namespace tulvex::battle
