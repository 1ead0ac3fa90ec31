#pragma once

#include <map>

#include "chara/chara_data.h"
#include "platform/node.h"

namespace tulvex::chara {

class EffectTrack;
class Figure;

/// Ticks of the host for each frame of a motion or an effect, at normal speed.
inline constexpr double stepsPerMotionFrame = 2;
/// Milliseconds that a tick counts as.
inline constexpr double masterAnimSpeed = 17;

/// Where an effect starts. It is a sibling of its figure, so it neither follows nor grows with it.
struct EffectPlacement {
  Point at;
  double xScale = 0.5;
  double yScale = 0.5;
};

/// The sprites that play beside a figure's action. It removes itself at the end of its timeline.
class SkillEffect : public Group {
 public:
  SkillEffect(Group& parent, const Timeline& timeline, Figure* caster);
  ~SkillEffect() override;

  /// Clear it to hold the effect still.
  bool motionPlayFlag = true;

  /// The figure that cast it, which may have left the display.
  const Ref<Group>& master() const { return master_; }
  /// One tick of the host. Frames pass unplayed until the master's motion is beyond its first frame.
  void step();

 private:
  void removed() override;
  int selectframe() const { return static_cast<int>(selectframeOr_); }
  void SkillPlayAnim(double pace);
  void SkillView(double pace);
  Ref<EffectTrack> SkillViewOne(const TrackState& state, double pace);
  bool keptAlive() const;

  const Timeline& timeline_;
  Ref<Group> master_;
  std::map<int, Ref<EffectTrack>> tracks_;
  double motionFrame_ = 0;
  double selectframeOr_ = 1;
};

}  // namespace tulvex::chara
