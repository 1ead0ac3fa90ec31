/*
 * Builds a chapter's map from pictures laid side by side, with its points, item thumbnails, arrows
 * and the walking figure on top, all inside one group that slides sideways. The constructor
 * computes the drag limit and fills the table of spots, which the later calls for opening a point,
 * adding an arrow or walking look up by point number. Dragging and centring both go through the
 * same clamped shift, so neither can move the land past its ends. Taps on open points are handed
 * to the callback given at construction.
 */
#include "scenes/mode_map/strip.h"

#include <algorithm>
#include <cmath>

#include "menus/screen_parts.h"
#include "menus/thumbnails.h"

namespace tulvex::campaign {
namespace {

constexpr double scl_inertia = 0.9, kSlowest = 0.2;
constexpr double kMargin = 60;  // How far past the last point the strip can be dragged.

}  // namespace

void drawFinger(Parent parent, Point at) {
  repeatMotionB(setImageOfWidth(parent, "image/ui/map/finger.png", 35).at(at),
                {.time = 700, .x = at.x + 5, .y = at.y + 10});
}

Strip::Strip(Group& parent, App& app, const api::ChapterMap& map, std::optional<Point> target, OnPoint onPoint)
    : Group(parent), app_(app), onPoint_(std::move(onPoint)), land_(addGroup()) {
  // `width` adds up the pictures and `max_open_x` finds the rightmost point. The drag limit
  // follows from both: on a screen 320 wide, with pictures 960 wide and the last point at 500, it
  // is 320 - 560 = -240. If everything fits on the screen it is 0 and the strip stays put.
  double width = 0, max_open_x = 0;
  for (const std::string& picture : map.pictures) {
    setImage(land_, "image/document/map/" + picture + ".png", width + kScreenCenter.x, kScreenCenter.y);
    width += kScreenWidth;
  }
  // Creation order is stacking order, and the layers must exist before the first point is drawn
  // into them.
  for (Ref<Group>* layer : {&points_, &thumbnails_, &farArrows_, &figureLayer_, &nearArrows_, &badges_})
    *layer = land_->addGroup();
  for (const api::MapPoint& point : map.points) {
    drawPoint(point);
    max_open_x = std::max(max_open_x, point.position.x);
  }
  // Closed points are drawn too, so opening one later cannot move this limit.
  scl_disable_x_down = std::min(kScreenWidth - std::min(max_open_x + kMargin, width), 0.0);

  // The figure comes before the arrows, which compare their height with it, and after the drag
  // limit, which centring needs. The target is drawn later still, so its centring wins over the
  // figure's.
  if (map.orePos && spots_.contains(*map.orePos)) drawFigure(spots_[*map.orePos].point.position);
  if (std::ranges::any_of(map.points, [&](const api::MapPoint& point) { return point.position == target; }))
    drawTarget(*target);
  for (const int no : map.nextPos) addArrow(no);

  dragArea_ = newRect(this, 0, 55, kScreenWidth, 390, kInvisible);
  dragSideways(
      *dragArea_, {.friction = scl_inertia, .slowest = kSlowest}, [this](double by) { shift(by); },
      [this] { return tutoSclFlag; });
}

void Strip::drawPoint(const api::MapPoint& point) {
  const Point at = point.position;
  const bool played = point.flag != 0 && !point.hasList && point.open;
  const auto picture = setImage(points_, fmt::format("image/document/map/{}{}.png", point.img, played ? "_p" : ""),
                                at.x, at.y, point.hasList ? 0.6 : 0.48);
  // Stored before `openPoint`, which looks the spot up by number.
  spots_[point.no] = {point, picture};
  // Flag -1 leaves the picture in colour but without a tap area. Other points are either opened or
  // greyed out.
  if (point.flag != -1) point.open ? openPoint(point.no) : void(picture->effect = Effect::grayscale());

  // Centres the slots on the point: three entries stand at -25, 0 and +25. An empty entry draws
  // nothing but keeps its space.
  double slotX = at.x - 12.5 * (static_cast<double>(point.info.size()) - 1);
  for (const std::optional<int>& item : point.info) {
    if (item) makeItemThum(thumbnails_, app_, *item).at(slotX, at.y - 30).scaled(0.5);
    slotX += 25;
  }
  if (point.unplayed == 0) return;
  newCircle(badges_, at.x, at.y + 35, 7, {255, 0, 0});
  drawText(badges_, std::to_string(point.unplayed), {.size = 10}).at(at.x, at.y + 35);
}

// Can be called again for the same point: the earlier tap area is deleted first, so a tap does not
// report the point twice.
void Strip::openPoint(int no) {
  if (!spots_.contains(no)) return;
  Spot& spot = spots_[no];
  spot.picture->effect = {};
  del(spot.tapArea);
  spot.tapArea = newCircle(points_, spot.point.position.x, spot.point.position.y + 15, 20, kInvisible);
  onClick(app_.ui, spot.tapArea, [this, point = spot.point] { onPoint_(point); });
}

void Strip::addArrow(int no) {
  if (!spots_.contains(no) || spots_[no].arrow) return;
  const Point at{spots_[no].point.position.x, spots_[no].point.position.y - 60};
  // An arrow well above the figure goes behind it. With the figure at y 190, a point at 180 has
  // its arrow at 120 and counts as far, since 190 > 170; a point at 200 has it at 140 and stays in
  // front.
  const bool far = figure_ && figure_->y > at.y + 50;
  spots_[no].arrow = setImage(far ? farArrows_ : nearArrows_, "image/ui/map/arrow.png", at.x, at.y);
  repeatMotionB(spots_[no].arrow, {.time = 500, .y = at.y - 10, .alpha = 0.1});
}

void Strip::drawFigure(Point at) {
  figure_ = newAnim(figureLayer_, numberedPictures("image/ui/map/me", 0, 3)).at(at.x, at.y - 10);
  // Brings the figure to a width of 50; the lower bound of 1 avoids dividing by zero when the
  // picture has no width.
  figure_.scaled(50 / std::max(figure_->width(), 1.0));
  figure_->fps = 8;
  figure_->transSimpleAnimationFunc();
  centreOn(at.x);
}

void Strip::drawTarget(Point at) {
  const auto ring = setImageOfWidth(land_, "image/ui/map/ring.png", 40).at(at);
  repeatMotionB(ring, {.time = 700, .scale = ring->xScale + 0.05, .alpha = 0.8});
  drawFinger(land_, {at.x + 20, at.y + 30});
  centreOn(at.x);
}

// Without a figure, or with an unknown point, nothing moves and `onArrival` is not run, so the
// caller must act on the false result.
bool Strip::walk(int from, int to, Action onArrival) {
  if (!figure_ || !spots_.contains(from) || !spots_.contains(to)) return false;
  const Point start = spots_[from].point.position, end = spots_[to].point.position;
  // The absolute value drops the direction of an earlier walk before the new one is applied;
  // walking right gives a positive scale, anything else a negative one.
  figure_->xScale = std::abs(figure_->xScale) * (start.x < end.x ? 1 : -1);
  figureLayer_->toFront();  // over the points, arrows and marks that it walks past
  figure_.at(start.x, start.y - 10)
      ->to({.time = 1000, .x = end.x, .y = end.y - 10, .onComplete = std::move(onArrival)});
  return true;
}

// With the centre at 160 and a point at 400, the land moves to -240, or as near to it as the
// limits allow.
void Strip::centreOn(double pointX) { shift(kScreenCenter.x - pointX - land_->x); }

void Strip::shift(double by) { land_->x = std::clamp(land_->x + by, scl_disable_x_down, 0.0); }

}  // namespace tulvex::campaign
