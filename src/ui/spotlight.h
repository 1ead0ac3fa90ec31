#pragma once

#include <string>

#include "platform/node.h"

namespace tulvex {

/// One tutorial hint: where its hole is and what it says.
struct Hint {
  std::string text;
  Point hole;
  Point holeScale{1, 1};
  Point message;
  double textSize = 15;
  double alpha = 1;
  bool nomask = false;  ///< No hole: a tap anywhere dismisses it.
  Action onEnd;
};

/// Dims the screen but for a round hole over the control to tap, and swallows all other input. The lit control's
/// listener calls `dismiss`.
class Spotlight : public Group {
 public:
  explicit Spotlight(Group& parent) : Group(parent) {}

  /// Does nothing while a hint is up.
  void set(const Hint& hint);
  /// Fades the hint away and then calls its `onEnd`. Harmless when none is up.
  void dismiss(double ms = 100);
  bool isUp() const { return static_cast<bool>(shown_); }

 private:
  Ref<Group> shown_;
  Action endFunc;
};

inline Ref<Spotlight> tutoInit(Parent parent) { return parent->add<Spotlight>(); }

}  // namespace tulvex
