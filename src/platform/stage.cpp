/*
 * Each step moves the clock, runs the scheduler and only then frees buried nodes, so a node
 * removed by a callback outlasts that callback.
 */
#include "platform/stage.h"

namespace tulvex {

Stage::Stage() : root(new Group(*this)), content(root->addGroup()), native(root->addGroup()) {}

Stage::~Stage() {
  root->remove();
  clear();
}

void Stage::step(double ms) {
  now_ += ms;
  scheduler.advance(ms);
  freeBuried();
}

void Stage::clear() {
  content->clear();
  native->clear();
  keyboard.hide();
  input.focus = nullptr;
  input.onUnconsumedTouch = nullptr;
  scheduler.clear();
  freeBuried();
}

void Stage::freeBuried() {
  // Freeing nodes can bury further ones, so each batch is taken off the list before it is worked
  // through.
  while (!buried_.empty()) {
    for (Node* node : std::exchange(buried_, {})) {
      node->clearListeners();  // They may hold handles to their own node.
      node->release();
    }
  }
}

}  // namespace tulvex
