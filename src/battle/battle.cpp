/*
 * Runs a fight one step at a time and takes down its layers at the end. Within a step, behaviour
 * and tweens come before the queues are flushed, and only then is a winner looked for. Timers in
 * real time hang on overlay under one tag, through which they are paused and resumed together.
 */
#include "battle/battle.h"

#include "battle/behaviour.h"
#include "platform/stage.h"

namespace tulvex::battle {

Battle::Battle(FightSetup fightSetup, const Layers& sceneLayers, FightServices appServices, FightEvents listeners)
    : setup(std::move(fightSetup)),
      layers(sceneLayers),
      services(std::move(appServices)),
      events(std::move(listeners)),
      overlay(layers.resultGroup->addGroup()) {
  setup.lineup.applySouls();
}

Battle::~Battle() {
  overlay->remove();
  // resultGroup is not cleared here, since only overlay in it belongs to the fight.
  for (const auto& layer : {layers.catinGroup, layers.mainGroup, layers.gaugeGroup, layers.frontEffectGroup,
                            layers.soulGroup, layers.faceGroup, layers.soulEffGroup}) {
    layer->clear();
  }
}

void Battle::step() {
  if (mode == Mode::SetUp) return;
  // The pause leaves no trace in the fight, so that a replay can be paused.
  const bool paused = mode == Mode::Paused;
  // Kept from the start of the step, so the step that decides the fight still reports onStep
  // although mode has changed.
  const bool fighting = mode == Mode::Fighting;
  if (!paused && mode != Mode::Waiting && mode != Mode::Over) charaLoopFunc(*this);
  if (!paused) {
    tweens.ownTransPlay();
    for (FieldObject* object : field.objects()) {
      if (Unit* unit = asUnit(object)) unit->figure->stepMorph();
    }
  }
  if (mode == Mode::Fighting) {
    queues.flush();
    outcome.winCheckFunc();
  }
  for (FieldObject* object : field.objects()) {
    if (!object->live()) continue;
    if (!paused && mode != Mode::SetUp && object->motionPlayFlag) object->animate();
    if (const Unit* unit = asUnit(object)) popups.release(*unit);
  }
  if (fighting) tell(events.onStep);
  outcome.playOut();
}

void Battle::endWave(Action next) {
  if (!events.onWaveEnd) return next();
  mode = Mode::SetUp;
  // The scene may answer after the Battle is gone; next runs only while the captured overlay still
  // holds.
  events.onWaveEnd(waves.wave(), [alive = overlay, next] {
    if (alive) next();
  });
}

void Battle::after(double ms, Action action) {
  overlay->to({.time = ms, .tag = kBattleTag, .onComplete = std::move(action)});
}

void Battle::setTweensPaused(bool paused) const {
  Scheduler& scheduler = overlay->stage().scheduler;
  paused ? scheduler.pause(kBattleTag) : scheduler.resume(kBattleTag);
}

}  // namespace tulvex::battle
