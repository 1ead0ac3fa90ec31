#pragma once

#include "platform/drawables.h"
#include "ui/spotlight.h"

namespace tulvex {

/// What the files behind menu.h share.
struct MenuState {
  bool isSet = false;  ///< The last request was to build the menu, not to remove it.
  Ref<Spotlight> tuto;
  Ref<Text> myMoney, myGem, myStamina;
  /// How wide each value may be: from the right edge of its "+" button to its own right edge.
  double moneyRoom = 0, gemRoom = 0, staminaRoom = 0;
  Ref<Image> sign_daily, sign_quest;
  Ref<Image> top_back;
  Job TimeFnc;  ///< The stamina clock.
  Ref<Text> timeobj;
  bool staminaAsked = false;
};

}  // namespace tulvex
