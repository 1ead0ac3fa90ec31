#pragma once

#include "ui/texts.h"

namespace tulvex {
class App;
}

namespace tulvex::legacy {

/// A text with a light edge above and a dark one below.
Ref<Group> drawEmbossedText(Parent parent, std::string_view text, TextStyle style = {}, Color highlight = kWhite,
                            Color shadow = {76.5, 76.5, 76.5, 255});

struct NumberStyle {
  std::string prefix;
  Align align = Align::Center;
  double xFactor = 1, yFactor = 1;
  bool keep = false;  ///< Leaves what the group already holds.
  Ref<Group> target;  ///< Takes the pictures in place of the group.
};

/// Digit pictures from left to right; gives the x of the last.
double drawNum(std::string_view text, Parent group, double x, double y, const NumberStyle& style = {});
/// A sector of that many degrees, clockwise from the top, with its apex at the group's origin.
Ref<Group> makePieChart(Parent parent, double angle, double radius, Color color = kBlack, double step = 1);

/// Swells and shrinks until the node's tweens are cancelled.
void breathing(const Ref<Node>& node, double ms = 1000, double factor = 1.05);
/// Jumps between the two sizes and alphas until the job is cancelled.
Job breathingB(const Ref<Node>& node, double ms = 1000, double factor = 1.05, double alpha = 1);
/// Applies the properties of each state in turn, then those it started with, and again.
Job roopMotion(const Ref<Node>& node, double ms, std::vector<Tween> states);

/// Calls back on the first frame on which the channel no longer plays. False for no channel.
bool isFinishWait(App& app, int channel, Action onComplete);
/// Saves a picture of the node among the documents.
bool screenshot(App& app, const Ref<Node>& node, const std::string& fileName = "screenshot.jpg");

/// A local date and time; what is left out of the date is today's.
struct LocalTime {
  std::optional<int> year, month, day;
  int hour = 0, minute = 0, second = 0;
};

int64_t mkTime(int64_t now, const LocalTime& time);

struct Course {
  double distance, angle, stepX, stepY;
};

/// A positive speed is the number of steps; any other, negated, the length of one.
Course getAngle(Point from, Point to, double speed);

}  // namespace tulvex::legacy
