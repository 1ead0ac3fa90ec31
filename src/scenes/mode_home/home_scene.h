#pragma once

#include "api/home.h"
#include "app/scene.h"
#include "scenes/mode_home/town.h"

namespace tulvex::home {

/// The hub of the game: the town with its facilities, and the notices that greet the player.
class HomeScene : public Scene {
 public:
  using Scene::Scene;

  void init(const Post&) override;
  void play() override { town->coast(); }
  void final() override;

  // From the bottom up.
  Ref<Town> town;
  Ref<Group> buttonGroup;
  Ref<Group> tipsGroup;
  Ref<Group> popupGroup;   ///< One window at a time.
  Ref<Group> windowGroup;  ///< What that window opens over itself.
  Ref<Node> loginmark;     ///< Beside the login bonus button while a bonus waits.

 private:
  void loadStatus();
  void build(const api::HomeStatus& status);
  void drawButtons(const api::HomeStatus& status);
  void facilityTapped();

  bool pointing_ = false;
};

}  // namespace tulvex::home
