/*
 * Holds the units and sprites of the battle layer and derives the team and projectile lists from
 * the layer's child order, which is also the drawing order. The lists are snapshots that
 * refreshTeamList renews, so a change of life or depth shows in them after the next rebuild. A
 * reference in kept_ lets raw pointers outlast an object's removal from the layer.
 */
#include "battle/field.h"

#include <ranges>
#include <tuple>

#include "battle/battle.h"

namespace tulvex::battle {
namespace {

constexpr double kClearAwayTime = 500;

std::tuple<double, int, int> sortKey(Node* node) {
  auto* object = static_cast<FieldObject*>(node);
  const Unit* owner = asUnit(object) ? asUnit(object) : object->master;
  // Ascending order runs from back to front, so the index is negated: index 1 gives -1, which
  // sorts after -2 and covers it.
  return {object->depth(), owner ? owner->d() : 0, owner ? -owner->index : 0};
}

}  // namespace

Field::Field(Battle& battle) : battle_(battle), layer_(battle.layers.mainGroup) {}

Unit& Field::makeChara(Side side, const CharaParams& record) {
  const Ref<Unit> unit = layer_->add<Unit>(battle_, side, ++lastIndex_[static_cast<size_t>(side)], record);
  kept_.emplace_back(unit);
  refreshTeamList();
  return *unit;
}

Sprite& Field::addSprite() {
  const Ref<Sprite> sprite = layer_->add<Sprite>();
  kept_.emplace_back(sprite);
  return *sprite;
}

void Field::clear() {
  layer_->clear();
  kept_.clear();
  lastIndex_ = {};
  refreshTeamList();
}

std::vector<FieldObject*> Field::objects() const {
  std::vector<FieldObject*> objects;
  objects.reserve(layer_->children().size());
  for (Node* node : layer_->children() | std::views::reverse) objects.push_back(static_cast<FieldObject*>(node));
  return objects;
}

Units Field::everyone() const {
  Units units = teamList_[0];
  units.insert(units.end(), teamList_[1].begin(), teamList_[1].end());
  return units;
}

void Field::refreshTeamList() {
  for (Units& team : teamList_) team.clear();
  for (auto& projectiles : bullets_) projectiles.clear();
  for (FieldObject* object : objects()) {
    if (Sprite* projectile = asProjectile(object)) {
      bullets_[static_cast<size_t>(projectile->master->type)].push_back(projectile);
    } else if (Unit* unit = asUnit(object)) {
      if (unit->aliveFlag) team(unit->type).push_back(unit);
      // Removing inside the loop works because objects made a copy of the child list, and kept_
      // still holds the unit.
      if (unit->fadedOut) unit->remove();
    }
  }
}

void Field::sortByDepth() {
  if (std::ranges::is_sorted(layer_->children(), {}, sortKey)) return;
  // A copy, because toFront reorders the children; called from back to front, it leaves the last
  // one foremost.
  std::vector<Node*> order = layer_->children();
  std::ranges::stable_sort(order, {}, sortKey);
  for (Node* node : order) node->toFront();
}

void Field::setHeld(bool held) {
  battle_.setTweensPaused(held);
  battle_.tweens.setHeld(held);
  for (FieldObject* object : objects()) {
    const Unit* unit = asUnit(object);
    // On release, a unit under Stop stays frozen.
    if (held || !unit || !unit->checkAbn(StateKind::Stop)) object->motionPlayFlag = !held;
  }
}

void Field::clearAway() {
  for (FieldObject* object : objects()) {
    if (asUnit(object) || object->objtype == FieldObject::ObjType::Chest) continue;
    // An object already fading is passed over, so a second call starts no second fade.
    if (std::exchange(object->clearing, true)) continue;
    battle_.tweens.ownTransSet(*object,
                               {kClearAwayTime, {{kAlpha, 0}}, Hold::IfRunning, [object] { object->remove(); }});
  }
}

}  // namespace tulvex::battle
