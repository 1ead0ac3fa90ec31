#pragma once

namespace tulvex::battle {

struct Battle;

/// Counts the time down, notices a win or a loss, and plays out the seconds between that and the result screen.
class Outcome {
 public:
  explicit Outcome(Battle& battle) : battle_(battle) {}

  void startClock();
  /// After the queues of each fighting step. When both sides fall together, the heroes have won.
  void winCheckFunc();
  /// After each step: moves on from a decision to the poses or the wait.
  void playOut();

  [[nodiscard]] int timeLeft() const { return timeLeft_; }

 private:
  void win();
  void lose();
  void winInitFunc();
  void loseInitFunc();
  void finishAfter(double ms, bool won);

  Battle& battle_;
  int timeLeft_ = 0, secondSteps_ = 0;
};

}  // namespace tulvex::battle
