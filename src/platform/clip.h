#pragma once

#include "platform/node.h"

namespace tulvex {

/// A mask that shows exactly that box of its node.
Mask clipTo(Box box);

}  // namespace tulvex
