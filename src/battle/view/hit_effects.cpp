/*
 * Hangs short pictures and clips on a unit, in its own coordinates, where the origin is at its
 * feet and up is negative. The clips go through play, which empties the unit's slot for that kind
 * before filling it, so repeated hits do not pile up. Labels follow the same rule in stringEffect.
 * The particles of burst use no slot and overlap freely.
 */
#include "battle/view/hit_effects.h"

#include "platform/stage.h"
#include "ui/motions.h"
#include "ui/pictures.h"

namespace tulvex::battle {
namespace {

const std::string kFolder = "image/document/battle/";
constexpr double kAimY = -kCharaHeight / 2;

/// `noise` varies the bursts without a draw of the battle random.
void addParticle(Unit& unit, int i, double noise) {
  constexpr double kStartY = -40;
  // One particle in four flies twice as far and is gone by half its flight. For i = 5 the time is
  // 375, and the fade waits 93.75 and then takes 93.75.
  const bool farFlyer = i % 4 == 1;
  const double scale = 0.1 * (i % 10) + 0.001, time = 100 + (i % 10) * 55;
  const double reach = (25 + (i % 30) * 3) * (farFlyer ? 2 : 1) * unit.img->xScale;
  const Ref<Image> particle = setImage(&unit, "data/particle/texture.png", 0, kStartY, scale);
  particle->blend = Blend::Add;
  particle->fill = {255, 255, 204};
  tweenAway(particle, {.time = time,
                       .x = std::cos(i) * reach,
                       .y = kStartY + std::sin(i) * reach,
                       .scale = scale * (std::fmod(i + noise, 15) * 0.1 + 0.3),
                       .rotation = std::fmod(i * 6 + noise, 360),
                       .ease = Ease::OutQuad});
  const double fade = time / (farFlyer ? 4 : 2);
  // The colour runs from {255, 255, 204} to {255, 102, 0}, pale yellow to orange, while the
  // particle fades.
  particle->to({.time = fade, .delay = fade, .alpha = 0, .onUpdate = [image = &*particle](double share) {
                  image->fill = {255, 255 - 153 * share, 204 * (1 - share)};
                }});
}

}  // namespace

Ref<Clip> HitEffects::play(Unit& unit, Ref<Node>& slot, const std::string& name, int last, int fps) {
  del(slot);
  // The clip hangs on the unit and not on its img, whose x scale carries the facing, so cd() has
  // to turn it here.
  const Ref<Clip> clip = setFrameAnime(&unit, {kFolder + name, 0, last, fps, 1}).at(0, kAimY).scaled(unit.cd(), 1);
  slot = clip;
  tweens_.trAnimFunc(*clip, Hold::Never);
  return clip;
}

void HitEffects::healEffect(Unit& unit) {
  constexpr double kScale = 2 * kMotionSizeMaster;
  sounds_.se("common/heal");
  play(unit, unit.shows.heal, "heal/regain", 14, 3).scaled(kScale * unit.cd(), kScale);
}

void HitEffects::skillEffect(Unit& unit) {
  const double size = unit.figureSize();
  // Height and size both follow figureSize, so the aura fits a large figure as well as a small
  // one.
  play(unit, unit.shows.skill, "skill/skill", 14, 2).at(0, -0.75 * kCharaHeight * size).scaled(size)->toBack();
}

void HitEffects::spark(Unit& unit) { play(unit, unit.shows.damage, "effect/hit/hit", 4, 2); }
void HitEffects::shield(Unit& unit) { play(unit, unit.shows.disabled, "effect/shield/shield", 8, 2); }

void HitEffects::stringEffect(Unit& unit, const std::string& kind) {
  del(unit.shows.miss);
  unit.shows.miss = setImage(&unit, kFolder + kind + ".png", 15, kAimY - 40).withAlpha(0);
  unit.shows.miss->to({.time = 200, .x = 0, .alpha = 1, .ease = Ease::OutExpo});
  // The label slides in for 200, rests until 400 and is gone at 600. Both tweens are set at once,
  // and the delay keeps them apart.
  tweenAway(unit.shows.miss, {.time = 200, .delay = 400, .x = -15, .alpha = 0, .ease = Ease::InExpo});
}

void HitEffects::burst(Unit& unit) {
  sounds_.se("common/break");
  // The clock varies the burst from one moment to the next, and the index keeps units that die in
  // the same step from looking alike.
  const double noise = unit.stage().now() / 1000 + unit.index;
  // Gives 40 to 69 particles: a noise of 95.4 leaves 5.4 after the division by 30, so 45.
  const int count = 40 + static_cast<int>(std::fmod(noise, 30));
  for (int i = 1; i <= count; ++i) addParticle(unit, i, noise);
}

}  // namespace tulvex::battle
