#pragma once

#include <vector>

#include "platform/tween.h"

namespace tulvex {
class App;
}

namespace tulvex::chara {

/// A hero to present, and why.
struct StagingEntry {
  enum class Type { newHero, rankUp, changeInfo };

  int no = 0;
  Type type = Type::newHero;
  int rank = 0;  ///< The new one, for `rankUp`.
};

/// Presents the heroes above everything else, a card for each, with a tap leading to the next. `onEnd` runs after the
/// last; at once for an empty list, and never when another presentation takes this one's place or the scene that
/// asked for it has gone. The back key does nothing while it shows.
void stagingHeroes(App& app, std::vector<StagingEntry> entries, Action onEnd = {});

}  // namespace tulvex::chara
