#pragma once

#include <string>

#include "platform/drawables.h"

namespace tulvex {

/// A bar that grows from its left edge, centred on the group's origin.
class Gauge : public Group {
 public:
  Gauge(Group& parent, double width) : Group(parent), width_(width) {}

  Ref<Drawable> bar;

  /// Shows value ÷ max of the width, also beyond the full one. A maximum of 0 leaves it empty.
  void updateGauge(double value, double max);

 private:
  double width_;
};

/// A plain gauge of two rectangles. It starts full.
Ref<Gauge> makeGauge(Parent parent, double width, double height, Color background, Color bar);
/// A framed gauge from the pictures of "image/ui/" + skin. It starts full.
Ref<Gauge> makeImgGauge(Parent parent, double width, double height, const std::string& skin = "gauge");

}  // namespace tulvex
