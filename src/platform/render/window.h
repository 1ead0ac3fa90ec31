#pragma once

#include <SDL.h>

#include <string>

namespace tulvex {

/// A system window with its OpenGL ES context. Throws std::runtime_error when it cannot be had.
class Window {
 public:
  enum class Kind { Shown, Offscreen };

  Window(Kind kind, const std::string& title);
  ~Window() { close(); }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* handle() const { return window_; }
  void makeCurrent() const { SDL_GL_MakeCurrent(window_, context_); }

 private:
  void close();

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace tulvex
