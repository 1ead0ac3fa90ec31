#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <vector>

#include "battle/record.h"

namespace tulvex {
class Node;
}

namespace tulvex::battle {
struct Battle;
class Sprite;
class Unit;
}  // namespace tulvex::battle

namespace tulvex::battle::script {

/// What a running script knows: who acts, with which skill, and on whom. Delays, shots and strikes keep a copy.
struct Cast {
  Battle* battle;
  Unit* caster;
  Unit* target;  ///< the caster's attackTarget at the cue; may be absent or dead
  Skill action;
  int step;
  std::vector<Unit*> subjects;  ///< the units chosen by on(), touched by a shot or hurt by a strike
  int ordinal = 1;              ///< the subject's place in the list that each() walks
  Sprite* sprite = nullptr;     ///< the sprite made last
  Node* body = nullptr;         ///< what tween() moves: that sprite or one of its parts
  Sprite* touched = nullptr;    ///< the projectile that an interceptor has met

  [[nodiscard]] Unit& subject() const { return *subjects.front(); }
  [[nodiscard]] Cast about(std::vector<Unit*> units) const;
  /// 1 while the caster looks right, -1 while it looks left.
  [[nodiscard]] int cd() const;
  /// The caster's stat with its buffs.
  [[nodiscard]] double stat(Stat stat) const;
  /// The k-th power of the running skill, from 1.
  [[nodiscard]] double power(int k) const;
  [[nodiscard]] int random(double low, double high) const;
};

/// A word of a script, or a list of words done in turn.
class Act {
 public:
  Act() = default;
  Act(std::initializer_list<Act> acts);
  template <std::invocable<const Cast&> F>
  requires(!std::same_as<F, Act>) Act(F run) : run_(std::move(run)) {}

  void operator()(const Cast& cast) const {
    if (run_) run_(cast);
  }
  explicit operator bool() const { return static_cast<bool>(run_); }

 private:
  std::function<void(const Cast&)> run_;
};

/// A number that is read when the word using it runs.
class Value {
 public:
  Value(double constant) : constant_(constant) {}
  template <std::invocable<const Cast&> F>
  requires(!std::same_as<F, Value>) Value(F read) : read_(std::move(read)) {}

  double operator()(const Cast& cast) const { return read_ ? read_(cast) : constant_; }

 private:
  double constant_ = 0;
  std::function<double(const Cast&)> read_;
};

Value operator*(Value value, double factor);
/// The k-th power of the running skill, or of another one.
Value power(int k);
Value power(Skill skill, int k);
/// The level of the running skill.
Value skillLevel();
Value casterLevel();
/// The amount, negated while the caster looks left.
Value facing(double amount);
/// The amount, negated for the enemies' side.
Value bySide(double amount);

/// The cue numbers that a row of a script answers.
struct Steps {
  Steps(int only) : first(only), last(only) {}
  Steps(int from, int to) : first(from), last(to) {}
  int first, last;
};
inline constexpr int kLastCue = 999;

struct Row {
  Steps steps;
  Act act;
};

/// What one motion does on its cues. Every row that answers a cue runs, from the top.
using Script = std::vector<Row>;

/// The four scripts of a character. The last two are named after the motions that cue them.
struct Scripts {
  int id;
  Script attack, special, skill1, skill2;

  [[nodiscard]] const Script& of(Skill action) const;
};

}  // namespace tulvex::battle::script
