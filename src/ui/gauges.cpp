/*
 * Builds gauges from rectangles or pictures and shows a value by stretching the bar. Scaling works
 * about the bar's centre, so each update also shifts the bar to hold its left edge in place.
 */
#include "ui/gauges.h"

#include <algorithm>

#include "ui/pictures.h"

namespace tulvex {
namespace {

double pictureWidth(const Ref<Node>& node) { return std::max(node->width(), 1.0); }

}  // namespace

// At half of a width of 100, the bar is 50 wide and its x is (50 - 100) / 2 = -25, so it spans -50
// to 0. A share of zero or less hides it and keeps a tiny scale instead of zero.
void Gauge::updateGauge(double value, double max) {
  const double share = max > 0 ? value / max : 0;
  bar->alpha = share > 0 ? 1 : 0;
  bar->xScale = share > 0 ? share * width_ / pictureWidth(bar) : 0.001;
  bar->x = (bar->width() * bar->xScale - width_) / 2;
}

Ref<Gauge> makeGauge(Parent parent, double width, double height, Color background, Color bar) {
  auto gauge = parent->add<Gauge>(width);
  newRect(gauge, -width / 2, -height / 2, width, height, background);
  gauge->bar = newRect(gauge, -width / 2, -height / 2, width, height, bar);
  return gauge;
}

Ref<Gauge> makeImgGauge(Parent parent, double width, double height, const std::string& skin) {
  const std::string folder = "image/ui/" + skin + "/";
  auto gauge = parent->add<Gauge>(width);
  newRect(gauge, -width / 2, -height / 2, width, height, {20, 20, 20, 255});
  gauge->bar = setImage(gauge, folder + "gauge_bar.png").scaled(0.5);
  // Stretches the bar to the full width; its height stays at half scale.
  gauge->updateGauge(1, 1);
  for (const double side : {-1.0, 1.0}) {
    auto line = setImage(gauge, folder + "gauge_line.png", 0, side * height / 2);
    line->xScale = width / pictureWidth(line);
  }
  for (const double side : {-1.0, 1.0}) {
    auto cap = setImage(gauge, folder + "edge.png");
    const double scale = height / std::max(cap->height(), 1.0) * 1.75;
    // The negative scale mirrors the cap for the right end. Each cap stands 1.75 times the gauge's
    // height and overlaps the end by 1.5 points.
    cap.scaled(-side * scale, scale).at(side * (width / 2 + cap->width() * scale / 2 - 1.5), 0);
  }
  return gauge;
}

}  // namespace tulvex
