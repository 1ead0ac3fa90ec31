#pragma once

#include <string_view>

#include "battle/constants.h"
#include "battle/field_object.h"
#include "battle/scripts/cast.h"
#include "battle/step_tweens.h"

// The words that put pictures on the field, move them and launch them. Times are in milliseconds.
namespace tulvex::battle::script {

using Place = std::function<Point(const Cast&)>;
/// Offsets from the caster or the newest sprite count forward, the way the caster looks.
Place casterAim(double forward = 0, double down = 0);
Place casterFeet(double forward = 0, double down = 0);
/// Like casterAim, with offsets that grow with the caster's figure.
Place muzzle(double forward, double down);
Place fromSprite(double forward, double down = 0);
Place subjectAim(Value right = 0, double down = 0);
Place subjectFeet(Value right = 0, double down = 0);

/// How a new sprite is moved in depth from its bottom edge: its adjY.
using Depth = std::function<double(const Cast&)>;
/// Just in front of the unit, where it is sorted among the units.
double inFrontOfCaster(const Cast& cast);
double inFrontOfSubject(const Cast& cast);
/// The caster's width, which is in front of any unit that the sprite passes.
double overAll(const Cast& cast);
/// Sorted as though it stood at the height of the place.
Depth sortedAt(Place place);
Depth offset(double adjY);

struct Scale {
  double x, y;
  bool mirroredByFacing = false, mirroredBySide = false, grownWithCaster = false;

  [[nodiscard]] Scale facing() const { return {x, y, true, mirroredBySide, grownWithCaster}; }
  [[nodiscard]] Scale bySide() const { return {x, y, mirroredByFacing, true, grownWithCaster}; }
  [[nodiscard]] Scale bySize() const { return {x, y, mirroredByFacing, mirroredBySide, true}; }
};
constexpr Scale scale(double x, double y) { return {x, y}; }
constexpr Scale scale(double both) { return {both, both}; }
/// A multiple of the scale that frame clips start with.
constexpr Scale times(double factor) { return scale(kClipScale * factor); }

/// Numbered pictures. A prefix without a folder lies in the caster's.
struct Frames {
  std::string_view prefix;
  int first = 0, last = 0;
  int fps = 1;   ///< steps per picture
  int loop = 0;  ///< how often they play; 0 is for ever
};
inline constexpr int kOnce = 1;

/// A clip inside a sprite.
struct Part {
  Frames frames;
  Point at;
  Scale scale = times(1);
  Value rotation = 0;
  Act start;
};

/// A sprite to be made: either plain frames or a group that holds parts.
struct Look {
  Frames frames;
  std::vector<Part> holds;
  Place at = casterAim();
  Scale scale = times(1);
  Depth depth = inFrontOfCaster;
  double rotation = 0, alpha = 1;
  Act start;  ///< runs once the sprite stands
};

/// Whom a projectile can touch.
enum class Against { Foes, Subject, Projectiles, Nobody };

/// A straight flight. It keeps its heading beyond the point it is sent to.
struct Flight {
  Place to = subjectAim();
  double speed;
  int hits = 1;
  Value rotation = 0;  ///< added to the heading; 0 suits a picture that points up
  Against against = Against::Foes;
};

struct Throw {
  Place to;
  double speed, angle;
};

/// Makes a sprite that is no projectile; its frames stand still.
Act prop(Look look);
/// Makes a sprite that is no projectile and plays its frames.
Act flash(Look look);
/// Makes a projectile that stays in place and touches nothing.
Act decor(Look look);
/// Sends the newest sprite on its way. `contact` runs on each unit it touches.
Act launch(Flight flight, Act contact);
Act shot(Look look, Flight flight, Act contact);
/// A shot straight ahead through the whole line of foes, with a picture that points forward.
Act wave(Look look, double speed, int hits, Act contact);
Act unseenWave(std::string_view picture, double speed, int hits, Act contact, Place from = casterAim());
/// An effect on the subject that touches it once.
Act pinned(Frames frames, Scale size, double rotation, Act contact);
/// Like decor, but touches the subject once it stands there.
Act snare(Look look, Act contact);
Act lob(Look look, Throw flight, Act contact);
/// In a contact: runs the act on the foes within half the width of the touched unit.
Act blast(double width, Act act);
/// A decor that reaches from a point to the subject. `upright` pictures are stretched by their height.
Act beam(Frames frames, Place from, bool upright);

/// Where a tween takes one property, worked out when the tween is set.
struct Goal {
  Property property;
  Value value;
  enum class Form { To, By, Times } form;
};
inline Goal to(Property property, Value value) { return {property, std::move(value), Goal::Form::To}; }
inline Goal by(Property property, double amount) { return {property, amount, Goal::Form::By}; }
inline Goal times(Property property, double factor) { return {property, factor, Goal::Form::Times}; }

Act tween(double time, std::vector<Goal> goals, Act then = {}, Hold hold = Hold::WithField);
/// Fades the sprite out while it moves to the goals, and removes it.
Act fadeAway(double time, std::vector<Goal> goals = {});
/// A delay that ends with the sprite.
Act after(Value time, Act act, Hold hold = Hold::WithField);
/// A delay that ends with the caster.
Act later(Value time, Act act, Hold hold = Hold::WithField);
/// Moves a part up and down for ever, as an insect flies.
void flutter(const Cast& cast);

}  // namespace tulvex::battle::script
