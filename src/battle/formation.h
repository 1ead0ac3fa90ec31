#pragma once

#include "battle/field.h"

namespace tulvex::battle {

/// Places one side's units off the screen by their lines, shortest reach first, and tells each where its entry walk
/// ends and how long it waits before its first action.
void formUp(Units units);

}  // namespace tulvex::battle
