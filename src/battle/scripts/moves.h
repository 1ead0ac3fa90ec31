#pragma once

#include <optional>

#include "battle/field_object.h"
#include "battle/scripts/choices.h"

// What the scripts that move their caster, or copy it, have in common.
namespace tulvex::battle::script {

std::optional<Point> meanPosition(const Units& units);
/// Where a leap at the foes lands when none is left.
Point emptyFieldLanding(const Cast& cast);
/// Moves the skill effects that play beside the caster.
void placeEffects(const Cast& cast, Point at);
/// Sets the caster and its skill effects down at a point, held within the field's width.
void jumpTo(const Cast& cast, Point at);
void slide(const Cast& cast, Point to, double time, Act then);
void slideWithEffects(const Cast& cast, Point to, double time, Act then);

}  // namespace tulvex::battle::script
