#pragma once

#include "chara/character.h"

// The words a character's recipe is written in, so that a recipe reads `.weapon = Bow` rather than
// `.weapon = Weapon::Bow`. Only the files that list the characters include this.
namespace tulvex::figures {

using enum Style;
using enum Plan;
using enum Species;
using enum Bangs;
using enum Hairdo;
using enum Mark;
using enum Outfit;
using enum Headgear;
using enum Weapon;
using enum Companion;

}  // namespace tulvex::figures
