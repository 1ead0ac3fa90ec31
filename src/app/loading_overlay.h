#pragma once

#include "platform/drawables.h"

namespace tulvex {

class App;

/// "Now Loading...": blocks input while the server is waited for. It is shown and hidden, not counted. A watchdog
/// offers a way out when it stays too long.
class LoadingOverlay {
 public:
  LoadingOverlay(Parent layer, App& app);

  void playFunc();
  void stopFunc();
  bool shown() const { return group_->alpha > 0; }

 private:
  void rotateFunc();
  void askWhetherToWait();

  App& app_;
  Ref<Group> group_;
  Ref<Image> imgA, imgB;
  Job transObj;
  int count = 0;
};

}  // namespace tulvex
