/*
 * Keeps the tree of display nodes: a parent lists its children from back to front and each points
 * back to it, so attaching and detaching change both sides. Removal detaches a node, then retires
 * it with its children, and the stage buries it. Tweens, timers and the focus go through the
 * stage.
 */
#include "platform/node.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "platform/stage.h"

namespace tulvex {

void abortOnEmptyRef() {
  std::fputs("A display handle was used before it was set.\n", stderr);
  std::abort();
}

Node::Node(Kind kind, Stage& stage) : stage_(stage), kind_(kind) {}

Node::Node(Kind kind, Group& parent) : Node(kind, parent.stage()) {
  if (parent.live()) {
    parent_ = &parent;
    parent.children_.push_back(this);
  } else {
    // A group already removed takes no children: the node is born dead and buried at once.
    live_ = false;
    stage_.bury(this);
  }
}

// A node still has a parent here only when its constructor threw.
Node::~Node() { detach(); }

Group::~Group() { clear(); }

void Node::destroy() { delete this; }

void Node::detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // Searched from the back, where `clear` takes its children; `base()` points one past the match,
  // hence the - 1.
  siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
  parent_ = nullptr;
}

void Node::remove() {
  if (!live_) return;
  detach();
  retire();
}

void Node::retire() {
  // Marked dead first, so that a `remove` called again from `removed` returns at once.
  live_ = false;
  if (kind_ == Kind::Group) static_cast<Group*>(this)->clear();
  removed();
  stage_.bury(this);
}

void Node::toFront() {
  if (parent_) parent_->insert(this);
}

void Node::toBack() {
  if (parent_) parent_->insert(this, 0);
}

void Node::setAnchor(Point fraction) {
  const Box own = localBounds();
  // A group keeps the point itself, which later children do not shift: bounds from 10, 200 wide,
  // at 0.5 give 110. Other nodes keep the fraction, and `pivot` works it out from their present
  // bounds.
  anchor_ = kind_ == Kind::Group ? Point{own.x + own.width * fraction.x, own.y + own.height * fraction.y} : fraction;
}

Point Node::pivot() const {
  if (!anchor_) return {};
  if (kind_ == Kind::Group) return *anchor_;
  const Box own = localBounds();
  return {own.x + own.width * anchor_->x, own.y + own.height * anchor_->y};
}

Transform Node::transform() const {
  Transform t{xScale, 0, 0, yScale, x, y};
  if (rotation != 0) {
    const double angle = rotation * std::numbers::pi / 180, sin = std::sin(angle), cos = std::cos(angle);
    t = {cos * xScale, sin * xScale, -sin * yScale, cos * yScale, x, y};
  }
  if (!anchor_) return t;
  const Point p = pivot();
  // The pivot goes to the origin first, so that scale and rotation act about it and it lands on x,
  // y.
  return t * Transform{1, 0, 0, 1, -p.x, -p.y};
}

Transform Node::worldTransform() const { return parent_ ? parent_->worldTransform() * transform() : transform(); }

Job Node::to(Tween tween) { return stage_.scheduler.tween(*this, std::move(tween)); }

Job Node::from(Tween tween) {
  if (tween.scale) tween.xScale = tween.yScale = std::exchange(tween.scale, std::nullopt);
  for (const auto& [target, property] : kTweenedProperties) {
    // The node jumps to the given start and its old value becomes the target: a property at 1,
    // given 0, is set to 0 and tweened to 1.
    if (tween.*target) std::swap(*(tween.*target), this->*property);
  }
  return to(std::move(tween));
}

void Node::cancelTweens() { stage_.scheduler.forTweensOf(*this, &Job::cancel); }
void Node::pauseTweens() { stage_.scheduler.forTweensOf(*this, &Job::pause); }
void Node::resumeTweens() { stage_.scheduler.forTweensOf(*this, &Job::resume); }
Job Node::after(double ms, Action action) { return every(ms, std::move(action), 1); }
Job Node::every(double ms, Action action, int count) {
  return stage_.scheduler.timer(*this, ms, std::move(action), count);
}
Job Node::eachFrame(Action action) { return every(0, std::move(action)); }

void Node::onTap(Action action) {
  onTapAt([action = std::move(action)](Point) {
    if (action) action();
    return true;
  });
}

void Node::blockTouches() {
  onTouch([](const Touch&) { return true; });
}

void Node::blockInput() {
  blockTouches();
  onTap(nullptr);
}

void Node::clearListeners() {
  touchListeners_.clear();
  tapListeners_.clear();
}

void Node::takeFocus() { stage_.input.focus = this; }
bool Node::hasFocus() const { return stage_.input.focus && &*stage_.input.focus == this; }

void Node::releaseFocus() {
  if (hasFocus()) stage_.input.focus = nullptr;
}

void Group::insert(const Ref<Node>& node, std::optional<size_t> index) {
  if (!node) return;
  if (!live()) return node->remove();
  // Detached before the place is counted: in a group of three, a child sent to the front goes in
  // at 2, not 3.
  node->detach();
  node->parent_ = this;
  const size_t place = std::min(index.value_or(children_.size()), children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(place), &*node);
}

void Group::clear() {
  while (!children_.empty()) children_.back()->remove();
}

Box Group::localBounds() const {
  std::optional<Box> all;
  for (const Node* child : children_) {
    // An empty group has only the default box, which must not stretch the union.
    if (child->kind() == Kind::Group && static_cast<const Group*>(child)->empty()) continue;
    all = all ? all->united(child->bounds()) : child->bounds();
  }
  return all.value_or(Box{});
}

}  // namespace tulvex
