#include "platform/input.h"

#include <cmath>

#include "platform/stage.h"

namespace tulvex {
namespace {

constexpr double kTapTolerance = 10;

bool collect(Node& node, Point inParent, bool shown, std::vector<Ref<Node>>& hits) {
  shown = (shown && node.isVisible && node.alpha > 0) || node.isHitTestable;
  if (!shown) return false;
  const Transform transform = node.transform();
  if (!transform.invertible()) return false;
  const Point local = transform.inverse().apply(inParent);
  if (!maskShows(node, local)) return false;
  bool hit = false;
  if (node.kind() == Node::Kind::Group) {
    const auto& children = static_cast<Group&>(node).children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) hit |= collect(**child, local, shown, hits);
  } else {
    hit = node.covers(local);
  }
  if (hit) hits.emplace_back(&node);
  return hit;
}

/// Every listener of a node hears the event. They come as a copy, since one may change the list or remove the node.
template <class Listener, class Event>
bool offer(const Node& node, std::vector<Listener> listeners, const Event& event) {
  bool consumed = false;
  for (const Listener& listener : listeners) {
    if (node.live()) consumed |= listener(event);
  }
  return consumed;
}

}  // namespace

bool maskShows(const Node& node, Point local) {
  if (!node.mask || !node.mask->picture) return true;
  const Transform placed = node.mask->transform();
  return placed.invertible() && node.mask->picture->shows(placed.inverse().apply(local));
}

Input::Targets Input::nodesAt(Point p) const {
  Targets hits;
  collect(*stage_.root, p, true, hits);
  return hits;
}

void Input::send(TouchPhase phase, Point p) {
  const Touch touch{phase, p.x, p.y, start_->x, start_->y};
  last_ = p;
  wandered_ |= std::hypot(p.x - start_->x, p.y - start_->y) > kTapTolerance;
  for (const Ref<Node>& node : focus ? Targets{focus} : nodesAt(p)) {
    if (offer(*node, node->touchListeners_, touch)) return;
  }
  if (onUnconsumedTouch) onUnconsumedTouch(touch);
}

void Input::press(Point p) {
  cancel();
  start_ = p;
  wandered_ = false;
  send(TouchPhase::Began, p);
}

void Input::move(Point p) {
  if (start_ && p != last_) send(TouchPhase::Moved, p);
}

void Input::release(Point p) {
  if (!start_) return;
  // Found first, so that a window opened by the touch is not closed by its tap.
  const Targets tapped = nodesAt(p);
  send(TouchPhase::Ended, p);
  start_.reset();
  focus = nullptr;
  if (wandered_) return;
  for (const Ref<Node>& node : tapped) {
    // A blocker that the touch itself removed still keeps the tap from what lay beneath.
    if (!node && !node->tapListeners_.empty()) return;
    if (offer(*node, node->tapListeners_, p)) return;
  }
}

void Input::cancel() {
  if (start_) send(TouchPhase::Cancelled, last_);
  start_.reset();
  focus = nullptr;
}

}  // namespace tulvex
