/*
 * Gathers the scripts of all groups into one list, finds them by motion id and runs the rows that
 * a cue calls for.
 */
#include "battle/scripts/registry.h"

#include <algorithm>

#include "battle/scripts/vocabulary.h"
#include "battle/unit.h"

namespace tulvex::battle::script {

std::span<const Scripts> allScripts() {
  // Built once, on the first call, and not changed afterwards, so the spans and pointers handed
  // out stay valid.
  static const std::vector<Scripts> all = [] {
    // The dragon is moved by its story scene and does nothing on its cues.
    std::vector<Scripts> list{{.id = kDragonId}};
    for (auto group : {heroes10001To10007, heroes10008To10013, heroes10014To10020, heroes10021To10026,
                       heroes10027To10032, enemies, bigEnemies}) {
      std::ranges::move(group(), std::back_inserter(list));
    }
    return list;
  }();
  return all;
}

const Scripts* findScripts(int motionFile) {
  const auto all = allScripts();
  const auto found = std::ranges::find(all, motionFile, &Scripts::id);
  return found == all.end() ? nullptr : &*found;
}

const Scripts& plainScripts() {
  static const Scripts scripts{.attack = {{1, on(target, {strike(plain(atk)), se(kSlash)})}}};
  return scripts;
}

void runCue(Battle& battle, Unit& unit, Skill action, int step) {
  const Cast cast{.battle = &battle, .caster = &unit, .target = unit.attackTarget, .action = action, .step = step};
  // A unit that is not plain must have a motionFile in the list, because the result of the lookup
  // is dereferenced.
  const Scripts& scripts = unit.isPlain() ? plainScripts() : *findScripts(unit.motionFile);
  for (const Row& row : scripts.of(action)) {
    // Both ends count and the search goes on after a match, so every row that covers the step
    // runs, in table order.
    if (row.steps.first <= step && step <= row.steps.last) row.act(cast);
  }
}

}  // namespace tulvex::battle::script
