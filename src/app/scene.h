#pragma once

#include <any>
#include <string>
#include <string_view>

#include "platform/node.h"

namespace tulvex {

class App;
enum class SystemEvent;

/// The parameters of a scene change: one of the structs in app/posts/, or nothing.
class Post {
 public:
  Post() = default;
  template <class Fields>
  requires(!std::same_as<Fields, Post>) Post(Fields fields) : fields_(std::move(fields)) {}

  bool empty() const { return !fields_.has_value(); }
  /// The fields, or their defaults when the post is empty or meant for another scene.
  template <class Fields>
  Fields get() const {
    const auto* fields = std::any_cast<Fields>(&fields_);
    return fields ? *fields : Fields{};
  }

 private:
  std::any fields_;
};

/// The scenes in which the developers try one thing at a time. Only the simulator's panel on the title screen leads to
/// them.
inline bool isDeveloperBench(std::string_view scene) {
  for (const std::string_view bench :
       {"mode_advtest", "mode_dltest", "mode_post_test", "mode_sqlite_test", "mode_test", "mode_testop"}) {
    if (scene == bench) return true;
  }
  return false;
}

/// A scene by name, with what it is entered with.
struct View {
  std::string view;
  Post post;
};

/// One visit to a screen, and the root group of all it draws. It is made when the screen is entered and removed, with
/// its tweens and timers, when it is left; what must outlast the visit belongs in `App::state`.
class Scene : public Group {
 public:
  Scene(Group& camera, App& owner) : Group(camera), app(owner) {}

  /// Builds the screen. It must not ask for another scene: do that from a later event.
  virtual void init(const Post& post) = 0;
  /// Each frame, also while a change runs.
  virtual void play() {}
  /// Touches that no node consumed.
  virtual void touch(const Touch&) {}
  virtual void onSystem(SystemEvent) {}
  /// Gives back what the visit changed outside its own group.
  virtual void final() {}

  /// Tests true until the screen is left. A callback that holds it may use `this` even after that.
  Ref<Scene> visit() { return this; }

  App& app;
};

}  // namespace tulvex
