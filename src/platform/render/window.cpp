/*
 * Opens a window with its OpenGL ES 2 context through SDL, either on the desktop or, for drawing
 * without a display, on SDL's offscreen driver. The constructor starts SDL's video, states what
 * the context needs and then creates window and context; a failure at any of these stages ends in
 * an exception. The destructor and the failing constructor share close(), which copes with
 * whichever part was made.
 */
#include "platform/render/window.h"

#include <algorithm>
#include <stdexcept>

#include "platform/geometry.h"

namespace tulvex {
namespace {

constexpr double kDefaultScale = 2;
constexpr int kTitleBarAllowance = 60;

// Held between 0.5 and 2: a display with height for 1.4 screens, less the allowance, and width for
// 3 gives 1.4.
double fittingScale() {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kDefaultScale;
  return std::clamp(std::min((room.h - kTitleBarAllowance) / kScreenHeight, room.w / kScreenWidth), 0.5, kDefaultScale);
}

void startVideo(Window::Kind kind) {
  const bool offscreen = kind == Window::Kind::Offscreen;
  if (offscreen) {
    // SDL picks its driver as video starts, so the hints come first. The override priority wins
    // even over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
  throw std::runtime_error(offscreen ? "Drawing without a display is not available on this machine."
                                     : "There is no display to open the window on: run the game on a desktop.");
}

}  // namespace

Window::Window(Kind kind, const std::string& title) {
  startVideo(kind);
  // SDL applies these attributes to windows and contexts created afterwards, so they precede both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  const bool shown = kind == Kind::Shown;
  const double scale = shown ? fittingScale() : kDefaultScale;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(kScreenWidth * scale), static_cast<int>(kScreenHeight * scale),
                             SDL_WINDOW_OPENGL | (shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0));
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (context_) return;
  // Read before close(), whose SDL calls may replace the message. No destructor runs for a
  // constructor that throws, hence the call here.
  const std::string reason = SDL_GetError();
  close();
  throw std::runtime_error("OpenGL ES 2 is not available on this display (" + reason + ").");
}

void Window::close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  // SDL counts the starts of a subsystem, so video goes on for another window that is still open.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace tulvex
