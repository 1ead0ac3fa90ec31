/*
 * Launches sprites as shots and flies them one step at a time. Each launch goes through moveFunc,
 * which fills sprite.flight; liner and parabola then add velocity or an arc, and step uses these
 * to move, turn and test the sprite. A shot ends in retire, directly or after the fade that
 * follows a landing.
 */
#include "battle/projectiles.h"

#include "battle/battle.h"

namespace tulvex::battle {
namespace {

constexpr int kLifeSteps = 90 * kStepsPerSecond;
constexpr double kGravity = 9.8;
constexpr int kThrowSlackSteps = 20;
constexpr double kLandingFade = 500;

// The reach is narrower across than up and down: a unit 100 wide is touched within 20 sideways and
// 40 vertically.
bool touches(const Sprite& sprite, const Unit& unit) {
  return unit.aliveFlag && &unit != sprite.master && std::abs(sprite.x - unit.x) <= 0.2 * unit.sizeWidth &&
         std::abs(sprite.y - unit.targetY()) <= 0.4 * unit.sizeWidth;
}

// The absolute values keep the size positive for a sprite mirrored by a negative scale. Boxes that
// merely meet at an edge do not touch.
bool touches(const Sprite& a, const Sprite& b) {
  if (&a == &b || !b.live()) return false;
  const double reachX = (std::abs(a.width() * a.xScale) + std::abs(b.width() * b.xScale)) / 2;
  const double reachY = (std::abs(a.height() * a.yScale) + std::abs(b.height() * b.yScale)) / 2;
  return std::abs(a.x - b.x) < reachX && std::abs(a.y - b.y) < reachY;
}

int indexOf(const Unit& unit) { return unit.index; }
int indexOf(const Sprite& sprite) { return sprite.flight.index; }

template <class Target>
void touchEach(Sprite& sprite, const std::vector<Target*>& targets, const std::function<void(Target&)>& onTouch) {
  Course& flight = sprite.flight;
  for (Target* target : targets) {
    if (flight.hp <= 0) return;
    // An index already in hitIndex is skipped, so a shot that stays over a target for several
    // steps touches it once. Each touch costs one hp: with 2 left and three new targets in reach,
    // the first two are touched.
    if (!touches(sprite, *target) || std::ranges::count(flight.hitIndex, indexOf(*target)) > 0) continue;
    flight.hitIndex.push_back(indexOf(*target));
    if (onTouch) onTouch(*target);
    --flight.hp;
  }
}

// With y growing downward, a velocity of (0, -1) gives -90 + 90 = 0, so an unrotated picture
// points up.
double headingOf(Point velocity) { return degrees(std::atan2(velocity.y, velocity.x)) + 90; }

}  // namespace

void Projectiles::moveFunc(Sprite& sprite, Launch launch) {
  // Has to come before the launch is moved into the flight below.
  sprite.master = launch.master;
  sprite.motionPlayFlag = true;
  sprite.flight = {std::move(launch), nextIndex_++, kLifeSteps, true};
  battle_.field.refreshTeamList();
  if (battle_.mode != Mode::Fighting) sprite.remove();
}

void Projectiles::stop(Sprite& sprite, Launch launch) { moveFunc(sprite, std::move(launch)); }

void Projectiles::liner(Sprite& sprite, Launch launch, Point aim, double speed, double rotation) {
  // Comes first because it replaces the whole flight, and a velocity set earlier would be lost.
  moveFunc(sprite, std::move(launch));
  const Point toAim{aim.x - sprite.x, aim.y - sprite.y};
  sprite.rotation = headingOf(toAim) + rotation;
  // A square root is exact on every machine, which a sine is not.
  const double length = distance(aim, sprite.position());
  // At speed 10, an aim 30 across and 40 down is 50 away and gives (6, 8). An aim on the sprite
  // itself has no direction, so the shot flies to the right instead of dividing by zero.
  sprite.flight.velocity = length > 0 ? Point{speed * toAim.x / length, speed * toAim.y / length} : Point{speed, 0};
}

void Projectiles::parabola(Sprite& sprite, Launch launch, Point aim, double speed, double angle) {
  moveFunc(sprite, std::move(launch));
  const double gravity = (kGravity * speed) * (0.05 * speed);
  const double theta = angle * std::numbers::pi / 180;
  const double across = aim.x - sprite.x, up = sprite.y - aim.y;
  // Solves the throw for the square of its step count. For a level throw at speed 2 and -45
  // degrees over 200 points, gravity is 1.96 and this is 400 / 1.96, about 204, so about 14.3
  // steps.
  const double squared = -(2 * std::abs(across) * std::sin(theta)) / (std::cos(theta) * gravity) + 2 * up / gravity;
  // The absolute value keeps the root real for angles that give a negative square, and the minimum
  // of 1 keeps the division below finite.
  const double steps = std::max(std::sqrt(std::abs(squared)), 1.0);
  const double dx = across / steps;
  Course& flight = sprite.flight;
  flight.time = static_cast<int>(std::ceil(steps)) + kThrowSlackSteps;
  flight.velocity = {dx, std::abs(dx) / std::cos(theta) * std::sin(theta)};
  flight.arc = {gravity, aim, across > 0 ? 1 : -1, flight.time};
}

void Projectiles::step(Sprite& sprite) {
  Course& flight = sprite.flight;
  if (!flight.moving || !sprite.motionPlayFlag) return;
  if (flight.arc) {
    flight.velocity.y += flight.arc->gravity;
    sprite.rotation = headingOf(flight.velocity);
  }
  --flight.time;
  sprite.x += flight.velocity.x;
  sprite.y += flight.velocity.y;
  sprite.tick();
  if (sprite.live() && (!flight.arc || comeDown(sprite))) hitTest(sprite);
}

bool Projectiles::comeDown(Sprite& sprite) {
  Course& flight = sprite.flight;
  const Course::Arc& arc = *flight.arc;
  // With a Dtime of 35 this holds the shot back until 7 steps are left.
  if (flight.time > arc.Dtime * 0.2) return false;
  // Multiplying by endXd lets one test serve throws to either side: past the end point and at its
  // height or lower.
  if ((sprite.x - arc.end.x) * arc.endXd >= 0 && sprite.y >= arc.end.y) {
    flight.moving = false;
    battle_.tweens.ownTransSet(sprite,
                               {kLandingFade, {{kAlpha, 0}}, Hold::IfRunning, [this, &sprite] { retire(sprite); }});
  } else {
    // Gives back the step just counted, so a shot still in the air does not run out of time before
    // it lands.
    ++flight.time;
  }
  return true;
}

void Projectiles::hitTest(Sprite& sprite) {
  Course& flight = sprite.flight;
  if (battle_.mode == Mode::Fighting) {
    // Units come before shots and both draw on the same hp, so a shot used up on units intercepts
    // nothing.
    touchEach(sprite, flight.targets, flight.onHit);
    if (flight.intercepts)
      touchEach(sprite, std::vector(battle_.field.bullets(*flight.intercepts)), flight.onIntercept);
  }
  if (flight.hp <= 0 || flight.time <= 0 || sprite.x <= -kScreenWidth || sprite.x >= 2 * kScreenWidth) retire(sprite);
}

void Projectiles::retire(Sprite& sprite) {
  sprite.remove();
  battle_.field.refreshTeamList();
}

}  // namespace tulvex::battle
