/*
 * Builds the stack of groups that a battle draws into, and fades parts of it once the fight is
 * decided. The wider fade reuses the narrower one, so a layer added to the latter goes out in
 * both.
 */
#include "battle/layers.h"

namespace tulvex::battle {
namespace {

void fadeOut(const Ref<Group>& layer) { layer->to({.time = 200, .alpha = 0}); }

}  // namespace

Layers::Layers(Parent parent) : gameGroup(parent->addGroup()) {
  // A layer missing from this list gets no group, and its place here decides what it covers.
  for (Ref<Group>* layer : {&bgGroup, &catinGroup, &mainGroup, &gaugeGroup, &frontEffectGroup, &soulGroup, &faceGroup,
                            &uiGroup, &soulEffGroup, &pauseGroup, &pauseButtonGroup, &resultGroup, &hukiGroup,
                            &statisticsGroup, &popupGroup, &tutoGroup}) {
    *layer = gameGroup->addGroup();
  }
  faceGroup->y = -kFaceRowOffset;
  soulGroup->y = kFaceRowOffset;
}

void Layers::resultLoseEvFunc() const {
  for (const auto& layer :
       {gaugeGroup, frontEffectGroup, faceGroup, soulGroup, uiGroup, pauseGroup, pauseButtonGroup}) {
    fadeOut(layer);
  }
}

void Layers::resultFunc() const {
  fadeOut(mainGroup);
  resultLoseEvFunc();
}

}  // namespace tulvex::battle
