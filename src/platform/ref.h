#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "platform/geometry.h"

namespace tulvex {

[[noreturn]] void abortOnEmptyRef();

/// A handle to a display node. It does not keep the node on the display, and tests false once the node is removed.
/// Using a removed node is harmless (it shows nothing and runs nothing); only a handle that was never set must not be
/// dereferenced.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* node) : node_(node) {
    if (node_) node_->retain();
  }
  Ref(const Ref& other) : Ref(other.node_) {}
  Ref(Ref&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.node_) {}
  ~Ref() {
    if (node_) node_->release();
  }
  Ref& operator=(Ref other) noexcept {
    std::swap(node_, other.node_);
    return *this;
  }

  explicit operator bool() const { return node_ && node_->live(); }
  bool operator==(const Ref& other) const { return node_ == other.node_; }
  T& operator*() const {
    if (!node_) abortOnEmptyRef();
    return *node_;
  }
  T* operator->() const { return &**this; }

  /// Chainable placement: `setImage(group, path).at(160, 240).scaled(0.5)`.
  Ref at(double x, double y) const {
    (*this)->x = x;
    (*this)->y = y;
    return *this;
  }
  Ref at(Point p) const { return at(p.x, p.y); }
  Ref scaled(double xScale, double yScale) const {
    (*this)->xScale = xScale;
    (*this)->yScale = yScale;
    return *this;
  }
  Ref scaled(double scale) const { return scaled(scale, scale); }
  /// Scales the node to that size in its parent's points.
  Ref stretched(double width, double height) const {
    const Box own = (*this)->localBounds();
    return own.width > 0 && own.height > 0 ? scaled(width / own.width, height / own.height) : *this;
  }
  Ref rotated(double degrees) const {
    (*this)->rotation = degrees;
    return *this;
  }
  Ref withAlpha(double alpha) const {
    (*this)->alpha = alpha;
    return *this;
  }
  /// Chooses the point that x and y place, as fractions of the bounds: (0, 0) is the top-left corner.
  Ref anchored(double ax, double ay) const {
    (*this)->setAnchor({ax, ay});
    return *this;
  }
  /// Puts the left (or right) edge at x and the middle at y.
  Ref leftAt(double x, double y) const { return anchored(0, 0.5).at(x, y); }
  Ref rightAt(double x, double y) const { return anchored(1, 0.5).at(x, y); }

 private:
  template <class U>
  friend class Ref;
  T* node_ = nullptr;
};

/// Removes the node if it is still there, and empties the handle.
template <class T>
void del(Ref<T>& node) {
  if (node) node->remove();
  node = nullptr;
}

}  // namespace tulvex
