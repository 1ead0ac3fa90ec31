#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/ref.h"
#include "platform/tween.h"

namespace tulvex {

class Group;
class Picture;
class Stage;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One step of a finger's contact, in screen points.
struct Touch {
  TouchPhase phase = TouchPhase::Began;
  double x = 0, y = 0;
  double xStart = 0, yStart = 0;

  bool released() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Listeners return whether they consumed the event; if not, it goes on to whatever lies beneath.
using TouchListener = std::function<bool(const Touch&)>;
using TapListener = std::function<bool(Point)>;

/// Shows a node only where the picture is white, and nowhere outside it. Placed in the node's own coordinates.
struct Mask {
  std::shared_ptr<const Picture> picture;
  double x = 0, y = 0, xScale = 1, yScale = 1;

  /// From the picture's centred pixel coordinates to the node's.
  Transform transform() const { return {xScale, 0, 0, yScale, x, y}; }
};

/// Anything in the display tree. Its parent owns it; its tweens, timers and listeners end when it is removed, and it
/// may be removed from inside any of them. Create one with `Group::add`.
class Node {
 public:
  enum class Kind { Group, Image, Shape, Text };

  double x = 0, y = 0;
  double xScale = 1, yScale = 1;
  double rotation = 0;  ///< Degrees, clockwise.
  double alpha = 1;
  bool isVisible = true;
  bool isHitTestable = false;  ///< Takes input even while invisible or at alpha 0.
  std::optional<Mask> mask;
  std::optional<Point> restScale;  ///< The scales to come back to, for a node whose own are always in motion.

  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  Kind kind() const { return kind_; }
  bool live() const { return live_; }
  Stage& stage() const { return stage_; }
  /// Null for the root and for a removed node.
  Group* parent() const { return parent_; }

  void remove();
  void toFront();
  void toBack();

  /// The extent in the node's own coordinates. Pictures, shapes and texts are centred on their origin.
  virtual Box localBounds() const = 0;
  /// Unscaled size.
  double width() const { return localBounds().width; }
  double height() const { return localBounds().height; }
  /// The extent in the parent's coordinates, and on the screen.
  Box bounds() const { return transform().apply(localBounds()); }
  Box contentBounds() const { return worldTransform().apply(localBounds()); }
  /// Chooses the point that x and y place and that the node turns about, as fractions of its bounds. By default that
  /// is the origin. A group keeps the point it had when this was called, whatever its children do later.
  void setAnchor(Point fraction);
  Transform transform() const;
  Transform worldTransform() const;
  Point localToContent(Point p = {}) const { return worldTransform().apply(p); }
  Point contentToLocal(Point p) const { return worldTransform().inverse().apply(p); }
  /// Whether a finger at that local point is on the node.
  virtual bool covers(Point local) const { return localBounds().contains(local); }

  /// Tweens to the given values, starting from those the node has when the delay is over.
  Job to(Tween tween);
  /// Jumps to the given values and tweens back to the present ones.
  Job from(Tween tween);
  /// These three leave timers and frame listeners alone.
  void cancelTweens();
  void pauseTweens();
  void resumeTweens();
  Job after(double ms, Action action);
  /// A count of 0 repeats until cancelled.
  Job every(double ms, Action action, int count = 0);
  Job eachFrame(Action action);

  /// Wraps a callback that comes from elsewhere (a reply, an alert) so that it runs only while this node is live.
  template <class Callback>
  auto ifLive(Callback callback) {
    return [self = Ref<Node>(this), callback = std::move(callback)](auto&&... args) {
      if (self) callback(std::forward<decltype(args)>(args)...);
    };
  }

  void onTouch(TouchListener listener) { touchListeners_.push_back(std::move(listener)); }
  /// A tap follows a touch that hardly moved, and travels apart from it: consuming touches does not stop taps.
  void onTapAt(TapListener listener) { tapListeners_.push_back(std::move(listener)); }
  /// Consumes every tap.
  void onTap(Action action);
  void blockTouches();
  /// Swallows touches and taps. The node's own listeners still run.
  void blockInput();
  void clearListeners();
  /// Sends the rest of the present touch to this node alone.
  void takeFocus();
  void releaseFocus();
  bool hasFocus() const;

  /// For `Ref` only.
  void retain() { ++references_; }
  void release() {
    if (--references_ == 0) destroy();
  }

 protected:
  Node(Kind kind, Group& parent);
  Node(Kind kind, Stage& stage);
  virtual ~Node();
  /// Called once, when the node or an ancestor is removed.
  virtual void removed() {}

 private:
  friend class Group;
  friend class Input;

  void detach();
  void retire();
  void destroy();
  Point pivot() const;

  Stage& stage_;
  Group* parent_ = nullptr;
  Kind kind_;
  bool live_ = true;
  int references_ = 1;
  std::optional<Point> anchor_;  ///< A fraction of the bounds; for a group, the point itself.
  std::vector<TouchListener> touchListeners_;
  std::vector<TapListener> tapListeners_;
};

/// A node that owns others, the last on top. Widgets with state derive from it and may capture `this` in the
/// listeners, tweens and timers of themselves and their descendants.
class Group : public Node {
 public:
  explicit Group(Group& parent) : Node(Kind::Group, parent) {}
  explicit Group(Stage& stage) : Node(Kind::Group, stage) {}

  /// Creates a child on top. T's constructor takes the parent first.
  template <class T, class... Args>
  Ref<T> add(Args&&... args) {
    return new T(*this, std::forward<Args>(args)...);
  }
  Ref<Group> addGroup() { return add<Group>(); }
  /// Takes a node from its parent, keeping its x and y, and puts it on top (or at that index from the bottom).
  void insert(const Ref<Node>& node, std::optional<size_t> index = {});
  /// Removes every child.
  void clear();

  /// Bottom first. Changes with the tree: use `snapshot` when the walk runs listeners or removes nodes.
  const std::vector<Node*>& children() const { return children_; }
  std::vector<Ref<Node>> snapshot() const { return {children_.begin(), children_.end()}; }
  bool empty() const { return children_.empty(); }

  Box localBounds() const override;

 protected:
  ~Group() override;

 private:
  friend class Node;
  std::vector<Node*> children_;
};

/// What drawing functions take: a handle to the group, or `this` inside a widget.
using Parent = const Ref<Group>&;

}  // namespace tulvex
