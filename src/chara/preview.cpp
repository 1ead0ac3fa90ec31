/*
 * Keeps a figure and its effects in one group that a per-frame callback advances, while taps on an
 * unseen circle step through a fixed cycle of motions.
 */
#include "chara/preview.h"

namespace tulvex::chara {
namespace {

constexpr std::array kTapCycle{Motion::Idle,   Motion::Walk,   Motion::Attack,
                               Motion::Skill1, Motion::Skill2, Motion::ASkill};
constexpr double kTapRadius = 40;
constexpr double kTapHeight = 25;

}  // namespace

Preview::Preview(Group& parent, const CharaData& hero, Point feet, double scale)
    : Group(parent), mainGroup_(addGroup()), avatar_(mainGroup_->add<Figure>(hero).at(feet).scaled(scale)) {
  avatar_->addShadow();
  avatar_->changeMotion(Motion::Idle);
  newCircle(this, feet.x, feet.y - kTapHeight, kTapRadius, kInvisible)->onTap([this] {
    // Index 0 is the Idle that already plays, so the first tap gives Walk; after ASkill, 5 + 1
    // wraps to 0.
    motionIndex_ = (motionIndex_ + 1) % kTapCycle.size();
    play(kTapCycle[motionIndex_]);
  });
  eachFrame([this] { mainLoopFunc(*mainGroup_); });
}

void Preview::play(Motion name) {
  avatar_->changeMotion(name);
  avatar_->removeSkillEffect();
  avatar_->skillEditView(mainGroup_, name, {.at = {avatar_->x, avatar_->y}});
}

}  // namespace tulvex::chara
