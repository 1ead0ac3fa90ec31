/*
 * Runs the closing scene as a chain in which one stage schedules the next. playDragonScene quiets
 * both sides and darkens the overlay, summon brings the dragon in five seconds later, and attack
 * starts once its descent tween completes. From the first call to onDragonEnd that makes 5 + 5 + 9
 * = 19 seconds. stopHeroesSoon is a separate entry that only ends the heroes' fight.
 */
#include "battle/view/dragon_scene.h"

#include "battle/battle.h"
#include "ui/windows.h"

namespace tulvex::battle {
namespace {

void lightFire(Battle& battle, Point at) {
  Sprite& fire = battle.field.addSprite();
  fire.moveTo(at);
  fire.xScale = kClipScale * 2.4;
  fire.yScale = kClipScale * 1.3;
  fire.addClip({"image/document/99_Odrum/firing", 0, 8, 2, 1});
  fire.play(battle.tweens);
  battle.sounds.se("10017/skill2");
}

void slayEnemies(Battle& battle) {
  battle.layers.frontEffectGroup->alpha = 1;
  // The numbers are drawn at once, past the queue of numEffFunc, and are only a show: hit points
  // are not changed here.
  for (Unit* enemy : battle.field.team(Side::Enemy)) {
    battle.popups.numEffViewFunc({enemy->x, enemy->targetY()}, Side::Enemy,
                                 {.num = -enemy->maxhp, .criticalFlag = true});
    enemy->changeMotion(Motion::Die, [](Unit& slain) { slain.to({.time = 200, .alpha = 0}); });
  }
}

void breatheFire(Unit& dragon) {
  dragon.perform(Skill::Attack, [](Unit& done) { done.changeMotion(Motion::Idle); });
  // The effects exist only once perform has started the motion, so they are narrowed and moved
  // toward the enemies after it.
  for (const auto& effect : dragon.bullet) {
    effect->xScale *= 0.5;
    effect->x += 120;
  }
}

/// Times count from the dragon's arrival.
void attack(Battle& battle, Unit& dragon) {
  dragon.changeMotion(Motion::Idle);
  dragon.to({.time = 2000, .y = 150, .tag = kBattleTag, .onComplete = [&] { breatheFire(dragon); }});
  battle.after(1000, [&] { battle.sounds.se("13/shoot"); });
  battle.after(3100, [&] { lightFire(battle, {220, 235}); });
  battle.after(3800, [&] {
    lightFire(battle, {240, 270});
    slayEnemies(battle);
  });
  battle.after(4000, [&] { lightFire(battle, {290, 180}); });
  battle.after(6000, [&] {
    battle.sounds.se("13/roar");
    dragon.changeMotion(Motion::Victory);
  });
  battle.after(9000, [&] { tell(battle.events.onDragonEnd); });
}

void summon(Battle& battle, const Ref<Shape>& cover) {
  battle.services.bgm.free();
  Unit& dragon =
      battle.field.makeChara(Side::Player, {.no = kDragonId, .motionFile = kDragonId, .voiceFile = kDragonId});
  dragon.becomeBystander();
  dragon.moveTo({-100, 0});
  dragon.xScale = dragon.yScale = 1.5;
  dragon.changeMotion(Motion::Walk);
  battle.sounds.se("13/roar");
  catinFunc(battle.overlay->addGroup().at(0, -100), "dragon");
  // The cover and the dragon share the delay of 3000, so the dark begins to thin as the descent
  // begins and goes on thinning for four seconds of the attack.
  cover->to({.time = 6000, .delay = 3000, .alpha = 0.2, .tag = kBattleTag});
  dragon.to(
      {.time = 2000, .delay = 3000, .x = 20, .y = 100, .ease = Ease::OutCirc, .tag = kBattleTag, .onComplete = [&] {
         attack(battle, dragon);
       }});
}

}  // namespace

void stopHeroesSoon(Battle& battle) {
  battle.after(2000, [&battle] {
    for (Unit* hero : Units(battle.field.team(Side::Player))) {
      // The special is broken off before the idle motion is set, and aliveFlag falls last, when
      // the hero is already at rest.
      battle.specials.breakOff(*hero);
      hero->changeMotion(Motion::Idle);
      hero->aliveFlag = false;
    }
  });
}

void playDragonScene(Battle& battle) {
  battle.mode = Mode::Waiting;
  battle.layers.resultLoseEvFunc();
  for (Unit* enemy : Units(battle.field.team(Side::Enemy))) {
    battle.specials.breakOff(*enemy);
    enemy->changeMotion(Motion::Idle);
  }
  battle.field.clearAway();
  battle.services.bgm.stop(100);
  const Ref<Shape> cover = makeCover(battle.overlay, {30, 0, 0, 230}).withAlpha(0);
  cover->to({.time = 3000, .alpha = 0.9, .tag = kBattleTag});
  // The cover is captured by value because this function has long returned when summon needs it.
  battle.after(5000, [&battle, cover] { summon(battle, cover); });
}

}  // namespace tulvex::battle
