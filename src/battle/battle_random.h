#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"

namespace tulvex::battle {

/// The source of every chance in a fight. It logs its draws, and repeats those of a recorded fight where they fit.
class BattleRandom {
 public:
  /// `randomData` is the log of a recorded fight, or empty.
  BattleRandom(uint64_t seed, std::string_view randomData);

  /// From low to high, both included.
  int battleRandom(int low, int high);
  /// Every draw so far, joined by ",".
  [[nodiscard]] std::string logText() const;
  [[nodiscard]] const std::vector<int>& randomLog() const { return randomLog_; }

 private:
  Random generator_;
  std::vector<std::optional<int64_t>> randomTable_;
  std::vector<int> randomLog_;
};

}  // namespace tulvex::battle
