/*
 * Replays recorded draws by position and falls back to the seeded generator.
 */
#include "battle/battle_random.h"

#include "core/text.h"

namespace tulvex::battle {

BattleRandom::BattleRandom(uint64_t seed, std::string_view randomData) : generator_(seed) {
  for (const std::string& entry : split(randomData, ",")) randomTable_.push_back(toInteger(entry));
}

int BattleRandom::battleRandom(int low, int high) {
  const size_t drawIndex = randomLog_.size();
  const auto stored = drawIndex < randomTable_.size() ? randomTable_[drawIndex] : std::nullopt;
  // A stored 7 for a range of 1 to 5 is replaced by a generated number, but its place is still
  // used up.
  const bool fits = stored && low <= *stored && *stored <= high;
  return randomLog_.emplace_back(fits ? static_cast<int>(*stored) : generator_.between(low, high));
}

std::string BattleRandom::logText() const { return join(randomLog_, ","); }

}  // namespace tulvex::battle
