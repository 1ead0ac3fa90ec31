/*
 * Plays the title's entrance: pictures glide in beneath a fading white cover while particles rise,
 * then a flash brings the logo. The constructor starts it all, and the end of title_3's tween sets
 * off bob and flash, which runs onArrived_ once the logo is in. skip cancels the entrance tweens,
 * puts the pictures in their final places and runs the same action.
 */
#include "scenes/mode_title/intro.h"

#include "ui/toolkit.h"

namespace tulvex::title {
namespace {

constexpr double kEntranceMs = 3000;
constexpr int kParticles = 50;
constexpr Point kIsland{195, 90};

}  // namespace

Intro::Intro(Group& parent, Random& random, Action onArrived) : Group(parent), onArrived_(std::move(onArrived)) {
  title_1 = setImage(this, "image/title/title_1.png", 160, -480, 2);
  title_1->to({.time = kEntranceMs, .y = 240, .scale = 0.5, .ease = Ease::OutCubic});
  title_3 = setImage(this, "image/title/title_3.png", kIsland.x, kIsland.y);
  title_3->from({.time = kEntranceMs, .y = -600, .scale = 1, .alpha = 0, .ease = Ease::OutCubic, .onComplete = [this] {
                   bob();
                   flash();
                 }});
  particles_ = addGroup();
  for (int i = 0; i < kParticles; ++i) launchParticle(random);
  white = makeCover(this, kWhite);
  white->to({.time = kEntranceMs, .alpha = 0});
}

// Height and sideways drift are separate tweens so that each has its own easing. A particle goes
// halfway to the centre line, from x = -100 to 30, fades in over the first 30% of its time and
// fades out over the second half.
void Intro::launchParticle(Random& random) {
  const double size = random.between(1, 10) * 0.1;
  const double x = random.between(-100, 420), y = random.between(480, 680);
  const double time = 20.0 * random.between(50, 150);
  auto particle = setImage(particles_, "image/title/title_4.png", x, y, 2 * size).withAlpha(0);
  particle->to({.time = time, .y = y - 480, .scale = size, .ease = Ease::OutCubic});
  particle->to({.time = time, .x = (x + 160) / 2, .ease = Ease::InCubic});
  particle->to({.time = 0.3 * time, .alpha = 1});
  tweenAway(particle, {.time = 0.5 * time, .delay = 0.5 * time, .alpha = 0});
}

void Intro::bob() { repeatMotionB(title_3, {.time = 10000, .y = kIsland.y - 5}); }

void Intro::flash() {
  white->to({.time = 300, .alpha = 0.8, .onComplete = [this] {
               white->to({.time = 500, .alpha = 0});
               placeLogo();
               logo.withAlpha(0)->to({.time = 500, .scale = 0.5, .alpha = 1, .onComplete = onArrived_});
             }});
}

// An earlier logo is removed first, since both flash and skip come through here.
void Intro::placeLogo() {
  del(logo);
  logo = setImage(this, "image/title/logo.png", 160, 150, 0.55);
}

void Intro::skip() {
  title_1->cancelTweens();
  title_1.at(kScreenCenter).scaled(0.5);
  title_3->cancelTweens();
  title_3.at(kIsland).scaled(0.5).withAlpha(1);
  bob();
  del(white);
  del(particles_);
  placeLogo();
  onArrived_();
}

}  // namespace tulvex::title
