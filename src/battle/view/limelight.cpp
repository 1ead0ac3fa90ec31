/*
 * Stages a special by darkening the field and putting it back. dim comes first and light after it,
 * because dim also darkens and fades the caster. dimmed_ records that the field is dark, so that
 * restore acts once for each darkening. cutIn works on a layer of its own and does not depend on
 * that state.
 */
#include "battle/view/limelight.h"

#include "battle/battle.h"
#include "ui/motions.h"
#include "ui/pictures.h"
#include "ui/texts.h"
#include "ui/windows.h"

namespace tulvex::battle {
namespace {

constexpr double kDimmed = 100, kFadedMates = 0.1;

}  // namespace

void catinFunc(Parent group, const std::string& name) {
  // Clearing first lets a new cut-in replace one that is still running. The portrait rises until
  // 500, flashes from 400 to 550 and is gone at 600.
  group->clear();
  const Ref<Image> portrait = setImage(group, "image/document/chara_b/" + name + ".png").at(kCentreX, 380).withAlpha(0);
  portrait.scaled(kScreenWidth / std::max(portrait->width(), 1.0));
  portrait->to({.time = 100, .y = 280, .alpha = 1});
  portrait->to({.time = 400, .delay = 100, .y = 248});
  // A flash to white that fades the portrait out.
  portrait->to({.time = 150, .delay = 400, .onUpdate = [image = &*portrait](double share) {
                  // At share 0 the light tone is opaque white over a dark orange one. At share 1
                  // both are white with no alpha, so the whole picture has dissolved.
                  image->effect =
                      Effect::duotone({0.5 + 0.5 * share, 0.2 + 0.8 * share, share, 1 - share}, {1, 1, 1, 1 - share});
                }});
  tweenAway(portrait, {.time = 100, .delay = 500, .y = 0, .alpha = 0});
}

void Limelight::layShade() {
  black_ = makeCover(battle_.layers.bgGroup, {0, 0, 0, 150}).withAlpha(0);
  // Must follow the new shade, since restore fades black_. It lifts a darkening that was still on
  // when the wave changed.
  restore();
}

void Limelight::fadeShade(double alpha) {
  // Without this, a fade still under way would pull against the new one.
  black_->cancelTweens();
  black_->to({.time = 100, .alpha = alpha});
}

void Limelight::showControls(bool shown) {
  if (battle_.setup.uiVisible) battle_.layers.uiGroup->alpha = battle_.layers.pauseButtonGroup->alpha = shown ? 1 : 0;
}

void Limelight::tintAllFunc(double level) {
  for (FieldObject* object : battle_.field.objects()) {
    if (Unit* unit = asUnit(object)) unit->tintFunc(level);
    // An unseen wave has to stay so.
    if (asProjectile(object) && object->alpha > 0) object->alpha = level / kFullBrightness;
  }
}

void Limelight::teamAlphaFunc(Side side, double alpha) {
  for (Unit* unit : battle_.field.team(side)) {
    // The dead are skipped, so that restore does not bring a faded body back into sight.
    if (unit->aliveFlag) unit->alpha = alpha;
  }
  for (Sprite* projectile : battle_.field.bullets(side)) {
    if (projectile->alpha > 0) projectile->alpha = alpha;
  }
}

void Limelight::dim(Side casters) {
  dimmed_ = true;
  fadeShade(1);
  showControls(false);
  tintAllFunc(kDimmed);
  // Has to come after tintAllFunc, which would otherwise raise the casters' projectiles from 0.1
  // back to 0.39.
  teamAlphaFunc(casters, kFadedMates);
}

void Limelight::light(Unit& caster) {
  caster.tintFunc(kFullBrightness);
  caster.alpha = 1;
}

void Limelight::restore() {
  if (!std::exchange(dimmed_, false)) return;
  fadeShade(0);
  showControls(true);
  tintAllFunc(kFullBrightness);
  // Both sides are reset because the side that was faded is not recorded.
  teamAlphaFunc(Side::Player, 1);
  teamAlphaFunc(Side::Enemy, 1);
}

void Limelight::cutIn(const Unit& caster, bool named) {
  const Ref<Group>& layer = battle_.layers.catinGroup;
  // Cleared before the early return, so an enemy's special also removes the last hero's portrait.
  layer->clear();
  if (caster.no >= kFirstEnemy) return;
  catinFunc(layer, std::to_string(caster.no));
  const auto& specialName = battle_.services.specialName;
  const std::string name = named && specialName ? specialName(caster.motionFile) : "";
  if (name.empty()) return;
  // The name is drawn after catinFunc, which would clear it, and it outlasts the portrait by 600.
  tweenAway(drawText(layer, name, {.outline = Outline::Full}).at(kCentreX, 25),
            {.time = 200, .delay = 1000, .alpha = 0, .tag = kBattleTag});
}

}  // namespace tulvex::battle
