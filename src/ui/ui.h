#pragma once

#include <string>

#include "core/sound.h"
#include "platform/node.h"

namespace tulvex {

/// What the widgets share across the whole app.
struct Ui {
  Stage& stage;
  SoundEffects& sound;
  std::string LangMaster = "ja";
  Ref<Node> tapPushFlag;  ///< The button that is bouncing; the others wait for it.
  Ref<Group> MNW_POINTA;  ///< The toast.

  /// The path of a picture's variant for the language.
  std::string localized(const std::string& path) const;
};

}  // namespace tulvex
