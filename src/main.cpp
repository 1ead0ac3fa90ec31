/*
 * Reads the command line, then builds the settings, the platform, its window and the app, and
 * hands control to the desktop loop. The scenes and the refetch handler are registered before the
 * app starts. A standard exception on the way ends the program with its text on stderr and exit
 * code 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/app.h"
#include "menus/refetch.h"
#include "places.h"
#include "platform/desktop.h"
#include "scenes/scenes.h"

int main(int argc, char** argv) {
  using namespace tulvex;

  // The default settings path stands unless --settings replaces it.
  std::string documents, server, settingsFile = places::data() + "/settings.json";
  bool simulator = false;
  CLI::App options("Tulvex");
  options.add_option("--documents", documents, "The folder for the player's files")->required();
  options.add_option("--server", server, "HOST:PORT in place of the build's own");
  options.add_option("--settings", settingsFile, "Another build's settings");
  options.add_flag("--simulator", simulator, "Behave as in the simulator");
  CLI11_PARSE(options, argc, argv);

  try {
    Settings settings = Settings::load(settingsFile, server);
    Platform platform;
    Desktop desktop(platform, "Tulvex");
    platform.system.isSimulator = simulator;
    App app(platform, std::move(settings), Files(documents, {places::data(), places::content() + "/resources"}));
    registerScenes(app);
    refetchAfterFailures(app);
    app.start();
    desktop.run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
