#pragma once

#include <optional>
#include <string>

#include "ui/buttons.h"

namespace tulvex::tests {

/// Whether the button labelled so somewhere under `node` is greyed; empty when there is none.
inline std::optional<bool> isGreyed(const Node& node, const std::string& label) {
  if (const auto* button = dynamic_cast<const GeneralButton*>(&node); button && button->label->text() == label)
    return button->picture->effect.kind == Effect::Kind::Grayscale;
  if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (const Node* child : group->children()) {
      if (const auto found = isGreyed(*child, label)) return found;
    }
  }
  return {};
}

}  // namespace tulvex::tests
