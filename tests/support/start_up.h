#pragma once

#include <algorithm>
#include <mutex>

#include "devserver/dev_server.h"
#include "tests/support/game.h"
#include "ui/toolkit.h"

namespace tulvex::tests {

/// From the logo to the title's prompt.
inline constexpr auto kToTitle = R"(
  tap 160 400
  wait scene mode_title_message
  tap 160 400
  tap "第1サーバー"
  wait "TOUCH TO START"
)";

/// Records the requests that reach the server, and answers chosen ones in its place.
class Switchboard {
 public:
  explicit Switchboard(Sandbox& sandbox) : server_(sandbox.server()) {
    server_.intercept([this](const dev::Exchange& exchange) {
      const std::lock_guard lock(mutex_);
      const std::string& request = requests_.emplace_back(exchange.endpoint + " " + exchange.query);
      for (const auto& [part, interception] : rules_) {
        if (contains(request, part)) return interception;
      }
      return dev::Interception{};
    });
  }
  ~Switchboard() { server_.intercept({}); }

  // `part` is looked for in "endpoint query".
  void answer(const std::string& part, std::string body) {
    set(part, {dev::Interception::Answer, 200, std::move(body)});
  }
  void drop(const std::string& part) { set(part, {dev::Interception::DropBefore}); }
  void pass(const std::string& part) { set(part, {}); }
  /// How many such requests have come so far.
  int count(const std::string& part) {
    const std::lock_guard lock(mutex_);
    return std::ranges::count_if(requests_, [&](const std::string& request) { return contains(request, part); });
  }

 private:
  void set(const std::string& part, dev::Interception interception) {
    const std::lock_guard lock(mutex_);
    rules_[part] = std::move(interception);
  }

  dev::DevServer& server_;
  std::mutex mutex_;
  std::map<std::string, dev::Interception> rules_;
  std::vector<std::string> requests_;
};

/// Puts an empty screen in the place of a scene. `onEnter` is its `init`.
inline void replaceScene(App& app, const std::string& name, std::function<void(const Post&)> onEnter = {}) {
  struct Blank : Scene {
    using Scene::Scene;
    void init(const Post& post) override {
      if (onEnter) onEnter(post);
    }
    std::function<void(const Post&)> onEnter;
  };
  app.gm.extend(name, [onEnter](Group& camera, App& owner) {
    auto scene = camera.add<Blank>(owner);
    scene->onEnter = onEnter;
    return Ref<Scene>(scene);
  });
}

}  // namespace tulvex::tests
