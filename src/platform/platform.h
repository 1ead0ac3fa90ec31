#pragma once

#include "platform/audio.h"
#include "platform/http.h"
#include "platform/notifications.h"
#include "platform/random.h"
#include "platform/stage.h"
#include "platform/store_service.h"
#include "platform/workers.h"

namespace tulvex {

enum class SystemEvent { Suspend, Resume, Exit };

/// What the device says of itself.
struct SystemInfo {
  bool isSimulator = false;
  std::string language = "ja";
  std::string country = "JP";
};

/// Everything the game gets from outside. A desktop window fills it with real devices, a tool with silent and virtual
/// ones; the game cannot tell.
struct Platform {
  Stage stage;
  std::unique_ptr<Audio> audio = makeSilentAudio();
  std::unique_ptr<Http> http = makeHttpClient();
  std::unique_ptr<Workers> workers = std::make_unique<Workers>();
  std::unique_ptr<StoreService> store = makeSandboxStore(stage);
  Notifications notifications;
  Random random{1};
  SystemInfo system;

  /// The device's clock in UNIX seconds.
  std::function<int64_t()> deviceTime = [] { return int64_t{0}; };
  /// Opens an address in the system's browser.
  std::function<void(const std::string&)> openURL = [](const std::string&) {};
  /// Gives the pixels that a node draws; unset where nothing can be drawn.
  std::function<Bitmap(const Node&)> capture;
  bool idleTimer = true;  ///< While false, the screen is kept awake.
  bool exitRequested = false;

  /// The game's listeners.
  Action onFrame;
  Action onBackKey;
  std::function<void(SystemEvent)> onSystem;

  /// One frame: replies, work done beside, ends of sounds, tweens and timers, then `onFrame`.
  void step(double ms = kFrameMs);
};

}  // namespace tulvex
