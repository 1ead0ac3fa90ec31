/*
 * Moves a caster, alone or together with the skill effects in its bullet list. Jumps happen at
 * once, while slides are tweens that may run an act when they end.
 */
#include "battle/scripts/moves.h"

#include <algorithm>

#include "battle/battle.h"

namespace tulvex::battle::script {

// No units give no value, which also avoids a division by zero.
std::optional<Point> meanPosition(const Units& units) {
  if (units.empty()) return {};
  Point sum;
  for (const Unit* unit : units) sum = {sum.x + unit->x, sum.y + unit->y};
  const auto count = static_cast<double>(units.size());
  return Point{sum.x / count, sum.y / count};
}

Point emptyFieldLanding(const Cast& cast) { return {kCentreX + 80 * cast.caster->d(), kGroundY}; }

void placeEffects(const Cast& cast, Point at) {
  for (const auto& effect : cast.caster->bullet) effect->moveTo(at);
}

void jumpTo(const Cast& cast, Point at) {
  // Only x is clamped, and caster and effects share the result.
  at.x = std::clamp(at.x, kFieldMinX, kFieldMaxX);
  cast.caster->moveTo(at);
  placeEffects(cast, at);
}

void slide(const Cast& cast, Point to, double time, Act then) {
  // The callback holds a copy of the cast, since it runs after this call returns.
  cast.battle->tweens.ownTransSet(
      *cast.caster,
      {.time = time, .changes = {{kX, to.x}, {kY, to.y}}, .hold = Hold::WithField, .onComplete = [=] { then(cast); }});
}

void slideWithEffects(const Cast& cast, Point to, double time, Act then) {
  // Only the caster's tween carries the act, so it runs once however many effects slide along.
  slide(cast, to, time, std::move(then));
  for (const auto& effect : cast.caster->bullet) {
    cast.battle->tweens.ownTransSet(*effect,
                                    {.time = time, .changes = {{kX, to.x}, {kY, to.y}}, .hold = Hold::WithField});
  }
}

}  // namespace tulvex::battle::script
