#pragma once

#include "scenes/mode_hero/hero_scene.h"

namespace tulvex::heroes {

/// The player's skill points, the countdown to the next, and the refill for diamonds. It shows only with the skill tab.
class SkillPointCounter : public Group {
 public:
  SkillPointCounter(Group& parent, HeroScene& scene);

  const api::SkillPoints& points() const { return points_; }
  /// Asks the server, under the overlay.
  void check();
  /// False when no VIP level is known to offer more.
  bool offerVip();
  /// Calls `redraw` each time the points arrive, for as long as `owner` lives.
  void onPoints(const Ref<Node>& owner, std::function<void()> redraw);

 private:
  void skillpointListener(api::SkillPoints points);
  void drawCount(std::optional<int> remaining);
  void startCountdown();
  void askForRefill();
  void showRefill(const api::SkillRefill& terms);
  void buyRefill();

  HeroScene& scene_;
  App& app_;
  api::SkillPoints points_;
  std::vector<std::pair<Ref<Node>, std::function<void()>>> watchers_;
  Ref<Text> count_;
  Ref<GeneralButton> plus_;
};

}  // namespace tulvex::heroes
