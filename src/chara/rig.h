#pragma once

#include <vector>

#include "chara/part.h"

namespace tulvex::chara {

/// A character's cut-out puppet on the display. It takes the pose of any frame of a motion, and keeps no time.
class CharaRig : public Group {
 public:
  CharaRig(Group& parent, const RigData& data);

  /// By part number: 0 is the base, which carries all the others.
  Node& joint(size_t number) const { return number == 0 ? *base_ : static_cast<Group&>(part(number)); }
  Part& part(size_t number) const { return *parts_[number - 1]; }
  /// The parts' pictures, for tinting the whole figure. A tint stays when a part changes its picture.
  const std::vector<Ref<Image>>& imgList() const { return imgList_; }

  void pose(const MotionData& motion, int frame);
  /// Takes on a motion's first key except for its rotations, and starts no flip-book.
  void prepare(const Key* first);

 private:
  void poseAtKey(const Key& key);
  void poseBetween(const Key& from, const Key& to, int frame);
  double restValue(size_t number, Property property) const;

  Ref<Group> base_;
  std::vector<Ref<Part>> parts_;
  std::vector<Ref<Image>> imgList_;
  std::vector<Point> restPlaces_;  ///< By part number.
};

}  // namespace tulvex::chara
