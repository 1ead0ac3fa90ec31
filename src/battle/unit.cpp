/*
 * Builds a fighter from its record and keeps its figure, gauges, clones and skill effects in step
 * with it. Perform starts a motion on the figure; the figure reports back through motionJudgFunc,
 * which runs the script's cue, and calls onEnd when the motion is over. Buffs act through
 * getCharaParams, which works them out at each call, so no stat has to be restored when one ends.
 */
#include "battle/unit.h"

#include <fmt/core.h>

#include "battle/battle.h"
#include "battle/scripts/registry.h"
#include "platform/log.h"
#include "ui/motions.h"
#include "ui/pictures.h"

namespace tulvex::battle {
namespace {

constexpr double kSlowest = 0.5, kFastest = 1.5;
constexpr double kGaugeWidth = 50, kGaugeHeight = 3;
constexpr Color kHeroBar{96, 226, 0}, kEnemyBar{235, 45, 0}, kBarrierBar{50, 135, 255};
/// By Skill.
constexpr std::array kSkillMotions{Motion::Attack, Motion::ASkill, Motion::Skill1, Motion::Skill2};

/// Carries a unit's skill effects on the battle layer, just in front of it.
class FieldEffect : public FieldObject {
 public:
  FieldEffect(Group& layer, Unit& caster, Motion motion) : FieldObject(layer, ObjType::Effect) {
    master = &caster;
    moveTo(caster.position());
    // Mirrored with the way the caster looks, which turns with its target; the enemy's size enters the height only.
    effects_ =
        caster.figure->skillEditView(this, motion, {.xScale = 0.5 * caster.cd(), .yScale = 0.5 * caster.img->yScale});
  }

  [[nodiscard]] double depth() const override { return master->targetY() + 1; }
  void animate() override {
    for (const auto& effect : effects_) effect->step();
    if (empty()) remove();
  }

 private:
  void removed() override { effects_.clear(); }

