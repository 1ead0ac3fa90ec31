/*
 * Shows a full-screen picture and moves on to the title scene after a countdown or when a touch
 * ends.
 */
#include "app/app.h"
#include "ui/toolkit.h"

namespace tulvex::scenes {
namespace {

/// The logo, for two seconds or until a tap.
class LogoScene : public Scene {
 public:
  using Scene::Scene;

  void init(const Post&) override {
    setImage(this, "extension/logo/logo_vertical.png").at(kScreenCenter).stretched(kScreenWidth, kScreenHeight);
  }

  void play() override {
    if (wait-- < 0) leave();
  }

  void touch(const Touch& touch) override {
    if (touch.phase == TouchPhase::Ended) leave();
  }

 private:
  void leave() {
    // While the scene manager is not settled nothing happens; once the countdown has run out, play
    // tries again on each call.
    if (app.gm.isSettled()) app.gm.setView("mode_title_message");
  }

  int wait = 120;
};

}  // namespace

Ref<Scene> mode_logo(Group& camera, App& app) { return camera.add<LogoScene>(app); }

}  // namespace tulvex::scenes
