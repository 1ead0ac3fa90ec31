/*
 * Paints the frames and marks that go with thumbnails: hero frames by grade, item frames by rank,
 * attribute marks, and the soul and avatar pictures. The recipe loops over the numbers, which
 * become part of the file names and are passed on to choose a colour. One loop serves both item
 * ranks and attributes, because both run from 1 to 6.
 */
#include <fmt/core.h>

#include "kit/look.h"
#include "kit/recipe.h"

namespace tulvex::art {
namespace {

constexpr int kFrameSize = 256;
constexpr int kHighestGrade = 16;

/// Studs along the top count the steps taken within a grade's colour.
void heroFrame(Canvas& c, int grade) {
  const Color color = gradeColor(grade);
  frame(c, c.box(), color, 17, 16);
  // Subtracts the first grade of the colour, 1, 2, 4, 7 or 12: grade 6 gives 2 studs, 11 and 16
  // give 4, and 12 none. These limits have to agree with gradeColor.
  const int steps = grade - (grade >= 12 ? 12 : grade >= 7 ? 7 : grade >= 4 ? 4 : grade >= 2 ? 2 : 1);
  for (int i = 0; i < steps; ++i) {
    // Centres the row on x 150: four studs stand at 111, 137, 163 and 189.
    c.shape(star({150 + 26.0 * (i - (steps - 1) / 2.0), 15}, 14, 9, 4), shaded(color.lighter(0.6)), kInk, 3);
  }
}

/// Drawn mirrored over the whole thumbnail, so the mark ends up at the top right.
void attributeMark(Canvas& c, int attribute) {
  constexpr const char* kSigns[] = {"火", "水", "風", "土", "光", "闇"};
  // Moves the origin to 19, 19 and flips x, so the button fills the top left 38 pixels with its
  // sign reversed; the mirrored drawing turns it the right way round.
  c.transformed({{19, 19}, 0, -1, 1},
                [&] { roundButton(c, boxAround({}, 38, 38), attributeColor(attribute), kSigns[attribute - 1]); });
}

void avatarFrame(Canvas& c, Color ground, Color rim) {
  c.fill(roundRect(c.box().inset(3), 14), radial(ground.lighter(0.4), ground.darker(0.3)));
  frame(c, c.box(), rim, 6, 12);
}

const Recipe kThumbnailFrames([](Studio& studio) {
  for (int grade = 1; grade <= kHighestGrade; ++grade) {
    studio.picture(fmt::format("image/ui/frame/hero/rank_{}.png", grade), kFrameSize, kFrameSize,
                   [&](Canvas& c) { heroFrame(c, grade); });
  }
  for (int number = 1; number <= 6; ++number) {
    studio.picture(fmt::format("image/ui/frame/item/rank_{}.png", number), kFrameSize, kFrameSize,
                   [&](Canvas& c) { frame(c, c.box(), rankColor(number), 16, 16); });
    studio.picture(fmt::format("image/ui/frame/hero/type_{}.png", number), 128, 128,
                   [&](Canvas& c) { attributeMark(c, number); });
  }
  studio.picture("image/ui/frame/soul/back.png", 128, 128,
                 [](Canvas& c) { c.fill(circle(c.center(), 60), radial(kPurple.darker(0.2), kNight)); });
  // 64 is half the picture's width, which rounds the frame into a ring around the disc of
  // back.png.
  studio.picture("image/ui/frame/soul/frame.png", 128, 128, [](Canvas& c) { frame(c, c.box(), kGold, 6, 64); });
  studio.picture("image/ui/mystatus/icon.png", 110, 110, [](Canvas& c) { avatarFrame(c, kBlue, kSilver); });
  studio.picture("image/ui/mystatus/icon_vip.png", 110, 110, [](Canvas& c) { avatarFrame(c, kRed, kGold); });
});

}  // namespace
}  // namespace tulvex::art
