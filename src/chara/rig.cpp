/*
 * Builds a tree of parts from the rig data and sets it to the pose of a given frame. A frame with
 * a key of its own takes that key's values and pictures; one between two keys is interpolated from
 * the pair around it. Part numbers run one ahead of the indexes into the layer data, because 0 is
 * the base.
 */
#include "chara/rig.h"

#include <algorithm>

namespace tulvex::chara {
namespace {

/// How far a scale drifts on its way to a key that only confirms its rest value.
constexpr double kScaleDrift = 0.0001;

}  // namespace

CharaRig::CharaRig(Group& parent, const RigData& data) : Group(parent), base_(addGroup()), restPlaces_(1) {
  for (const PartData& entry : data.layer) {
    // Joints share one coordinate space, so a child rests at its joint less its parent's: 30 under
    // a parent at 20 gives 10.
    const Point origin = entry.parent == 0 ? Point{} : data.layer[entry.parent - 1].joint;
    restPlaces_.push_back({entry.joint.x - origin.x, entry.joint.y - origin.y});
    parts_.push_back(base_->add<Part>(entry, data.path).at(restPlaces_.back()));
    imgList_.push_back(parts_.back()->image);
  }
  // A holder may have a higher number than its child, so nesting waits until all the parts exist.
  for (size_t number = 1; number <= parts_.size(); ++number) {
    const size_t holder = data.layer[number - 1].parent;
    if (holder == 0) continue;
    part(holder).insert(parts_[number - 1]);
    if (number < holder) part(number).toBack();
  }
}

void CharaRig::pose(const MotionData& motion, int frame) {
  // The binary search needs keys in ascending order of index. With keys at 1 and 10, frame 5 finds
  // 10, and the key before it is 1.
  const auto next = std::ranges::lower_bound(motion.keyframe, frame, {}, &Key::index);
  const bool pastEnd = next == motion.keyframe.end();
  if (!pastEnd && next->index == frame) return poseAtKey(*next);
  if (next == motion.keyframe.begin()) return;
  const Key& previous = *std::prev(next);
  if (previous.parts.empty()) return;
  // With no later pose to head for, the earlier one is held.
  if (pastEnd || next->parts.empty()) {
    for (size_t number = 0; number < previous.parts.size(); ++number)
      applyProperties(joint(number), previous.parts[number]);
  } else {
    poseBetween(previous, *next, frame);
  }
  for (const PictureRecord& record : previous.img) {
    if (record.min) part(record.part).selectPicture(*record.min);
  }
}

void CharaRig::prepare(const Key* first) {
  for (const Ref<Part>& each : parts_) each->showRestPicture();
  if (first == nullptr) return;
  for (const PictureRecord& record : first->img) part(record.part).select(record);
  for (size_t number = 0; number < first->parts.size(); ++number) {
    Properties values = first->parts[number];
    values[kRotation].reset();
    applyProperties(joint(number), values);
  }
}

void CharaRig::poseAtKey(const Key& key) {
  for (size_t number = 0; number < key.parts.size(); ++number) applyProperties(joint(number), key.parts[number]);
  for (const PictureRecord& record : key.img) {
    part(record.part).select(record);
    if (record.min && record.max && record.spd) part(record.part).partsAnim();
  }
}

void CharaRig::poseBetween(const Key& from, const Key& to, int frame) {
  const double elapsed = frame - from.index, span = to.index - from.index;
  for (size_t number = 0; number < from.parts.size(); ++number) {
    for (int i = 0; i < kPropertyCount; ++i) {
      const std::optional<double>&earlier = from.parts[number][i], &later = to.parts[number][i];
      if (!earlier && !later) continue;
      const auto property = static_cast<Property>(i);
      const double rest = restValue(number, property);
      const double start = earlier.value_or(rest);
      double way = later.value_or(rest) - start;
      if (!earlier && way == 0 && (property == kXScale || property == kYScale)) way = kScaleDrift;
      // The search in pose puts the frame strictly between the keys, so span is never 0. From 10
      // at key 4 to 20 at key 8, frame 5 gives 10 + 10 * 1 / 4 = 12.5.
      valueOf(joint(number), property) = start + way * elapsed / span;
    }
  }
}

double CharaRig::restValue(size_t number, Property property) const {
  if (property == kX) return restPlaces_[number].x;
  if (property == kY) return restPlaces_[number].y;
  return property == kRotation ? 0 : 1;
}

}  // namespace tulvex::chara
