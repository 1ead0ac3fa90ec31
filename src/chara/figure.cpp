/*
 * Plays a character's motions frame by frame, tick by tick. changeMotion records the new motion,
 * and the next due step starts a blend or, without a usable first key, plays the first frame at
 * once. stepMorph turns the parts during the blend; both paths end in playFrame, which poses the
 * rig, sends the cues and handles the end of the motion. A cue or an end callback may change the
 * motion or remove the figure, hence the repeated tests of live() and nowAnim_.
 */
#include "chara/figure.h"

#include <algorithm>
#include <utility>

#include "ui/pictures.h"

namespace tulvex::chara {
namespace {

/// A new motion starts this many frames before its first, and its rotations blend over 40 ms.
constexpr int morphing = 4;
// With 2.4 ticks a blend has two turning ticks, and the third plays the frame.
constexpr double kMorphTicks = 2.4;

constexpr double kShadowAlpha = 0.8;
constexpr Point kShadowScale{0.4, 0.132};

// Null if the motion has no key on frame 1, in which case there is no pose to blend into.
const Key* firstKey(const MotionData& motion) {
  return motion.keyframe.front().index == 1 ? &motion.keyframe.front() : nullptr;
}

bool posesAnything(const Key& key) {
  return std::ranges::any_of(key.parts, [](const Properties& values) { return values != Properties{}; });
}

/// A shadow is whole up to a lift of 10 rig units and all but gone from 70.
double shadowStrength(double baseY) {
  // A base at y -40 gives 1 - (-30 / -60) = 0.5. The floor of 0.01 keeps the shadow's scale above
  // zero.
  const double strength = 1 - (baseY + 10) / -60;
  return strength <= 0 ? 0.01 : std::min(strength, 1.0);
}

}  // namespace

Figure::Figure(Group& parent, const CharaData& character, double size)
    : Group(parent), data(character), img(addGroup()), rig(img->add<CharaRig>(character.rig).scaled(0.5 * size)) {}

void Figure::addShadow(double size) {
  shadowSize_ = size;
  bottomShadow = setImage(this, "image/document/battle/bottom_shadow.png")
                     .withAlpha(kShadowAlpha)
                     .scaled(kShadowScale.x * size, kShadowScale.y * size);
  bottomShadow->toBack();
}

void Figure::changeMotion(Motion name, Action onEnd) {
  if (nowAnim_ == name) return;
  nowAnim_ = data.motions.contains(name) ? name : Motion::Idle;
  frame_ = -morphing;
  morphingIn_ = true;
  // Without a callback the motion falls back to idle when it ends.
  endFunc_ = onEnd ? std::move(onEnd) : [this] { changeMotion(Motion::Idle, [] {}); };
  motionPlayFlag = true;
}

void Figure::stepMorph() {
  // Takes the list away first: playFrame may run callbacks, and a morph is put back only while it
  // is unfinished.
  std::vector<Morph> running = std::exchange(morphs_, {});
  for (Morph& morph : running) {
    if (!live()) return;
    if (++morph.ticks > kMorphTicks) {
      playFrame(morph.motion, morph.endFunc);
    } else {
      turnParts(morph);
      morphs_.push_back(std::move(morph));
    }
  }
}

void Figure::turnParts(Morph& morph) {
  const Key& key = data.motion(morph.motion).keyframe.front();
  for (size_t number = 0; number < key.parts.size(); ++number) {
    double& angle = rig->joint(number).rotation;
    // Stored for each part, even one without a target, so that `start` keeps the numbering of the
    // parts.
    if (morph.ticks == 1) morph.start.push_back(angle);
    if (const auto target = key.parts[number][kRotation]) {
      // From 0 to 24 degrees the first tick gives 10 and the second 20; the pose of the played
      // frame does the rest.
      angle = morph.start[number] + (*target - morph.start[number]) / kMorphTicks * morph.ticks;
    }
  }
}

void Figure::step() {
  if (!live() || !motionPlayFlag || !nowAnim_) return;
  motionFrame_ += pace();
  // A high pace can make several frames due in one tick, and any of them may remove the figure.
  while (live() && motionFrame_ >= 1) {
    motionFrame_ -= stepsPerMotionFrame;
    if (morphingIn_) {
      playAnimFunc();
    } else {
      // Passes a copy, because the callback may call changeMotion, which overwrites endFunc_ while
      // it runs.
      playFrame(*nowAnim_, Action(endFunc_));
    }
  }
}

void Figure::playAnim(Motion name) {
  nowAnim_ = name;
  playFrame(name, {});
}

void Figure::playAnimFunc() {
  morphingIn_ = ++frame_ < 1;
  // frame_ starts at -4, so the first call reaches -3 and does the work. Later calls merely count
  // on, until the blend's playFrame sets the frame to 1.
  if (frame_ != 1 - morphing) return;
  const Key* first = firstKey(data.motion(*nowAnim_));
  rig->prepare(first);
  if (first != nullptr && posesAnything(*first)) {
    morphs_.push_back({.motion = *nowAnim_, .endFunc = endFunc_});
  } else {
    playFrame(*nowAnim_, Action(endFunc_));
  }
}

void Figure::playFrame(Motion name, const Action& endFunc) {
  const MotionData& motion = data.motion(name);
  // A negative blend count is treated as 0, so the first frame played is 1.
  const int played = frame_ = std::max(frame_, 0) + 1;
  morphingIn_ = false;
  rig->pose(motion, played);
  placeShadow();
  if (const auto cues = motion.action.find(played); cues != motion.action.end() && motionJudgFunc) {
    // A copy, so that the function stays whole if a cue replaces motionJudgFunc.
    const auto hear = motionJudgFunc;
    for (const int cue : cues->second) {
      if (live()) hear(name, cue);
    }
  }
  // Stops here if a cue has changed the motion, since the end would then be that of the wrong one.
  if (!live() || nowAnim_ != name || played < motion.length()) return;
  if (motion.loop == 1) {
    frame_ = 0;
  } else if (motion.loop == 0 && endFunc) {
    endFunc();
    // Cleared after the call, which also drops what a changeMotion inside the callback has set.
    endFunc_ = nullptr;
  }
}

void Figure::placeShadow() {
  if (!bottomShadow) return;
  const Node& base = rig->joint(0);
  const double strength = aliveFlag ? shadowStrength(base.y) : 1;
  // The shadow is a child of the figure and not of the rig, so the rig's scale and facing are
  // applied by hand.
  bottomShadow->x = base.x * rig->xScale * facing;
  bottomShadow.scaled(kShadowScale.x * shadowSize_ * strength, kShadowScale.y * shadowSize_ * strength);
  // Once aliveFlag is off the alpha is left alone, and another owner can fade the shadow.
  if (aliveFlag) bottomShadow->alpha = kShadowAlpha * strength;
}

std::vector<Ref<SkillEffect>> Figure::skillEditView(Parent layer, Motion name, const EffectPlacement& placement) {
  const auto listed = data.effectData.find(name);
  if (listed == data.effectData.end()) return {};
  std::vector<Ref<SkillEffect>> started;
  for (const Timeline& timeline : listed->second) started.push_back(skillEditViewObj(layer, timeline, placement));
  return started;
}

Ref<SkillEffect> Figure::skillEditViewObj(Parent layer, const Timeline& timeline, const EffectPlacement& placement) {
  const auto effect =
      layer->add<SkillEffect>(timeline, this).at(placement.at).scaled(placement.xScale, placement.yScale);
  setSkillEffectPointa(effect);
  return effect;
}

void Figure::setSkillEffectPointa(const Ref<SkillEffect>& effect) {
  forgetEndedEffects();
  bullet_.push_back(effect);
}

const std::vector<Ref<SkillEffect>>& Figure::bullet() {
  forgetEndedEffects();
  return bullet_;
}

void Figure::forgetEndedEffects() {
  // A reference turns empty when its effect is gone; the list is swept before it is read or
  // extended.
  std::erase_if(bullet_, [](const Ref<SkillEffect>& effect) { return !effect; });
}

void Figure::removeSkillEffect() {
  for (Ref<SkillEffect>& effect : bullet_) del(effect);
  bullet_.clear();
}

void mainLoopFunc(Group& mainGroup) {
  // Works on a snapshot, since a step can add or remove children. An effect started in this tick
  // gets its first step in the next.
  const std::vector<Ref<Node>> children = mainGroup.snapshot();
  for (const Ref<Node>& child : children) {
    if (auto* figure = dynamic_cast<Figure*>(&*child)) figure->stepMorph();
  }
  // Second pass, so that the blends of all figures in the layer have moved before a motion plays.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (auto* figure = dynamic_cast<Figure*>(&**child)) figure->step();
    if (auto* effect = dynamic_cast<SkillEffect*>(&**child)) effect->step();
  }
}

}  // namespace tulvex::chara