  std::vector<Ref<chara::SkillEffect>> effects_;
};

double sizeFactor(const std::optional<std::string>& size) {
  // Only a missing size gives 1; one that is neither b nor h gives 0.85.
  return !size ? 1 : size == "b" ? 1.15 : size == "h" ? 1.5 : 0.85;
}

void motionJudgFunc(Battle& battle, Unit& unit, Motion motion, int step) {
  const auto found = std::ranges::find(kSkillMotions, motion);
  if (battle.mode != Mode::Fighting || found == kSkillMotions.end()) return;
  // The place in kSkillMotions is taken as the value of the Skill, so the two must keep the same
  // order.
  const auto skill = static_cast<Skill>(found - kSkillMotions.begin());
  // A shadow clone plays the original's motions through changeMotion. Without this line it would
  // run the cues of these two skills a second time.
  if (unit.clonType == ClonType::Shadow && (skill == Skill::Skill1 || skill == Skill::Skill2)) return;
  script::runCue(battle, unit, skill, step);
}

}  // namespace

Unit::Unit(Group& layer, Battle& battle, Side side, int indexInSide, const CharaParams& record)
    : FieldObject(layer, ObjType::Chara),
      CharaParams(record),
      type(side),
      index(indexInSide),
      figure(add<chara::Figure>(battle.services.characters.character(motionFile), kMotionSizeMaster)),
      img(figure->img),
      battle_(battle) {
  special = special && figure->data.hasActiveSkill;
  // The rest of the record still counts; only the special and the cycles are overridden.
  if (!script::findScripts(motionFile) || !figure->data.refusal.empty()) {
    logLine(fmt::format("character {} is unknown here: it fights plainly, with its attack alone", motionFile));
    plain_ = true;
    special = false;
    startCycle = loopCycle = {0};
  }
  moveTo({type == Side::Player ? -200.0 : 520.0, kGroundY});
  figure->addShadow(bigUnit ? 2 : 1);
  // A callback instead of a value, so that the figure can see buffs given later.
  figure->animSpeed = [this] { return getCharaParams(Stat::animSpeed); };
  figure->motionJudgFunc = [this](Motion motion, int step) { motionJudgFunc(battle_, *this, motion, step); };
  if (type == Side::Enemy) {
    // The negative x scale mirrors an enemy. It has to be set before addMark, which reads it for
    // the size of the mark.
    img.scaled(-sizeFactor(size), sizeFactor(size));
    addMark();
    if (battle.setup.tintEnemyHeroes && no >= kFirstHero && no < kFirstEnemy) {
      ownEffect_ = Effect::monotone(0.35, 0, 0.4, 0.5);
    }
  }
  defEff();
  const Ref<Group>& gauges = battle.layers.gaugeGroup;
  // The gauges hang on a layer of their own, not under the unit, so removed has to take them away.
  HPgauge =
      makeGauge(gauges, kGaugeWidth, kGaugeHeight, kBlack, type == Side::Player ? kHeroBar : kEnemyBar).withAlpha(0);
  BRgauge = makeGauge(gauges, kGaugeWidth, kGaugeHeight, kBlack, kBarrierBar).withAlpha(0);
}

void Unit::addMark() {
  const double scale = img->xScale * (bigUnit ? 2 : 1);
  // The group carries the flattening, to about a third of the width, and the picture inside it the
  // spin. The mark thus turns within an ellipse that keeps its shape.
  enemy_mark_ = addGroup().scaled(0.55 * scale, 0.1815 * scale).withAlpha(0.75);
  enemy_mark_->toBack();
  repeatMotion(setImage(enemy_mark_, "image/document/battle/enemy_mark.png"), {.time = 1000, .rotation = -360});
}

void Unit::removed() {
  HPgauge->remove();
  BRgauge->remove();
  bullet.clear();
}

double Unit::getCharaParams(Stat stat) const {
  double plus = 0, minus = 0;
  for (const AbnormalState& state : abn) {
    if (state.stat == stat && state.kind == StateKind::Buff) plus = state.power;
    if (state.stat == stat && state.kind == StateKind::Debuff) minus = state.power;
  }
  // A debuff's power is negative and so is added: 100 with a buff of 20 and a debuff of -30 gives
  // 90. An animSpeed of 1 with a buff of 0.8 is held at 1.5.
  const double value = (*this)[stat] + plus + minus;
  return stat == Stat::animSpeed ? std::clamp(value, kSlowest, kFastest) : value;
}

bool Unit::checkAbn(StateKind stateKind) const { return std::ranges::count(abn, stateKind, &AbnormalState::kind) > 0; }

AbnormalState* Unit::findState(StateKind stateKind, Stat stat) {
  // The pointer given back is good only until abn next grows or shrinks.
  const auto found =
      std::ranges::find_if(abn, [&](const auto& state) { return state.kind == stateKind && state.stat == stat; });
  return found == abn.end() ? nullptr : &*found;
}

bool Unit::isBarredFrom(Skill which) const {
  // The plain attack escapes a skill intercept, but a magic intercept bars it if its type is
  // Magic.
  return (which != Skill::Attack && checkAbn(StateKind::SkillIntercept)) ||
         (skill(which).type == DamageType::Magic && checkAbn(StateKind::MagicIntercept));
}

void Unit::changeMotion(Motion motion, const MotionEnd& onEnd) {
  // A motion that is already playing goes on with the onEnd it was started with; the new one is
  // not taken.
  if (!plays(motion)) {
    figure->changeMotion(motion, [this, onEnd] { onEnd ? onEnd(*this) : changeMotion(Motion::Idle); });
    motionPlayFlag = true;
  }
  // Shadow clones are told in either case, and their onEnd is called with the clone, not the
  // original.
  for (Unit* clone : clonPointa) {
    if (clone->aliveFlag && clone->clonType == ClonType::Shadow) clone->changeMotion(motion, onEnd);
  }
}

void Unit::perform(Skill which, const MotionEnd& onEnd) {
  const Motion motion = kSkillMotions[static_cast<size_t>(which)];
  actionMotion = true;
  // A unit that has stood in the last pose of this motion would otherwise never end it, and stay busy.
  forgetMotion();
  changeMotion(motion, onEnd);
  if (!figure->data.effectData.contains(motion)) return;
  // Drops references to effects that have already gone, or the list would grow with each skill.
  std::erase_if(bullet, [](const Ref<FieldObject>& effect) { return !effect; });
  bullet.emplace_back(parent()->add<FieldEffect>(*this, motion));
  battle_.field.refreshTeamList();
}

void Unit::removeSkillEffect() {
  for (const Ref<FieldObject>& effect : std::exchange(bullet, {})) effect->remove();
}

void Unit::animate() {
  figure->facing = cd();
  figure->aliveFlag = aliveFlag;
  figure->step();
}

void Unit::becomeCloneOf(Unit& original, ClonType cloneType) {
  clonType = cloneType;
  master = &original;
  // Taken from the present positions, so both units must be in place before this call.
  offset = {x - original.x, y - original.y};
  original.clonPointa.push_back(this);
  if (cloneType == ClonType::Shadow) del(figure->bottomShadow);
  ownEffect_ =
      cloneType == ClonType::Shadow ? Effect::duotone({0, 0, 0, 1}, {0, 0, 0, 1}) : Effect::monotone(0.2, 0.5, 1, 0.4);
  defEff();
}

void Unit::becomeBystander() {
  aliveFlag = false;
  del(figure->bottomShadow);
  battle_.field.refreshTeamList();
}

void Unit::setEffect(const Effect& effect) const {
  for (const Ref<Image>& image : figure->rig->imgList()) image->effect = effect;
}

void Unit::tintFunc(double level) const {
  for (const Ref<Image>& image : figure->rig->imgList()) image->fill = {level, level, level};
}

void Unit::stepGauges() const {
  // The bar loses 0.01 a call, so from full alpha it is gone after about 100. A clone's stays lit
  // while it lives.
  HPgauge.at(x, targetY() - 50).withAlpha(!aliveFlag ? 0 : isClone() ? 1 : std::max(HPgauge->alpha - 0.01, 0.0));
  BRgauge.at(x, targetY() - 45).withAlpha(aliveFlag && barrier > 0 ? 1 : 0);
  if (HPgauge->alpha > 0) HPgauge->updateGauge(hp, maxhp);
  if (BRgauge->alpha > 0) BRgauge->updateGauge(barrier, maxbarrier);
}

void Unit::fadeMark() const {
  if (!enemy_mark_) return;
  // The front child is the picture that addMark set spinning; its endless turn is stopped before
  // the group fades.
  enemy_mark_->children().front()->cancelTweens();
  tweenAway(enemy_mark_, {.time = 300, .scale = 1.5, .alpha = 0, .ease = Ease::InExpo, .tag = kBattleTag});
}

void Unit::fadeShadow() const {
  figure->aliveFlag = false;
  // The fade follows the length of the dying motion: a length of 40 gives 1200 ms.
  figure->bottomShadow->to({.time = figure->data.motion(Motion::Die).length() * 30.0, .alpha = 0, .tag = kBattleTag});
}

}  // namespace tulvex::battle
