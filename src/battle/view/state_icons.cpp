/*
 * Maps an abnormal state to a strip of pictures and hangs it on the unit as a clip that the step
 * tweens drive. showStateIcon does not store the clip in state.effect, which layOutStateIcons
 * reads, so the caller must do that before the row is laid out.
 */
#include "battle/view/state_icons.h"

#include "battle/sprite.h"

namespace tulvex::battle {
namespace {

constexpr double kRowY = -1.2 * kCharaHeight, kRowPitch = 20;
constexpr double kBodyY = -kCharaHeight / 2, kShieldX = 40;

// `last` is the number of the strip's final picture, counted from 0. `forward` is a distance in
// the direction of unit.d().
struct Icon {
  std::string name;
  int last;
  double scale;
  double y;
  double forward = 0;
  int fps = 3;
};

std::optional<Icon> buffIcon(Stat stat, bool plus) {
  constexpr std::array kShown{Stat::atk, Stat::matk, Stat::def, Stat::mr, Stat::eva, Stat::hit, Stat::animSpeed};
  const std::string name = std::string(nameOf(stat)) + (plus ? "plus" : "minus");
  // Critical has a picture for a rise only; a fall goes on to the list below, which lacks it, and
  // gets none.
  if (stat == Stat::atkCritical && plus) return Icon{name, 11, 0.4, kRowY};
  if (std::ranges::count(kShown, stat) == 0) return {};
  // The strips for lowered def and mr end at picture 8, the others at 9.
  return Icon{name, !plus && (stat == Stat::def || stat == Stat::mr) ? 8 : 9, 0.4, kRowY};
}

std::optional<Icon> iconOf(const AbnormalState& state) {
  using enum StateKind;
  switch (state.kind) {
    case Buff:
    case Debuff: return buffIcon(state.stat, state.kind == Buff);
    case Stop:
      if (state.stopType == StopType::Stun) return Icon{"stun", 7, 0.4, -kCharaHeight, 0, 2};
      if (state.stopType == StopType::Freeze) return Icon{"freeze", 6, 0.4, -41.6};
      return {};
    case Fire: return Icon{"fire", 9, 0.8, -20};
    case AroundFire: return Icon{"aroundFire", 8, 0.8, kBodyY, kShieldX};
    case MagicAbsorption: return Icon{"magicAbsorption", 14, 0.8, kBodyY, kShieldX};
    case MagicDisabled: return Icon{"magicDisabled", 14, 0.8, kBodyY, kShieldX};
    case PhysicsDisabled: return Icon{"shield", 8, 0.8, kBodyY, kShieldX};
    case Invincible: return Icon{"invincible", 8, 0.8, kBodyY};
    case Confusion: return Icon{"confusion", 3, 0.32, kRowY};
    case SkillIntercept: return Icon{"skillIntercept", 0, 0.32, kRowY};
    case MagicIntercept: return Icon{"magicIntercept", 0, 0.32, kRowY};
    default: return {};
  }
}

bool isInRow(const AbnormalState& state) {
  using enum StateKind;
  // A state without a node takes no place in the row, and the layout may use `effect` without a
  // further test.
  return state.effect &&
         (state.kind == Buff || state.kind == Debuff || state.kind == SkillIntercept || state.kind == MagicIntercept);
}

}  // namespace

Ref<Node> showStateIcon(Unit& unit, const AbnormalState& state, StepTweens& tweens) {
  const auto icon = iconOf(state);
  if (!icon) return {};
  const std::string prefix = "image/document/battle/effect/" + icon->name + "/" + icon->name;
  const Ref<Clip> clip = setFrameAnime(&unit, {prefix, 0, icon->last, icon->fps});
  tweens.trAnimFunc(*clip, Hold::IfRunning);
  return clip.at(icon->forward * unit.d(), icon->y).scaled(icon->scale * unit.cd(), icon->scale);
}

void layOutStateIcons(const Unit& unit) {
  // Starts one pitch left of the first icon, because the loop adds the pitch before it places one.
  // Three icons give -20 * 4 / 2 = -40, so they stand at -20, 0 and 20.
  double x = -kRowPitch * static_cast<double>(std::ranges::count_if(unit.abn, isInRow) + 1) / 2;
  for (const AbnormalState& state : unit.abn) {
    if (isInRow(state)) state.effect->x = x += kRowPitch;
  }
}

}  // namespace tulvex::battle
