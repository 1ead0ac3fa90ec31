/*
 * Drives the game from a desktop window: window, mouse and key events become calls on the
 * platform's stage, and the clock decides how often the platform is stepped. The constructor fills
 * the platform's hooks; `run` then repeats events, owed steps and one drawing until
 * `exitRequested` is set. The same letterbox serves both ways, inverted for the mouse and as it is
 * for the drawing and the caret. While minimised nothing is stepped or drawn, but events and due
 * notifications are still served.
 */
#include "platform/desktop.h"

#include <libnotify/notify.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>
#include <stdexcept>

#include "platform/log.h"
#include "platform/owned.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/text_field.h"
#include "platform/url.h"

namespace tulvex {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Box kScreen{0, 0, kScreenWidth, kScreenHeight};
/// After a longer stall the game slows down instead of jumping ahead.
constexpr double kMaxCatchUpMs = 6 * kFrameMs;
/// A frame may be taken this early, so that a 60 Hz display gets exactly one step for each of its own.
constexpr double kSlackMs = 2;
constexpr int kSuspendedWaitMs = 500;

/// From screen points to the middle of a window of that size.
Transform letterbox(int width, int height) {
  // The smaller ratio lets the whole screen fit, and what is left becomes equal bars: a window
  // twice as wide as the screen and just as high gets scale 1 and half a screen's width on each
  // side. Sizes count as at least 1, so that the scale is never zero and `toScreen` can invert it.
  const double scale = std::min(std::max(width, 1) / kScreenWidth, std::max(height, 1) / kScreenHeight);
  return {scale,
          0,
          0,
          scale,
          std::round((width - kScreenWidth * scale) / 2),
          std::round((height - kScreenHeight * scale) / 2)};
}

// Takes the window's size, in the units of mouse events and the text input place; `draw` takes the
// drawable's pixels, which can be more on a dense display.
Transform letterbox(SDL_Window* window) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  return letterbox(width, height);
}

std::optional<EditKey> editKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE: return EditKey::Backspace;
    case SDLK_DELETE: return EditKey::Delete;
    case SDLK_LEFT: return EditKey::Left;
    case SDLK_RIGHT: return EditKey::Right;
    case SDLK_UP: return EditKey::Up;
    case SDLK_DOWN: return EditKey::Down;
    case SDLK_HOME: return EditKey::Home;
    case SDLK_END: return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EditKey::Return;
    default: return {};
  }
}

void readLocale(SystemInfo& system) {
  // The first entry is the most preferred. The list is freed on return, and its country may be
  // null.
  const Owned<SDL_Locale, SDL_free> preferred(SDL_GetPreferredLocales());
  if (!preferred || !preferred->language) return;
  system.language = preferred->language;
  system.country = preferred->country ? preferred->country : "";
}

void openInBrowser(const std::string& address) {
  const Url url = Url::parse(address);
  // Other kinds of address are dropped without a log line.
  if ((url.isWeb() || url.isMail()) && SDL_OpenURL(address.c_str()) != 0) logLine("The browser could not be opened.");
}

void showNotification(const std::string& title, const Notification& notification) {
  // Connects at the first notification; a failure is silent and is tried again at the next.
  if (!notify_is_initted() && !notify_init(title.c_str())) return;
  const Owned<NotifyNotification, g_object_unref> note(
      notify_notification_new(title.c_str(), notification.alert.c_str(), nullptr));
  if (!notify_notification_show(note.get(), nullptr)) logLine("The desktop shows no notifications.");
}

}  // namespace

Desktop::Desktop(Platform& platform, std::string title) : platform_(platform) {
  if (const std::string font = platform.stage.fonts.missingFamily(); !font.empty()) {
    throw std::runtime_error("The font \"" + font + "\" is missing: install fonts-mplus and fonts-migmix.");
  }
  window_ = std::make_unique<Window>(Window::Kind::Shown, title);
  renderer_ = std::make_unique<Renderer>();
  SDL_SetWindowMinimumSize(window_->handle(), static_cast<int>(kScreenWidth / 2), static_cast<int>(kScreenHeight / 2));
  SDL_GL_SetSwapInterval(1);

  platform.audio = openAudioDevice();
  platform.random = Random(secureRandom());
  platform.deviceTime = [] { return int64_t{std::time(nullptr)}; };
  platform.openURL = openInBrowser;
  platform.notifications.show = [title](const Notification& notification) { showNotification(title, notification); };
  platform.capture = [this](const Node& node) { return renderer_->capture(node, node.contentBounds(), 2); };
  readLocale(platform.system);
}

// `capture` points at this object, and the platform is still there after it.
Desktop::~Desktop() { platform_.capture = nullptr; }

