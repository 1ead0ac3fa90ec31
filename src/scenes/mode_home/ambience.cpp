/*
 * Sets the town's small animations going on the groups of Town. Each one runs by itself after
 * bringToLife() returns: the clips through their frame handlers, the drifting pictures through
 * repeated motions, and the meteors by a timer that is set anew after each flight. The clip
 * helpers also serve other parts of the home.
 */
#include "scenes/mode_home/ambience.h"

#include "scenes/mode_home/town.h"
#include "ui/toolkit.h"

namespace tulvex::home {
namespace {

constexpr auto kFolder = "image/ui/home/anim/";

Ref<Clip> stillClip(Parent parent, const std::string& name, int first, int last, int ticksPerPicture) {
  auto clip = newAnim(parent, numberedPictures(kFolder + name, first, last)).scaled(0.5);
  // The field takes the number of ticks each picture is held, so a larger value plays more slowly.
  clip->fps = ticksPerPicture;
  clip->frame = 0;
  return clip;
}

// The next wait starts when the flight has ended, so one call keeps a single meteor in the sky, 5
// to 8 seconds after the last.
void awaitMeteor(Parent sky, Random& random) {
  sky->after(random.between(5000, 8000), [sky, &random] {
    const double x = random.between(0, 350), y = random.between(0, 50);
    auto meteor = sky->addGroup().at(x, y);
    playLoop(meteor, "meteor_", 4, 3).rotated(225)->loop = 2;
    tweenAway(meteor,
              {.time = 400, .x = x - 50, .y = y + 50, .alpha = 0, .ease = Ease::OutCubic, .onComplete = [sky, &random] {
                 awaitMeteor(sky, random);
               }});
  });
}

void drawThundercloud(Parent layer) {
  constexpr Point kPlace{-105, 100};
  playWithRareVariant(layer, "thundercloud_", 8, kPlace);
  // This still picture lies over the two clips and floats by itself, while the clips stay in
  // place.
  repeatMotionB(setImage(layer, animPicture("thundercloud_00"), kPlace.x, kPlace.y), {.time = 3000, .y = kPlace.y - 5});
}

/// It rests on its first picture between two hops.
void drawMailboxCharacter(Parent layer) {
  constexpr int kTicksPerPicture = 4, kRestTicks = 21 * kTicksPerPicture;
  auto clip = stillClip(layer, "chosan_", 1, 12, kTicksPerPicture).at(292, 170);
  clip->eachFrame([clip] {
    // The hold time is set before the clip advances. Picture 1 is held for 4 + 84 = 88 ticks, and
    // the others for 4.
    clip->fps = kTicksPerPicture + (clip->frame == 1 ? kRestTicks : 0);
    clip->simpleAnimationFunc();
  });
}

void drawParticles(Parent layer, Random& random) {
  constexpr Point kPlaces[] = {{480, 150}, {490, 180}, {530, 160}, {540, 80},  {490, 230},
                               {560, 260}, {490, 280}, {420, 105}, {480, 320}, {510, 330},
                               {480, 350}, {490, 80},  {400, 80},  {540, 390}, {560, 160}};
  for (const Point place : kPlaces) {
    auto particle = setImage(layer, animPicture("particle"), place.x, place.y, 0.4);
    particle->effect = Effect::colorPolynomial({{{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 1, 1, 1}, {0, 0, 0, 1}}});
    // Each particle draws its own time and drift, so that they do not all move in step.
    const double time = random.between(800, 1200), dx = random.between(-5, 5), dy = random.between(-5, 5);
    repeatMotionB(particle, {.time = time, .x = place.x + dx, .y = place.y + dy, .scale = 0.2, .alpha = 0.6});
  }
}

}  // namespace

std::string animPicture(const std::string& name) { return kFolder + name + ".png"; }

Ref<Clip> playLoop(Parent parent, const std::string& name, int count, int ticksPerPicture) {
  auto clip = stillClip(parent, name, 1, count, ticksPerPicture);
  clip->transSimpleAnimationFunc();
  return clip;
}

void playWithRareVariant(Parent parent, const std::string& name, int count, Point at) {
  // Both clips run all the time at the same place and speed, and their transparency decides which
  // is seen. For a count of 8 the rare one has pictures 1 to 8 and the other 9 to 16.
  for (const bool rare : {true, false}) {
    const int first = rare ? 1 : count + 1;
    auto clip = stillClip(parent, name, first, first + count - 1, 4).at(at);
    clip->eachFrame([clip, rare] {
      clip->simpleAnimationFunc();
      // At loopcnt 5 the rare clip has alpha 1 and the other 0; at 6 it is the other way round.
      if (clip->loopcnt > 0) clip->alpha = (clip->loopcnt % 5 == 0) == rare ? 1 : 0;
    });
  }
}

// The meteor callbacks keep a reference to random, so it must outlive the star group.
void bringToLife(const Town& town, Random& random) {
  awaitMeteor(town.starGroup, random);
  drawThundercloud(town.bgGroup);
  drawMailboxCharacter(town.iconGroup);
  drawParticles(town.bgGroup, random);
}

}  // namespace tulvex::home
