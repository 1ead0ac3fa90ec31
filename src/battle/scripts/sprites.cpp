/*
 * Turns descriptions of sprites, flights and tweens into acts that carry them out later. The
 * central path is make, which builds a sprite and returns a copy of the cast whose sprite and body
 * point to it; with passes that copy to the next act, so launches, tweens and delays work on the
 * newest sprite. launchOf translates an Against value into what a projectile may touch, and wraps
 * the contact so that it runs on a cast about the thing touched.
 */
#include "battle/scripts/sprites.h"

#include <cmath>

#include "battle/battle.h"
#include "battle/scripts/choices.h"
#include "battle/targeting.h"

namespace tulvex::battle::script {
namespace {

// Becomes the hp of standing and pinned projectiles.
constexpr int kEndlessHits = 999;

// Mirroring affects x only. The two signs multiply, so a sprite mirrored by both facing and side
// is unmirrored when both are -1. With x 0.5, a figure of 1.2 and a sign of -1, xScale is -0.6.
void resize(Node& body, Scale size, const Cast& cast) {
  const double factor = size.grownWithCaster ? cast.caster->figureSize() : 1;
  const int mirror = (size.mirroredByFacing ? cast.cd() : 1) * (size.mirroredBySide ? cast.caster->d() : 1);
  body.xScale = size.x * factor * mirror;
  body.yScale = size.y * factor;
}

Clip& addClip(const Cast& cast, const Frames& frames) {
  // A slash in the prefix marks a path of its own; without one the caster's folder goes in front.
  const bool ownFolder = frames.prefix.find('/') == std::string_view::npos;
  const std::string prefix = (ownFolder ? cast.caster->artFolder() : "") + std::string(frames.prefix);
  return cast.sprite->addClip({prefix, frames.first, frames.last, frames.fps, frames.loop});
}

/// Makes the sprite and gives the cast that goes on with it.
Cast make(const Cast& cast, const Look& look) {
  // Worked out from the incoming cast, so fromSprite here still means the sprite made before this
  // one.
  const Point at = look.at(cast);
  Sprite& sprite = cast.battle->field.addSprite();
  // A copy, so the caller's cast keeps its own sprite, and acts that follow there are not
  // redirected.
  Cast made = cast;
  made.body = made.sprite = &sprite;
  sprite.moveTo(at);
  sprite.rotation = look.rotation;
  sprite.alpha = look.alpha;
  resize(sprite, look.scale, cast);
  if (look.holds.empty()) addClip(made, look.frames);
  for (const Part& part : look.holds) {
    Cast inside = made;
    // Only body becomes the clip; sprite stays the whole group. A part's start act can therefore
    // tween the part alone, while whatever uses sprite still reaches the group.
    inside.body = &addClip(made, part.frames);
    inside.body->x = part.at.x;
    inside.body->y = part.at.y;
    inside.body->rotation = part.rotation(cast);
    resize(*inside.body, part.scale, cast);
    part.start(inside);
  }
  // Must follow the clips and the placing, because sortedAt reads the sprite's y and height.
  sprite.adjY = look.depth(made);
  look.start(made);
  return made;
}

Act with(Look look, Act act) {
  return [=](const Cast& cast) { act(make(cast, look)); };
}

// Against::Nobody matches none of the branches and leaves the launch without targets.
Launch launchOf(const Cast& cast, Against against, int hits, const Act& contact) {
  Launch launch{.master = cast.caster, .hp = hits};
  if (against == Against::Foes) launch.targets = cast.battle->field.team(cast.caster->foeSide());
  if (against == Against::Subject) launch.targets = cast.subjects;
  if (against == Against::Projectiles) {
    launch.intercepts = cast.caster->foeSide();
    launch.onIntercept = [cast, contact](Sprite& other) {
      // The cast is about the owner of the other projectile, and touched holds the projectile
      // itself, so a contact can reach both.
      Cast met = cast.about({other.master});
      met.touched = &other;
      contact(met);
    };
  } else if (contact) {
    // Narrows the cast to the one unit touched, so a contact written for a subject also works for
    // a wave that meets several.
    launch.onHit = [cast, contact](Unit& unit) { contact(cast.about({&unit})); };
  }
  return launch;
}

Act stand(Against against, Act contact) {
  return [=](const Cast& cast) {
    cast.battle->projectiles.stop(*cast.sprite, launchOf(cast, against, kEndlessHits, contact));
  };
}

}  // namespace

Place casterAim(double forward, double down) {
  return [=](const Cast& cast) { return Point{cast.caster->x + forward * cast.cd(), cast.caster->targetY() + down}; };
}

Place casterFeet(double forward, double down) {
  return [=](const Cast& cast) { return Point{cast.caster->x + forward * cast.cd(), cast.caster->y + down}; };
}

// Scales both offsets before casterAim turns them to the caster's facing: a figure of 1.5 makes 40
// forward and -10 down into 60 and -15.
Place muzzle(double forward, double down) {
  return [=](const Cast& cast) {
    const double size = cast.caster->figureSize();
    return casterAim(forward * size, down * size)(cast);
  };
}

Place fromSprite(double forward, double down) {
  return [=](const Cast& cast) { return Point{cast.sprite->x + forward * cast.cd(), cast.sprite->y + down}; };
}

// The first offset is plain field x and is not mirrored, unlike the forward offset of casterAim.
Place subjectAim(Value right, double down) {
  return [=](const Cast& cast) { return Point{cast.subject().x + right(cast), cast.subject().targetY() + down}; };
}

Place subjectFeet(Value right, double down) {
  return [=](const Cast& cast) { return Point{cast.subject().x + right(cast), cast.subject().y + down}; };
}

// The 1 added to the aim cancels the 1 that sortedAt takes off, so the sprite sorts exactly at
// targetY.
double inFrontOfCaster(const Cast& cast) { return sortedAt(casterAim(0, 1))(cast); }
double inFrontOfSubject(const Cast& cast) { return sortedAt(subjectAim(0, 1))(cast); }
double overAll(const Cast& cast) { return cast.caster->sizeWidth; }

Depth sortedAt(Place place) {
  // Half the height below y is the bottom edge. For a place at 300 and a sprite at y 250 with
  // height 60, the edge is 280 and the result 19, which sorts the sprite at 299.
  return [=](const Cast& cast) { return place(cast).y - cast.sprite->y - cast.sprite->height() / 2 - 1; };
}

Depth offset(double adjY) {
  return [=](const Cast&) { return adjY; };
}

Act prop(Look look) { return with(std::move(look), {}); }
Act decor(Look look) { return with(std::move(look), stand(Against::Nobody, {})); }
Act snare(Look look, Act contact) { return with(std::move(look), stand(Against::Subject, std::move(contact))); }

Act flash(Look look) {
  return with(std::move(look), [](const Cast& cast) { cast.sprite->play(cast.battle->tweens); });
}

Act launch(Flight flight, Act contact) {
  return [=](const Cast& cast) {
    cast.battle->projectiles.liner(*cast.sprite, launchOf(cast, flight.against, flight.hits, contact), flight.to(cast),
                                   flight.speed, flight.rotation(cast));
  };
}

Act shot(Look look, Flight flight, Act contact) {
  return with(std::move(look), launch(std::move(flight), std::move(contact)));
}

Act wave(Look look, double speed, int hits, Act contact) {
  // The point one screen width ahead only sets the heading, since a straight flight goes on beyond
  // it.
  return shot(std::move(look), {.to = fromSprite(kScreenWidth), .speed = speed, .hits = hits, .rotation = facing(-90)},
              std::move(contact));
}

Act unseenWave(std::string_view picture, double speed, int hits, Act contact, Place from) {
  return wave({.frames = {picture}, .at = std::move(from), .scale = scale(0.001), .alpha = 0}, speed, hits,
              std::move(contact));
}

Act pinned(Frames frames, Scale size, double rotation, Act contact) {
  return shot({.frames = frames, .at = subjectAim(), .scale = size, .depth = inFrontOfSubject},
              {.speed = 0, .hits = kEndlessHits, .rotation = rotation, .against = Against::Subject},
              std::move(contact));
}

Act lob(Look look, Throw flight, Act contact) {
  return with(std::move(look), [=](const Cast& cast) {
    // Fixed at the throw; the landing point does not follow a unit that moves afterwards.
    const Point landing = flight.to(cast);
    cast.battle->projectiles.parabola(*cast.sprite, launchOf(cast, Against::Foes, 1, contact), landing, flight.speed,
                                      flight.angle);
  });
}

Act blast(double width, Act act) {
  // A projectile cannot be confused, so its blast finds the caster's true foes.
  return on(
      [=](const Cast& cast) {
        return unitsAround(cast.subject().position(), width, cast.battle->field.team(opposite(cast.caster->type)));
      },
      std::move(act));
}

Act beam(Frames frames, Place from, bool upright) {
  // The sprite is put halfway between its two ends and then stretched from there.
  const Place middle = [=](const Cast& cast) {
    const Point start = from(cast), end = subjectAim()(cast);
    return Point{(start.x + end.x) / 2, (start.y + end.y) / 2};
  };
  const Act stretch = [=](const Cast& cast) {
    Sprite& sprite = *cast.sprite;
    const Point end = subjectAim()(cast);
    const double length = upright ? sprite.height() : sprite.width();
    // The distance from the middle to the end is half the beam, hence the 2: ends at x 100 and 300
    // with a length of 50 give a scale of 4. The lower bound of 1 prevents a division by zero.
    sprite.xScale = 2 * distance(sprite.position(), end) / std::max(1.0, length);
    sprite.rotation = degrees(std::atan2(end.y - sprite.y, end.x - sprite.x));
  };
  return decor({.frames = frames, .at = middle, .scale = scale(0.5), .depth = inFrontOfSubject, .start = stretch});
}

Act tween(double time, std::vector<Goal> goals, Act then, Hold hold) {
  return [=](const Cast& cast) {
    StepTween tween{.time = time, .hold = hold};
    for (const Goal& goal : goals) {
      const double now = cast.body->*goal.property, value = goal.value(cast);
      // From a present value of 50, To 20 ends at 20, By 20 at 70 and Times 2 at 100. The end is
      // fixed here, so later changes to the property do not shift it.
      const double end = goal.form == Goal::Form::To ? value : goal.form == Goal::Form::By ? now + value : now * value;
      tween.changes.push_back({goal.property, end});
    }
    if (then) tween.onComplete = [then, cast] { then(cast); };
    cast.battle->tweens.ownTransSet(*cast.body, std::move(tween));
  };
}

Act fadeAway(double time, std::vector<Goal> goals) {
  goals.push_back(to(kAlpha, 0));
  // The goals act on the body but the removal takes the whole sprite, even when the body is only
  // one part of it.
  return tween(time, std::move(goals), [](const Cast& cast) { cast.sprite->remove(); });
}

Act after(Value time, Act act, Hold hold) {
  return [=](const Cast& cast) { cast.battle->tweens.delay(*cast.sprite, time(cast), hold, [=] { act(cast); }); };
}

Act later(Value time, Act act, Hold hold) {
  return [=](const Cast& cast) { cast.battle->tweens.delay(*cast.caster, time(cast), hold, [=] { act(cast); }); };
}

// Each tween calls flutter again when it ends, which keeps the motion going. The time grows with y
// to hold the speed at 0.1 per ms: from 0 it takes 300 ms to reach -30, from 30 it takes 600.
void flutter(const Cast& cast) {
  const double y = cast.body->y;
  (y >= 0 ? tween(300 + 10 * y, {to(kY, -30)}, &flutter) : tween(600, {to(kY, 30)}, &flutter))(cast);
}

}  // namespace tulvex::battle::script
