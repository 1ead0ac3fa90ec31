/*
 * Gathers drawing, animation, sound, capture, date and geometry helpers that do not depend on one
 * another. The drawing helpers build pictures or shapes in groups, and the animation helpers take
 * the node's present scale as their base. What must happen later hangs on a node as a timer or a
 * frame job.
 */
#include "legacy/older_toolkit.h"

#include <cmath>
#include <ctime>
#include <numbers>

#include "app/app.h"
#include "platform/screen.h"
#include "ui/toolkit.h"

namespace tulvex::legacy {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

}  // namespace

// The order matters: the two edges lie half a unit up-left and down-right, and the text itself is
// drawn last to cover their middle. The outline is taken off first, for all three copies.
Ref<Group> drawEmbossedText(Parent parent, std::string_view text, TextStyle style, Color highlight, Color shadow) {
  auto group = parent->addGroup();
  style.outline = Outline::None;
  drawText(group, text, style).at(-0.5, -0.5)->fill = highlight;
  drawText(group, text, style).at(0.5, 0.5)->fill = shadow;
  drawText(group, text, style);
  return group;
}

// Each digit is placed one pitch after the last, starting a pitch beyond x. For "12" at x 100 with
// factor 1 the digits stand at 119 and 138 when left-aligned, 90.5 and 109.5 when centred, and 81
// and 100 when right-aligned. Without keep the group is emptied even if the pictures go to the
// target.
double drawNum(std::string_view text, Parent group, double x, double y, const NumberStyle& style) {
  if (!style.keep) group->clear();
  const double pitch = 19 * style.xFactor, span = pitch * static_cast<double>(text.size());
  if (style.align != Align::Left) x -= style.align == Align::Right ? span : (span + pitch) / 2;
  for (const char c : text) {
    x += pitch;
    setImage(style.target ? style.target : group, "image/font/" + style.prefix + c + ".png")
        .at(x, y)
        .scaled(style.xFactor / 2, style.yFactor / 2);
  }
  return x;
}

Ref<Group> makePieChart(Parent parent, double angle, double radius, Color color, double step) {
  auto chart = parent->addGroup();
  // Brings other angles into one turn, so 450 becomes 90 and -90 becomes 270. Exactly 360 is
  // spared, as it would turn into 0 and the full circle would vanish.
  if (angle != 360) angle -= 360 * std::floor(angle / 360);
  if (angle == 0 || angle == 360) {
    newCircle(chart, 0, 0, radius, angle == 0 ? Color{0, 0, 0, 0} : color);
    return chart;
  }
  auto sector = chart->add<Shape>(Shape::Form::Polygon);
  const auto rim = [radius](double at) {
    return Point{radius * std::sin(at * kDegree), -radius * std::cos(at * kDegree)};
  };
  sector->fill = color;
  sector->points = {{0, 0}};
  // The rim is a chain of short edges. At 90 degrees with step 40 the points lie at 0, 40 and 80,
  // and the line below adds 90 so that the sector ends exactly. A step of 0 or less would never
  // reach the angle, so 1 is used.
  for (double at = 0; at<angle; at += step> 0 ? step : 1) sector->points.push_back(rim(at));
  sector->points.push_back(rim(angle));
  return chart;
}

void breathing(const Ref<Node>& node, double ms, double factor) {
  repeatMotionB(node, {.time = ms, .xScale = node->xScale * factor, .yScale = node->yScale * factor});
}

Job breathingB(const Ref<Node>& node, double ms, double factor, double alpha) {
  return roopMotion(node, ms, {{.xScale = node->xScale * factor, .yScale = node->yScale * factor, .alpha = alpha}});
}

// The starting values are appended as the last state, so one given state makes a change back and
// forth. The first state is applied after the first interval, not at once. A property that a state
// leaves out keeps its value from the state before.
Job roopMotion(const Ref<Node>& node, double ms, std::vector<Tween> states) {
  Tween& start = states.emplace_back();
  for (const auto& [value, property] : kTweenedProperties) start.*value = (*node).*property;
  return node->every(ms, [node, states = std::move(states), index = size_t{0}]() mutable {
    const Tween& state = states[index++ % states.size()];
    for (const auto& [value, property] : kTweenedProperties) {
      if (state.*value) (*node).*property = *(state.*value);
    }
  });
}

// An empty group serves only to carry the frame job and is removed once the sound ends. Channel 0
// stands for none, and then onComplete is not called.
bool isFinishWait(App& app, int channel, Action onComplete) {
  if (!channel) return false;
  auto finishCheck = app.stage.root->addGroup();
  finishCheck->eachFrame([&app, channel, finishCheck, onComplete = std::move(onComplete)] {
    if (app.sound.isPlay(channel)) return;
    finishCheck->remove();
    if (onComplete) onComplete();
  });
  return true;
}

// The tests run from left to right, so no picture is taken without a node, a capture function and
// a path.
bool screenshot(App& app, const Ref<Node>& node, const std::string& fileName) {
  const std::string path = app.files.documentPath(fileName);
  return node && app.platform.capture && !path.empty() && savePicture(app.platform.capture(*node), path);
}

// tm counts years from 1900 and months from 0. mktime carries overflow onward, so January 32
// becomes February 1.
int64_t mkTime(int64_t now, const LocalTime& time) {
  const std::time_t today = now;
  std::tm date{};
  localtime_r(&today, &date);
  if (time.year) date.tm_year = *time.year - 1900;
  if (time.month) date.tm_mon = *time.month - 1;
  date.tm_mday = time.day.value_or(date.tm_mday);
  date.tm_hour = time.hour;
  date.tm_min = time.minute;
  date.tm_sec = time.second;
  // Lets mktime find out whether summer time applies on that date.
  date.tm_isdst = -1;
  return std::mktime(&date);
}

// From (0, 0) to (30, 40) the distance is 50. Speed 10 means ten steps of length 5, and speed -5
// gives that length directly; both yield a step of (3, 4). The angle is returned in degrees.
Course getAngle(Point from, Point to, double speed) {
  const double distance = std::hypot(to.x - from.x, to.y - from.y), angle = std::atan2(to.y - from.y, to.x - from.x);
  const double step = speed > 0 ? distance / speed : -speed;
  return {distance, angle / kDegree, step * std::cos(angle), step * std::sin(angle)};
}

}  // namespace tulvex::legacy
