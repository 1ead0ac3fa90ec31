#pragma once

#include <map>

#include "battle/record.h"

namespace tulvex::battle {

struct Battle;
class Unit;

/// Sets up one wave after the other, and takes the heroes from each to the next.
class Waves {
 public:
  explicit Waves(Battle& battle) : battle_(battle) {}

  /// Clears the field, forms the next wave and starts its fight 250 ms later.
  void waveStartFunc();
  /// For each step in which a wave other than the last lies won: waits for the player or, in auto mode, leaves it.
  void onCleared();
  /// The player asks to go on.
  void requestExit();
  /// For each frame of the walk out: fades to the next wave once the heroes are off the screen.
  void nextWaveFunc();

  [[nodiscard]] int wave() const { return wave_; }
  [[nodiscard]] int maxwave() const;
  [[nodiscard]] bool isLast() const { return wave_ >= maxwave(); }
  [[nodiscard]] bool waveExitFlag() const { return waveExitFlag_; }
  /// Whether the next-wave arrow shows.
  [[nodiscard]] bool awaitsPlayer() const { return awaitsPlayer_; }

 private:
  /// What a hero takes along.
  struct Carried {
    double hp = 0, energy = 0;
  };

  void clearField();
  Unit& enter(Side side, const CharaParams& record);
  void addHero(const CharaParams& record);
  void addEnemy(const CharaParams& record, bool storyBoss);
  void rest(Unit& hero);
  void showArrow(bool shown);

  Battle& battle_;
  int wave_ = 0;
  bool waveExitFlag_ = false, awaitsPlayer_ = false;
  std::map<int, Carried> carried_;  ///< By the heroes' index.
};

}  // namespace tulvex::battle
