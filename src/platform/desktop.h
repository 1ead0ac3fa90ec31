#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/platform.h"

union SDL_Event;

namespace tulvex {

class Renderer;
class Window;

/// The game in a resizable window: the mouse is the finger, Escape the back key, minimising is suspend and closing is
/// exit.
class Desktop {
 public:
  /// Opens the window and fills the platform with the machine's own sound, clock, seed, language, browser and
  /// notifications. Throws std::runtime_error, with a sentence for the player, when the display or a font is missing.
  Desktop(Platform& platform, std::string title);
  ~Desktop();

  /// Plays until the window is closed or the game asks to exit, and then sends the game `SystemEvent::Exit`.
  void run();

 private:
  using Clock = std::chrono::steady_clock;

  void waitForFrame(double ms);
  void serveTransfersUntil(Clock::time_point deadline);
  void handle(const SDL_Event& event);
  void handleKey(const SDL_Event& event);
  void setSuspended(bool suspended);
  void followGame();
  void draw();
  Point toScreen(int x, int y) const;

  Platform& platform_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
  bool suspended_ = false;
  Clock::time_point frameStart_;
};

}  // namespace tulvex
