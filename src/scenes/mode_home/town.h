#pragma once

#include "platform/node.h"

namespace tulvex::home {

/// The town's layers, which drag sideways with inertia and parallax.
class Town : public Group {
 public:
  Town(Group& parent, double scroll);

  Ref<Group> farGroup = addGroup();
  Ref<Group> lakeGroup = addGroup();
  Ref<Group> starGroup = addGroup();
  Ref<Group> bgGroup = addGroup();  ///< Its x is the scroll position.
  Ref<Group> iconGroup = addGroup();
  bool tutoSclFlag = false;  ///< A hint points at a facility, so the town cannot be dragged.

  /// Called once a frame.
  void coast();

 private:
  void drag(const Touch& touch);
  void placeLayers();

  Point touchStart_;
  double lastTouchX_ = 0;
  double velocity_ = 0;  ///< Points a frame.
};

}  // namespace tulvex::home
