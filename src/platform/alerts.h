#pragma once

#include "platform/node.h"

namespace tulvex {

/// A system dialog.
struct Alert {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
  std::function<void(int button)> onClose;  ///< Given the index of the pressed button, from 0.
};

/// Shows the alert above everything and takes all input until a button is pressed; frames go on meanwhile. Removing
/// the returned node dismisses it without a call.
Ref<Group> showAlert(Stage& stage, Alert alert);

}  // namespace tulvex
