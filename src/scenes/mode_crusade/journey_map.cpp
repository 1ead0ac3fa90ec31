/*
 * Draws the journey on a map several screens wide and keeps its sideways movement within limits.
 * Each `drawCrusadeMap` rebuilds the whole map group, while the touch area stays in place and
 * passes drags on to `moveTo`. The fog narrows how far the map can be moved, so it has to be drawn
 * before the map is placed.
 */
#include "scenes/mode_crusade/journey_map.h"

#include <algorithm>
#include <cmath>

#include "ui/toolkit.h"

namespace tulvex::crusade {
namespace {

constexpr int kPanels = 3;
constexpr double kMapWidth = kPanels * kScreenWidth;
constexpr double kFogMargin = 50, kFogReach = 256;
constexpr double kDragShare = 0.75, kFriction = 0.9, kLeastSpeed = 0.2;

}  // namespace

JourneyMap::JourneyMap(Group& parent, Ui& ui, OnStep onStep)
    : Group(parent),
      ui_(ui),
      onStep_(std::move(onStep)),
      mapGroup(addGroup()),
      touchArea_(newRect(this, 10, 70, 300, 320, kInvisible)) {
  dragSideways(*touchArea_, {.share = kDragShare, .friction = kFriction, .slowest = kLeastSpeed},
               [this](double by) { moveTo(mapGroup->x + by); });
}

void JourneyMap::drawCrusadeMap(const api::CrusadeCheck& journey) {
  mapGroup->clear();
  for (int i = 0; i < kPanels; ++i) {
    setImage(mapGroup, fmt::format("image/ui/crusade/c1-{}.png", i + 1), 160 + i * kScreenWidth, 200);
  }
  for (const auto& [step, point] : journey.map) drawStep(point, step, journey.no);

  const auto current = journey.map.find(journey.no);
  const bool underway = current != journey.map.end();
  // The limit is the negative offset at which the right end of the map meets the screen's edge:
  // two screen widths for three panels. It is set afresh here because the fog of an earlier
  // drawing may have raised it.
  rightLimit_ = kScreenWidth - kMapWidth;
  if (journey.no != api::CrusadeCheck::kFinished) drawCrusadeFog(underway ? current->second.pos.x : 0);
  // A step one screen width right of the centre gives an offset of minus one width. Without a
  // current step the old offset is kept, but it still passes through the new limit.
  moveTo(underway ? kScreenCenter.x - current->second.pos.x : mapGroup->x);
}

void JourneyMap::drawStep(const api::CrusadePoint& point, int step, int current) {
  const auto picture = point.img == "chest"
                           ? setImage(mapGroup, "image/document/battle/chest70.png").scaled(0.45)
                           : setImage(mapGroup, "image/document/map/" + point.img + ".png").scaled(0.6);
  picture.at(point.pos.x, point.pos.y - 40);
  if (step > current) return;
  if (step == current) {
    flashing(picture);
  } else {
    picture->effect = Effect::grayscale();
  }
  // Beaten enemies can be looked at again, while chests left behind no longer react.
  if (step == current || point.isEnemy) onClick(ui_, picture, [this, point] { onStep_(point); });
}

void JourneyMap::drawCrusadeFog(double currentX) {
  const double left = currentX + kFogMargin;
  if (left >= kMapWidth - kFogReach) return;
  const auto fog = setImage(mapGroup, "image/document/map/blind.png").scaled(0.5).leftAt(left, kScreenCenter.y);
  // The view ends where the fog ends. The upper bound of 0 also keeps the range in `moveTo` valid,
  // since `std::clamp` needs its low end not to exceed its high end.
  rightLimit_ = std::clamp(kScreenWidth - fog->bounds().right(), rightLimit_, 0.0);
}

void JourneyMap::moveTo(double offset) { mapGroup->x = std::clamp(offset, rightLimit_, 0.0); }

}  // namespace tulvex::crusade
