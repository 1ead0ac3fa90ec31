/*
 * Builds and refreshes a row of unit portraits with gauges and a mark for a ready special. The
 * calls go in order: clear, add for each unit, then build, which places the faces and ends with a
 * first update. From then on update copies the state of the units into the nodes that build stored
 * in faces_. The entries hold plain pointers, so the units must outlive their places in the row.
 */
#include "battle/view/face_row.h"

#include "battle/battle.h"
#include "ui/motions.h"
#include "ui/pictures.h"

namespace tulvex::battle {
namespace {

const std::string kFolder = "image/document/battle/";
const std::string kReadyMark = kFolder + "skill_max.png";
constexpr double kFaceY = 430, kHpY = 465, kEnergyY = 475, kPitch = 64, kFaceWidth = 60;
constexpr double kUiScale = 0.5, kMarkScale = kUiScale * 1.125;
constexpr int kSparkles = 20;

Ref<Node> makeBar(Parent layer, const std::string& picture, double x, double y) {
  setImage(layer, kFolder + "gauge_frame.png", x, y);
  const Ref<Image> bar = setImage(layer, kFolder + picture, x, y);
  // The bar is anchored at its left end, so a change of xScale in fill shortens it from the right.
  return bar.leftAt(x - bar->width() * kUiScale / 2, y);
}

void fill(const Ref<Node>& bar, double value, double max) {
  // The scale is rounded down to hundredths: 37 of 100 gives 0.5 * 0.37 * 100 = 18.5, so 0.18. A
  // value above max is held at full length, and an empty gauge keeps 0.001 so that the scale does
  // not reach zero.
  bar->xScale = std::max(std::floor(kUiScale * std::min(value / max, 1.0) * 100) * 0.01, 0.001);
}

}  // namespace

void FaceRow::clear() {
  faces_.clear();
  battle_.layers.faceGroup->clear();
}

void FaceRow::add(Unit& unit) {
  // Comparing the two booleans picks the side: with iconPlayer set the players match, without it
  // the enemies do.
  if ((unit.type == Side::Player) == battle_.setup.iconPlayer && !unit.isGuest()) faces_.push_back({&unit});
}

void FaceRow::build() {
  const Ref<Group>& layer = battle_.layers.faceGroup;
  // Starts one pitch left of the first face, since the loop adds the pitch before it uses x. Three
  // faces start at -128 from the centre and land at -64, 0 and 64.
  double x = kCentreX - kPitch * static_cast<double>(faces_.size() + 1) / 2;
  for (Face& face : faces_) {
    face.x = x += kPitch;
    setImage(layer, kFolder + "character_frame.png", x, kFaceY, kUiScale * 1.05);
  }
  for (Face& face : faces_) {
    makeFaceIcon(face);
    face.HPgaugeBottom = makeBar(layer, "gauge_hp.png", face.x, kHpY);
    face.ENgaugeBottom = makeBar(layer, "gauge_skill.png", face.x, kEnergyY);
  }
  // A separate pass adds the marks after all faces and gauges, so they lie on top.
  for (Face& face : faces_) {
    face.iconFlash = layer->addGroup().at(face.x, kFaceY).scaled(kMarkScale);
    // The flashing is put on the image inside the group, which leaves the group's alpha free for
    // update to switch the mark on and off.
    flashing(setImage(face.iconFlash, kReadyMark));
  }
  update();
}

void FaceRow::makeFaceIcon(Face& face) {
  const Ref<Group> icon = battle_.layers.faceGroup->addGroup();
  tell(battle_.services.heroThumbnail, icon, std::cref(*face.unit));
  // The thumbnail has to be drawn before its width is read. The lower limit of 1 avoids a division
  // by zero when nothing was drawn.
  face.icon = icon.at(face.x, kFaceY).scaled(kFaceWidth / std::max(icon->width(), 1.0));
  icon->onTouch([this, unit = face.unit](const Touch& touch) {
    if (touch.phase == TouchPhase::Ended && !battle_.setup.autoLock && unit->specialFlag) {
      tell(battle_.events.onFaceTap);
      battle_.specials.activeSkillFunc(*unit);
    }
    return true;
  });
}

void FaceRow::update() {
  for (const Face& face : faces_) {
    const Unit& unit = *face.unit;
    fill(face.HPgaugeBottom, unit.hp, unit.maxhp);
    fill(face.ENgaugeBottom, unit.energy, unit.maxenergy);
    // The face dims by hit points, while the mark also needs aliveFlag. A hero stopped by
    // stopHeroesSoon with hit points left keeps a bright face but loses its mark.
    face.icon->alpha = unit.hp > 0 ? 1 : 0.35;
    face.iconFlash->alpha = unit.aliveFlag && unit.specialFlag ? 1 : 0;
  }
}

void FaceRow::announce(const Unit& unit) {
  const auto at = positionOf(unit);
  if (!at || !unit.aliveFlag) return;
  battle_.sounds.se("common/enmax");
  for (int i = 1; i <= kSparkles; ++i) {
    // All sparkles start on one spot, and their times run from 30 to 600, so they draw apart into
    // a trail as they rise.
    tweenAway(setImage(battle_.layers.faceGroup, kReadyMark, at->x, kFaceY, kMarkScale),
              {.time = 30.0 * i, .y = kFaceY - 50, .alpha = 0, .ease = Ease::InQuint});
  }
}

std::optional<Point> FaceRow::positionOf(const Unit& unit) const {
  const auto found = std::ranges::find(faces_, &unit, &Face::unit);
  if (found == faces_.end()) return {};
  return Point{found->x, kFaceY - kFaceRowOffset};
}

std::vector<const Unit*> FaceRow::units() const {
  std::vector<const Unit*> units;
  for (const Face& face : faces_) units.push_back(face.unit);
  return units;
}

}  // namespace tulvex::battle
