#pragma once

#include "chara/look.h"

namespace tulvex::figures {

/// How a weapon is carried, which decides the figure's stance.
enum class Grip { Fist, Blade, Pole, Palm, Bow };

Grip gripOf(Weapon weapon);

/// Draws the weapon pointing up, with the hand at the origin.
void drawWeapon(Pen& pen, const Look& look);
void drawShield(Pen& pen, const Look& look);

}  // namespace tulvex::figures
