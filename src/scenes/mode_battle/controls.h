#pragma once

#include "scenes/mode_battle/session.h"

namespace tulvex::battle_scene {

/// The pause and AUTO buttons, the next-wave arrow, the counters' icons, the clock and the wave's label.
class Controls {
 public:
  static constexpr Point kAutoButton{250, 20};

  explicit Controls(Session& session);

  /// While set, a tap on AUTO switches it on and calls this: the hint that asks for that tap.
  Action onHintedAuto;

  void showWave(int wave, int maxwave);
  void timeViewFunc(int timeLeft);
  void showNextMove(bool shown) { nextMove->alpha = shown ? 1 : 0; }
  bool waitsForNextMove() const { return nextMove->alpha > 0; }

 private:
  /// A button with two looks.
  struct Switch {
    Ref<Image> off, on;
    void show(bool isOn) const;
  };

  Switch makeSwitch(Parent layer, Point at, const std::string& offName, const std::string& onName, bool usable,
                    Action action);
  void makeNextMove();
  void makeCounter(const std::string& icon, Point at, std::optional<double> width);
  void togglePause();
  void openPauseMenu();
  void makeMusicSwitch();
  void toggleAuto();
  void setAuto(bool on);

  Session& session_;
  Switch button_pause, button_auto;
  Ref<Group> nextMove, waveLabel_;
  Ref<Text> time;
};

}  // namespace tulvex::battle_scene
