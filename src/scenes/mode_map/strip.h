#pragma once

#include "api/campaign.h"
#include "ui/clip.h"

namespace tulvex::campaign {

/// A chapter's pictures and points, which the player drags sideways.
class Strip : public Group {
 public:
  using OnPoint = std::function<void(const api::MapPoint&)>;

  Strip(Group& parent, App& app, const api::ChapterMap& map, std::optional<Point> target, OnPoint onPoint);

  bool tutoSclFlag = false;  ///< No dragging while a hint points at the map.

  void slideToStart() { land_->to({.time = 1000, .x = 0}); }
  // These pass over a point that is not on the map.
  void openPoint(int no);
  void addArrow(int no);
  /// False when nobody can walk that way.
  bool walk(int from, int to, Action onArrival);

 private:
  struct Spot {
    api::MapPoint point;
    Ref<Image> picture, arrow;
    Ref<Shape> tapArea;
  };

  void drawPoint(const api::MapPoint& point);
  void drawFigure(Point at);
  void drawTarget(Point at);
  void centreOn(double pointX);
  void shift(double by);

  App& app_;
  OnPoint onPoint_;
  // From the bottom up, inside `land_`.
  Ref<Group> land_, points_, thumbnails_, farArrows_, figureLayer_, nearArrows_, badges_;
  std::map<int, Spot> spots_;
  Ref<Clip> figure_;
  Ref<Shape> dragArea_;
  double scl_disable_x_down = 0;
};

/// The finger that shows where to tap.
void drawFinger(Parent parent, Point at);

}  // namespace tulvex::campaign
