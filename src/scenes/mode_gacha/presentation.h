#pragma once

#include "api/gacha.h"
#include "platform/node.h"

namespace tulvex::gacha {

/// Shows a roll: the chest opens, the prizes appear, and two buttons offer another roll or the way back. The header is
/// hidden and the music mute for as long as it is in the layer.
void makeRollView(App& app, Parent layer, api::Roll roll, Action onAgain, Action onClose);

}  // namespace tulvex::gacha
