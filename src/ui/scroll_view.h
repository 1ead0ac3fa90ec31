#pragma once

#include "platform/drawables.h"

namespace tulvex {

struct ScrollBar {
  double x = 0, y = 0;  ///< Of its top-left corner, from that of the visible area.
  Color color{85, 85, 85, 255};
  double width = 2.5;
};

struct ScrollOptions {
  Box control;        ///< The area that takes the drag, usually `Box::around(center, size)`.
  double height = 0;  ///< How far the content can move up.
  std::optional<ScrollBar> scroll;
  std::optional<Box> clip = control;  ///< What shows of the content.
};

/// A masked list that drags with a rubber band, coasts and snaps back. Draw the rows into `content`, in the parent's
/// coordinates; taps pass through to them.
class ScrollView : public Group {
 public:
  ScrollView(Group& parent, const ScrollOptions& options);

  Ref<Group> content;
  /// Called once if the present touch ends where it began; a move clears it.
  Action activeButton;

  /// The content has grown or shrunk. The bar keeps the size it had.
  void setViewHeight(double height);
  /// Scrolls the content up by y.
  void setYpos(double y, double ms = 400);
  double getYpos() const { return -content->y; }

 private:
  void touched(const Touch& touch);
  void drag(double travel);
  void coast();
  void snapBack();
  void placeBar();

  double limit_;
  double dragStart_ = 0, previousY_ = 0;
  Job motion_;
  Ref<Shape> pad_, bar_;
  double barRest_ = 0, barRate_ = 0;
};

}  // namespace tulvex
