/*
 * Holds the current scene and replaces it over several frames. `setView` only records the request,
 * and `play`, run each frame, carries it out, either behind a white fade or by sliding the camera.
 * Both ways end in `swap`, and both use `fade.cased` to tell how far the change has come. Touches
 * and system events reach the scene only while no change is running.
 */
#include "app/scene_manager.h"

#include <cmath>

#include "app/app.h"
#include "ui/toolkit.h"

namespace tulvex {
namespace {

constexpr int kFadeCounts = 5;
constexpr double kSlideMs = 300;
constexpr double kSlideDistance = 100;

// `out` is where the camera group carries the old scene, and `in` is where the new one starts
// before it moves to the origin. For `Left` the old scene leaves towards x = 100 and the new one
// comes from x = -100.
struct SlidePath {
  Point out, in;
};

SlidePath pathOf(Transition kind) {
  constexpr double d = kSlideDistance;
  switch (kind) {
    case Transition::Left: return {{d, 0}, {-d, 0}};
    case Transition::Right: return {{-d, 0}, {d, 0}};
    case Transition::Up: return {{0, d}, {0, -d}};
    case Transition::Down: return {{0, -d}, {0, d}};
    case Transition::DownUp: return {{0, d}, {0, d}};
    case Transition::White: break;
  }
  return {};
}

Ref<Group> newLayer(App& app) { return app.stage.content->addGroup(); }

}  // namespace

// Each `newLayer` adds a group to the stage's content, and members are built in the order in which
// the class declares them, so reordering the declarations reorders the layers.
SceneManager::SceneManager(App& app)
    : back_ui(newLayer(app)),
      camera(newLayer(app)),
      fade(newLayer(app)),
      front_ui(newLayer(app)),
      status_view(newLayer(app)),
      button_ui(newLayer(app)),
      front_adv(newLayer(app)),
      front_message(newLayer(app)),
      now_front(newLayer(app)),
      web_view(newLayer(app)),
      touch_effect(newLayer(app)),
      loading(newLayer(app), app),
      app_(app),
      slideBlocker_(makeShade(app.stage.content, kInvisible).withAlpha(0)) {}

std::vector<std::string> SceneManager::sceneNames() const {
  std::vector<std::string> names;
  for (const auto& entry : factories_) names.push_back(entry.first);
  return names;
}

bool SceneManager::setView(const std::string& view, Post post, std::optional<Transition> fadeCase) {
  if (isChanging()) return false;
  if (!factories_.contains(view)) {
    app_.print("There is no scene " + view);
    return false;
  }
  nextView = view;
  // Copied before the next line moves `post` away.
  NOWVIEDATA = {view, post};
  if (!post.empty()) post_ = std::move(post);
  // Without a given transition the present one stays, which after a slide is `White` again.
  if (fadeCase) fadeCase_ = *fadeCase;
  now_front->clear();
  return true;
}

void SceneManager::play() {
  if (fadeCase_ == Transition::White) fade.fadePlay();
  // The local reference keeps the scene alive until its `play` returns, even if `nowView` is
  // replaced meanwhile.
  if (const Ref<Scene> scene = nowView) scene->play();
  if (nextView) {
    status_view->clear();
    if (fadeCase_ != Transition::White) {
      // A slide asked for on the last frame of a white change starts once that is put away.
      if (fade.cased == Fade::State::Complete) fade.fadeStop();
      // `slide` sets the state to `Fade`, so the following frames, on which `nextView` is still
      // set, do not start it a second time.
      if (fade.cased == Fade::State::Stop) slide();
    } else if (fade.cased == Fade::State::Complete && fade.alpha() > 0) {
      swap();
      fade.setFade(1, 0, kFadeCounts);
      tintTabs();
    } else {
      fade.setFade(0, 1, kFadeCounts);
    }
  }
  // Has to come after the branch above, which must still find the finished fade-in as `Complete`
  // in order to swap.
  if (fadeCase_ == Transition::White && fade.cased == Fade::State::Complete) fade.fadeStop();
}

// Needs `nextView` to be set. The old scene is gone before the new one is made, and the request
// and its post are emptied as they are taken, so the post cannot reach a later scene.
void SceneManager::swap() {
  final();
  loading.stopFunc();  // what the old scene waited for is no concern of the next
  currentName_ = *std::exchange(nextView, std::nullopt);
  nowView = factories_.at(currentName_)(*camera, app_);
  nowView->init(std::exchange(post_, {}));
  // What a lost reply left unread is read on entering a screen, which draws itself again once it has come.
  app_.server.readUnread();
}

void SceneManager::slide() {
  const SlidePath path = pathOf(fadeCase_);
  const auto move = [this](Point target, double alpha, Action then) {
    camera->to(
        {.time = kSlideMs, .x = target.x, .y = target.y, .alpha = alpha, .ease = Ease::OutExpo, .onComplete = then});
  };
  fade.cased = Fade::State::Fade;
  slideBlocker_->alpha = 1;
  // The callbacks run after `slide` has returned, so they capture `path` and `move` by value. The
  // camera jumps to the other side while its alpha is 0, and the whole slide takes twice
  // `kSlideMs`.
  move(path.out, 0, [this, path, move] {
    camera.at(path.in);
    swap();
    move({}, 1, [this] {
      slideBlocker_->alpha = 0;
      fadeCase_ = Transition::White;
      fade.cased = Fade::State::Stop;
    });
  });
}

void SceneManager::tintTabs() {
  for (const auto& [name, tab] : BOTTOM_BUTTON) {
    if (tab) tab->effect = name == BUTTONCASE ? Effect::monotone(1, 0.7, 0) : Effect{};
  }
}

void SceneManager::touch(const Touch& touch) {
  if (isChanging() || !nowView) return;
  nowView->touch(touch);
  if (touch.phase == TouchPhase::Began && TOUCH_EFF) burst({touch.x, touch.y});
}

void SceneManager::burst(Point at) {
  constexpr int kParticles = 20;
  Random& random = app_.platform.random;
  // Clears what is left of the last burst, so quick taps do not pile up particles.
  touch_effect->clear();
  for (int i = 0; i < kParticles; ++i) {
    const double scale = random.between(1, 5) / 10.0;
    const double distance = random.between(35, 45);
    const double angle = random.between(1, 360);
    tweenAway(setImage(touch_effect, "image/effect/fever_screenB.png", at.x, at.y, scale),
              {.time = 500,
               .x = at.x + distance * std::cos(angle),
               .y = at.y + distance * std::sin(angle),
               .scale = 0.01,
               .rotation = random.between(-2, 2) * 360});
  }
}

void SceneManager::onSystem(SystemEvent event) {
  if (nowView && !isChanging()) nowView->onSystem(event);
}

// The scene gives back its outside changes while it still exists, and is removed only then. On the
// first change there is no scene to ask.
void SceneManager::final() {
  if (nowView) nowView->final();
  del(nowView);
}

}  // namespace tulvex
