#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/tween.h"

namespace tulvex {

/// One step of a story: commands that are applied in the order of these fields, and a line of dialogue. Pictures are
/// known by the names that `newimg` gives them; "bg" is the background.
struct StoryStep {
  struct NewImage {
    std::string name, file;
    std::optional<Tween> params;  ///< Set at once.
  };
  struct Tint {
    std::string name;
    Color color;
  };
  /// A tween, or else one of the macros "jump", "off", "on", "turn", "shake" and "rev".
  struct Motion {
    std::string name;
    std::optional<Tween> params;
    std::string macro;
  };
  /// A speech tail at a fixed x, or else under the named picture.
  struct Tail {
    std::optional<double> x;
    std::string name;
  };

  std::optional<std::string> bgm;
  std::vector<std::string> del;
  std::vector<NewImage> newimg;
  std::vector<Tint> color;
  std::vector<Motion> transition;
  std::vector<Tail> pos;
  std::string text;
  bool automatic = false;  ///< Goes on without a tap.
};

/// Empty when the text is not a JSON list.
std::vector<StoryStep> parseStory(const std::string& data);

}  // namespace tulvex
