#pragma once

#include "platform/drawables.h"
#include "platform/fonts.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/pictures.h"
#include "platform/scheduler.h"

namespace tulvex {

/// One display tree with its clock, tweens and input. It is plain data: a renderer reads it, or nothing does.
class Stage {
 public:
  Stage();
  ~Stage();

  Fonts fonts;
  Pictures pictures;
  Scheduler scheduler;
  Input input{*this};
  Keyboard keyboard;

  Ref<Group> root;
  Ref<Group> content;  ///< Everything the game draws.
  Ref<Group> native;   ///< The system's own views, above the game.

  /// Lets time pass: runs tweens, timers and frame listeners, then frees the nodes removed since the last step.
  void step(double ms = kFrameMs);
  /// Milliseconds stepped so far.
  double now() const { return now_; }
  /// Removes every node and ends every tween. Call it before destroying what the nodes refer to.
  void clear();

 private:
  friend class Node;

  /// Keeps a removed node's memory until the next step, since its own code may still be running.
  void bury(Node* node) { buried_.push_back(node); }
  void freeBuried();

  std::vector<Node*> buried_;
  double now_ = 0;
};

}  // namespace tulvex
