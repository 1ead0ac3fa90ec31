#pragma once

#include "platform/node.h"

namespace tulvex {

/// Content that follows the finger at half its pace inside a touch area, coasts after release, and springs back from
/// past its ends. The screens' lists use `ScrollView` instead.
class ScrollWindow : public Group {
 public:
  /// The content rests between each axis's larger "top" and smaller "down" value.
  struct Bounds {
    double xTop = 0, xDown = 0, yTop = 0, yDown = 0;
  };
  struct Options {
    bool movesX = false, movesY = true;
    Bounds bounds;
    double tickMs = 10;
  };
  struct Change {
    std::optional<double> y;
    bool effect = false;  ///< Glides to `y` instead of jumping.
    std::optional<double> disable_x_down, disable_y_down;
  };

  ScrollWindow(Group& parent, Ref<Node> content, Ref<Node> touchArea, const Options& options);

  void changeParams(const Change& change);
  /// Ends it, and takes the content and the touch area away.
  void timerCancel();

 private:
  bool touched(const Touch& touch);
  void follow(Point finger);
  void tick();
  void rebound(double target, double distance);

  Ref<Node> content_, touchArea_;
  Options options_;
  Point vector, delta;
  bool held_ = false;
  Job rebounding_;
};

inline Ref<ScrollWindow> makeScrollWindow(Parent parent, Ref<Node> content, Ref<Node> touchArea,
                                          const ScrollWindow::Options& options) {
  return parent->add<ScrollWindow>(std::move(content), std::move(touchArea), options);
}

}  // namespace tulvex
