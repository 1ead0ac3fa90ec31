#pragma once

#include <map>

#include "app/fade.h"
#include "app/loading_overlay.h"
#include "app/scene.h"

namespace tulvex {

/// How one scene gives way to the next: a white fade, or a slide of the scene layer.
enum class Transition { White, Left, Right, Up, Down, DownUp };

/// Owns the display layers and the current scene, and swaps scenes behind a fade or a slide.
class SceneManager {
 public:
  using Factory = std::function<Ref<Scene>(Group& camera, App& app)>;

  explicit SceneManager(App& app);

  // The layers, from the bottom up.
  Ref<Group> back_ui;
  Ref<Group> camera;  ///< Holds the scene.
  Fade fade;
  Ref<Group> front_ui;     ///< The header and tabs; they stay across scene changes.
  Ref<Group> status_view;  ///< Emptied while a change is pending.
  Ref<Group> button_ui;
  Ref<Group> front_adv;      ///< Stories.
  Ref<Group> front_message;  ///< Dialogs and shared windows; scene changes leave it alone.
  Ref<Group> now_front;      ///< Emptied by every accepted request.
  Ref<Group> web_view;
  Ref<Group> touch_effect;
  LoadingOverlay loading;

  Ref<Scene> nowView;
  View NOWVIEDATA;  ///< The last accepted request.
  /// The scenes to go back through, the current one first; unset on a screen without a return button.
  std::optional<std::vector<View>> BACKMODEDATA;
  /// The tab or screen that the menu treats as current: "" on none, unset until something first names one.
  std::optional<std::string> BUTTONCASE;
  std::map<std::string, Ref<Image>> BOTTOM_BUTTON;  ///< The tabs' pictures; the current one is tinted at each swap.
  bool TOUCH_EFF = true;
  bool BACKKEYFLAG = false;

  void extend(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
  /// Asks for a scene. False, and nothing happens, while a change runs or when there is no such scene.
  bool setView(const std::string& view, Post post = {}, std::optional<Transition> fadeCase = {});
  /// Input and requests are refused. It reads false inside `init` under a white fade.
  bool isChanging() const { return fade.cased == Fade::State::Fade; }
  /// No change is pending or running.
  bool isSettled() const { return !nextView && fade.cased == Fade::State::Stop; }
  const std::string& currentName() const { return currentName_; }
  std::vector<std::string> sceneNames() const;

  void play();
  void touch(const Touch& touch);
  void onSystem(SystemEvent event);
  /// Ends the current scene.
  void final();

 private:
  void swap();
  void slide();
  void tintTabs();
  void burst(Point at);

  App& app_;
  Ref<Shape> slideBlocker_;
  std::map<std::string, Factory> factories_;
  std::string currentName_;
  std::optional<std::string> nextView;
  Post post_;
  Transition fadeCase_ = Transition::White;
};

}  // namespace tulvex
