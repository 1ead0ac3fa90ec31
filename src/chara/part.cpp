/*
 * Draws one part of a figure: a group with an image that shows one of the part's numbered pictures
 * or flips through a range of them. select takes in a key's picture record, and partsAnim then
 * starts the cycle, in which each beat shows the next picture and arms the following beat.
 */
#include "chara/part.h"

#include <cmath>
#include <utility>

#include "platform/stage.h"

namespace tulvex::chara {

double& valueOf(Node& node, Property property) {
  constexpr std::array kMembers{&Node::x, &Node::y, &Node::rotation, &Node::xScale, &Node::yScale, &Node::alpha};
  return node.*kMembers[property];
}

void applyProperties(Node& node, const Properties& values) {
  for (int i = 0; i < kPropertyCount; ++i) {
    if (values[i]) valueOf(node, static_cast<Property>(i)) = *values[i];
  }
}

Part::Part(Group& parent, const PartData& data, const std::string& folder) : Group(parent), image(add<Image>(nullptr)) {
  const std::string stem = folder + "/" + data.name;
  // Numbers run from 0, and the first one missing ends the list, so pictures after a gap are not
  // loaded.
  while (auto picture = stage().pictures.find(numberedPicture(stem, static_cast<int>(mainimg_.size())))) {
    mainimg_.push_back(std::move(picture));
  }
  if (mainimg_.empty()) stage().pictures.substituted.insert(numberedPicture(stem, 0));
  image.at(data.centre).rotated(data.pictureRotation).scaled(data.pictureScale / motionSizeImgMaster);
  show(0);
}

void Part::select(const PictureRecord& record) {
  // Must come first, because selectPicture does nothing during a cycle. A record without a speed
  // stops the cycle as well.
  if (record.spd.value_or(0) == 0) partsAnimCancel();
  if (record.min) selectPicture(*record.min);
  if (record.spd) spd_ = *record.spd;
  if (record.max) max_ = record.max;
}

void Part::selectPicture(int number) {
  if (cycling()) return;
  m_index_ = number;
  show(number);
}

void Part::showRestPicture() {
  if (!cycling()) show(0);
}

void Part::partsAnim() {
  if (cycling() || mainimg_.empty() || !max_ || spd_ == 0 || m_index_ == *max_) return;
  cycle_ = Cycle{.tranMin = m_index_, .tranMax = *max_, .tranNow = m_index_, .tranSpd = spd_};
  show(m_index_);
  armBeat();
}

void Part::partsAnimCancel() {
  if (!cycling()) return;
  cycle_->tranObj.cancel();
  cycle_.reset();
  image->picture = nullptr;
}

void Part::playPartsAnim() {
  const int step = cycle_->tranMin > cycle_->tranMax ? -1 : 1;
  // After tranMax it starts over at tranMin, in either direction: 3 to 5 gives 3, 4, 5, 3, and 5
  // to 3 gives 5, 4, 3, 5.
  cycle_->tranNow = cycle_->tranNow == cycle_->tranMax ? cycle_->tranMin : cycle_->tranNow + step;
  show(cycle_->tranNow);
  armBeat();
}

void Part::armBeat() {
  cycle_->tranObj =
      to({.time = std::ceil(cycle_->tranSpd), .tag = kFlipBookTag, .onComplete = [this] { playPartsAnim(); }});
}

void Part::show(int number) {
  image->picture = number >= 0 && std::cmp_less(number, mainimg_.size()) ? mainimg_[number] : nullptr;
}

}  // namespace tulvex::chara
