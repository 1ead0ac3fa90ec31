/*
 * Collects strikes and changes during a step and settles them together in flush. Since the attacks
 * go first, hit point or energy changes queued while they are resolved are still settled in the
 * same flush.
 */
#include "battle/queues.h"

#include "battle/battle.h"
#include "battle/damage.h"
#include "battle/vitals.h"

namespace tulvex::battle {
namespace {

/// Empties the queue. Entries of one unit keep their order.
template <class Entry>
std::vector<Entry> takeInOrder(std::vector<Entry>& queue) {
  // Taking the entries out first means that whatever they queue here while being resolved waits
  // for the next flush and cannot disturb the loop.
  std::vector<Entry> entries = std::exchange(queue, {});
  std::ranges::stable_sort(entries, {},
                           [](const Entry& entry) { return std::pair(entry.chara->index, entry.chara->type); });
  return entries;
}

}  // namespace

bool Queues::hpUpdateFunc(Unit& unit, double delta) {
  hpQueue_.push_back({&unit, delta});
  // A story boss at 1 or less reports no kill, though the change is queued all the same.
  if (unit.storyBoss && unit.hp <= 1) return false;
  return unit.hp > 0 && unit.hp + delta <= 0;
}

void Queues::flush() {
  for (const Attack& attack : takeInOrder(attackQueue_)) attackResultFunc(battle_, attack);
  for (const Change& change : takeInOrder(hpQueue_)) hpUpdateResultFunc(battle_, *change.chara, change.amount);
  for (const Change& change : takeInOrder(enQueue_)) addENResultFunc(battle_, *change.chara, change.amount);
}

void Queues::clear() {
  attackQueue_.clear();
  hpQueue_.clear();
  enQueue_.clear();
}

}  // namespace tulvex::battle
