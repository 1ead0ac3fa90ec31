#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "tools/script.h"
#include "tools/sight.h"
#include "ui/buttons.h"

namespace tulvex::tests {

using tools::Client;
using tools::Sandbox;

/// Whether a visible text contains that.
inline bool shows(const Client& client, const std::string& text) {
  return tools::find(client.platform.stage, true, text).has_value();
}

/// The box on screen of the topmost node under `node` that is the text `text` or the picture whose path ends so.
inline std::optional<Box> boxOf(const Node& node, const std::string& text) {
  if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (auto child = group->children().rbegin(); child != group->children().rend(); ++child) {
      if (const auto box = boxOf(**child, text)) return box;
    }
  }
  const auto* label = dynamic_cast<const Text*>(&node);
  const auto* image = dynamic_cast<const Image*>(&node);
  if ((label && label->text() == text) || (image && image->picture && image->picture->name().ends_with(text)))
    return node.contentBounds();
  return {};
}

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

/// A client with no scene, for testing the layers below the screens.
struct BareClient : testing::Test {
  Sandbox sandbox;
  Client client{sandbox, {.start = false}};
  App& app = client.app;

  /// The white sheet that the app starts with is left out of the way.
  Ref<Group> layer = app.gm.front_ui->addGroup();
};

/// A veteran's client at the logo: `play("home\nopen mode_gacha")`.
struct VeteranGame : testing::Test {
  Sandbox sandbox{{.veteran = true}};
  Client client{sandbox};
  App& app = client.app;

  void play(const std::string& script) { tools::play(client, script); }
};

}  // namespace tulvex::tests
