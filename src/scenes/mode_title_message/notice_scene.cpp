/*
 * Shows a centred page of notices and moves on to the server scene when a touch ends.
 */
#include "app/app.h"
#include "ui/toolkit.h"

namespace tulvex::scenes {
namespace {

constexpr int kBlank = 0;
constexpr std::array kLines{82, kBlank, 83, 84, 85, 86, 87, kBlank, kBlank, 88, kBlank, 89, 90};
constexpr double kLineHeight = 15;

/// The page of notices, until a tap.
class NoticeScene : public Scene {
 public:
  using Scene::Scene;

  void init(const Post&) override {
    // Thirteen entries of 15 make 195, so `y` starts 97.5 above the centre and the first line
    // stands 82.5 above it.
    double y = kScreenCenter.y - kLines.size() * kLineHeight / 2;
    for (const int id : kLines) {
      // Blank entries advance `y` too, which leaves their row empty.
      y += kLineHeight;
      if (id != kBlank) drawText(this, app.getTextData(id), {.size = 15, .outline = Outline::None}).at(160, y);
    }
  }

  void touch(const Touch& touch) override {
    if (touch.phase == TouchPhase::Ended) app.gm.setView("mode_title_server");
  }
};

}  // namespace

Ref<Scene> mode_title_message(Group& camera, App& app) { return camera.add<NoticeScene>(app); }

}  // namespace tulvex::scenes