void Desktop::run() {
  auto last = Clock::now();
  // One frame is owed from the start, so that the first pass steps and draws at once.
  double owedMs = kFrameMs;
  while (!platform_.exitRequested) {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    const auto now = Clock::now();
    owedMs = std::min(owedMs + std::chrono::duration<double, std::milli>(now - last).count(), kMaxCatchUpMs);
    last = now;
    if (suspended_) {
      platform_.notifications.deliverDue(platform_.deviceTime());
      // Waits without taking the event, which stays queued for the poll above, so restoring the
      // window wakes the loop early.
      SDL_WaitEventTimeout(nullptr, kSuspendedWaitMs);
    } else if (owedMs < kFrameMs - kSlackMs) {
      SDL_Delay(static_cast<Uint32>(kFrameMs - owedMs));
    } else {
      do {
        platform_.step();
        // This may fall below zero by up to the slack: a step taken early is paid back by a longer
        // wait, which keeps the average rate. With six frames owed, five steps run and one is left
        // for the next pass.
        owedMs -= kFrameMs;
      } while (owedMs >= kFrameMs + kSlackMs && !platform_.exitRequested);
      followGame();
      draw();
    }
  }
  if (platform_.onSystem) platform_.onSystem(SystemEvent::Exit);
}

void Desktop::handle(const SDL_Event& event) {
  Stage& stage = platform_.stage;
  switch (event.type) {
    case SDL_QUIT: platform_.exitRequested = true; break;
    case SDL_MOUSEBUTTONDOWN: {
      const Point p = toScreen(event.button.x, event.button.y);
      // A press on the bars is ignored, but releases and moves pass from anywhere, so that a drag
      // can leave the screen and still end.
      if (event.button.button == SDL_BUTTON_LEFT && kScreen.contains(p)) stage.input.press(p);
      break;
    }
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) stage.input.release(toScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION: stage.input.move(toScreen(event.motion.x, event.motion.y)); break;
    case SDL_KEYDOWN: handleKey(event); break;
    case SDL_TEXTINPUT: stage.keyboard.type(event.text.text); break;
    case SDL_TEXTEDITING: stage.keyboard.compose(event.edit.text); break;
    // SDL leaves this longer text to the receiver to free, which happens once `compose` has
    // returned.
    case SDL_TEXTEDITING_EXT: stage.keyboard.compose(Owned<char, SDL_free>(event.editExt.text).get()); break;
    // Reads the window's present state whatever the event was; `setSuspended` drops the repeats.
    case SDL_WINDOWEVENT: setSuspended(SDL_GetWindowFlags(window_->handle()) & SDL_WINDOW_MINIMIZED); break;
    default: break;
  }
}

void Desktop::handleKey(const SDL_Event& event) {
  Keyboard& keyboard = platform_.stage.keyboard;
  const SDL_Keysym key = event.key.keysym;
  // A held Escape counts once, or the press that puts the keyboard away would go on to act as the
  // back key.
  if (key.sym == SDLK_ESCAPE && !event.key.repeat) {
    // As on a phone, the back key first puts the keyboard away.
    if (keyboard.field()) return keyboard.hide();
    if (platform_.onBackKey) platform_.onBackKey();
  } else if ((key.sym == SDLK_v && key.mod & KMOD_CTRL) || (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT)) {
    if (keyboard.field()) keyboard.type(Owned<char, SDL_free>(SDL_GetClipboardText()).get());
  } else if (const auto edit = editKey(key.sym)) {
    keyboard.press(*edit);
  }
}

void Desktop::setSuspended(bool suspended) {
  if (suspended == suspended_) return;
  suspended_ = suspended;
  // A touch under way is called off before the game hears of the change, since its release may not
  // reach this window.
  platform_.stage.input.cancel();
  platform_.audio->setPaused(suspended);
  if (platform_.onSystem) platform_.onSystem(suspended ? SystemEvent::Suspend : SystemEvent::Resume);
}

/// Keeps the input method and the screen saver as the game wants them.
void Desktop::followGame() {
  if (platform_.idleTimer != static_cast<bool>(SDL_IsScreenSaverEnabled())) {
    platform_.idleTimer ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
  }
  const TextField* field = platform_.stage.keyboard.field();
  if ((field != nullptr) != static_cast<bool>(SDL_IsTextInputActive()))
    field ? SDL_StartTextInput() : SDL_StopTextInput();
  if (!field) return;
  const Box caret = letterbox(window_->handle()).apply(field->caretBounds());
  SDL_Rect place{static_cast<int>(caret.x), static_cast<int>(caret.y), 1, static_cast<int>(caret.height)};
  SDL_SetTextInputRect(&place);
}

void Desktop::draw() {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_->handle(), &width, &height);
  renderer_->draw(*platform_.stage.root, kScreen, letterbox(width, height), width, height);
  SDL_GL_SwapWindow(window_->handle());
}

Point Desktop::toScreen(int x, int y) const {
  return letterbox(window_->handle()).inverse().apply(Point{1.0 * x, 1.0 * y});
}

}  // namespace tulvex
