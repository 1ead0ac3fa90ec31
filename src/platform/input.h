#pragma once

#include "platform/node.h"

namespace tulvex {

/// Turns the one finger into touches and taps, and offers them to the nodes under it from the top down; a group
/// hears of them after its children.
class Input {
 public:
  explicit Input(Stage& stage) : stage_(stage) {}

  /// Receives the touches that no node consumed.
  std::function<void(const Touch&)> onUnconsumedTouch;
  Ref<Node> focus;

  void press(Point p);
  void move(Point p);
  void release(Point p);
  void cancel();

 private:
  using Targets = std::vector<Ref<Node>>;

  Targets nodesAt(Point p) const;
  void send(TouchPhase phase, Point p);

  Stage& stage_;
  std::optional<Point> start_;
  Point last_;
  bool wandered_ = false;
};

/// Whether the node's mask, if it has one, shows that point of the node.
bool maskShows(const Node& node, Point local);

}  // namespace tulvex
