#pragma once

#include <gtest/gtest.h>

#include "tools/script.h"
#include "tools/sight.h"

namespace tulvex::tests {

using tools::Client;
using tools::Sandbox;

/// Whether a visible text contains that.
inline bool shows(const Client& client, const std::string& text) {
  return tools::find(client.platform.stage, true, text).has_value();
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
