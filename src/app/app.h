#pragma once

#include <typeinfo>

#include "app/local_tables.h"
#include "app/masters.h"
#include "app/scene_manager.h"
#include "app/server.h"
#include "app/server_clock.h"
#include "app/state.h"
#include "core/files.h"
#include "core/settings.h"
#include "core/sound.h"
#include "core/text_table.h"
#include "platform/alerts.h"
#include "platform/platform.h"
#include "ui/ui.h"

namespace tulvex {

/// The suffix of the pictures drawn for the device's language: "ja", or "zHs" and "zHt" for the two scripts of Chinese.
std::string chooseLanguage(const SystemInfo& system);

/// One running client: everything that lasts longer than a scene.
class App {
 public:
  /// Builds the layers and listens to the platform. Register the scenes, then call `start`.
  App(Platform& platform, Settings settings, Files files);
  ~App();

  Platform& platform;
  Stage& stage;
  const Settings settings;
  const Files files;
  const TextTable texts;
  SoundEffects sound;
  Music bgm;
  Ui ui;
  Player player;
  Login login;
  LocalTables local{files, player};
  Masters masters{files, player};
  ServerClock clock{*this};
  Server server{*this};
  SceneManager gm;
  Ref<Group> gameFrontFrame;  ///< The letterbox bars and the frame picture.
  bool purchaseRunning = false;

  /// Asks for the first scene.
  void start();

  /// The app's one object of a feature's own type, for what outlasts a scene (`app.state<MenuState>()`). It is made at
  /// its first use, from the app if it has such a constructor.
  template <class State>
  State& state() {
    if (void* found = findState(typeid(State))) return *static_cast<State*>(found);
    State* made = nullptr;
    if constexpr (std::is_default_constructible_v<State>) {
      made = new State();
    } else {
      made = new State(*this);
    }
    states_.push_back({&typeid(State), {made, [](void* state) { delete static_cast<State*>(state); }}});
    return *made;
  }

  /// Shows a native alert, during which the loading overlay's watchdog does not count.
  void alert(Alert alert);
  bool ALERT() const;
  std::string getTextData(int id, std::string_view value = "") const { return texts.getTextData(id, value); }
  bool isSimulator() const { return platform.system.isSimulator; }
  /// Logs in the simulator only.
  void print(std::string_view line) const;

 private:
  struct Slot {
    const std::type_info* type;
    std::unique_ptr<void, void (*)(void*)> state;
  };

  void* findState(const std::type_info& type) const;
  void buildFrontFrame();
  void onSystem(SystemEvent event);
  void onKeyEvent();
  void confirm(std::string question, Action onYes);

  std::vector<Slot> states_;
  std::vector<Ref<Group>> alerts_;
  Ref<Shape> SuspendRect;
};

}  // namespace tulvex
