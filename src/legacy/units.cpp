/*
 * Adds and removes units and book entries on the server, and answers questions about the parties.
 * Adding and removing first pass the device check, then send one statement for the whole list, and
 * change the local collections in the callbacks. The loading overlay is shown around those
 * requests and hidden before the caller's action runs. The remaining functions read the game's
 * data, and partyCheckFunc combines them to decide whether the player may go on.
 */
#include "legacy/units.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/app.h"
#include "core/text.h"
#include "legacy/anomaly_report.h"
#include "legacy/gateway.h"
#include "menus/message_dialog.h"

namespace tulvex::legacy {
namespace {

constexpr int kAddCase = 8, kRemoveCase = 9;

// The overlay goes before the action runs, so an action that starts another request can show it
// again. An empty action is allowed.
Action thenHideOverlay(App& app, Action onDone) {
  return [&app, onDone = std::move(onDone)] {
    app.gm.loading.stopFunc();
    if (onDone) onDone();
  };
}

/// The units, their indexes and the book change on the device only as the server takes each of them.
void storeUnits(Game& game, const std::vector<Unit>& units, const Action& onDone) {
  App& app = game.app;
  std::vector<Unit> added;
  std::vector<std::string> rows;
  std::vector<int> newToBook;
  // Indexes run on from the stored counter. With the counter at 7 and unit numbers 12, 0 and 5,
  // the 0 is skipped, the others get 7 and 8, and the new counter is 9.
  int next = game.PLAYERS.unitindex;
  for (Unit unit : units) {
    if (unit.no <= 0) continue;
    unit.index = next++;
    added.push_back(unit);
    // Two units of the same new character make a single book entry.
    if (!game.BOOKS.contains(unit.no) && std::ranges::count(newToBook, unit.no) == 0) newToBook.push_back(unit.no);
    rows.push_back(
        fmt::format("( NULL , {} , {} , {} , {} , {} )", app.player.AID, unit.index, unit.no, unit.lv, unit.exp));
  }
  const Action finish = thenHideOverlay(app, [&game, added, newToBook, onDone] {
    for (const Unit& unit : added) game.UNITS[unit.index] = unit;
    addBooks(game, newToBook);
    if (onDone) onDone();
  });
  // With nothing to store, the caller's action still runs, without a request.
  if (rows.empty()) return finish();
  app.gm.loading.playFunc();
  // The counter is saved before the units. If the insert then does not go through, some indexes
  // stay unused, but none is given out twice.
  saveOwnRow(app, "players", {{"unitindex", std::to_string(next)}}, [&game, rows, next, finish] {
    game.PLAYERS.unitindex = next;
    runStatement(game.app,
                 "INSERT INTO `units` ( `id` ,`mid` ,`index` ,`no` ,`lv` ,`exp` ) VALUES " + join(rows, ",") + ";",
                 finish);
  });
}

}  // namespace

// An empty list returns at once, and neither action is called. The list and actions are captured
// by value because the device check may answer after this function has returned.
void addUnit(Game& game, std::vector<Unit> units, Action onDone, Action onRefused) {
  if (units.empty()) return;
  udidCheckFunc(
      game.app, kAddCase, [=, &game] { storeUnits(game, units, onDone); }, std::move(onRefused));
}

void removeUnit(Game& game, std::vector<int> indexes, Action onDone) {
  // Here too an empty list ends the call without running onDone.
  if (indexes.empty()) return;
  udidCheckFunc(game.app, kRemoveCase, [=, &game] {
    std::vector<std::string> conditions;
    for (const int index : indexes) {
      conditions.push_back(fmt::format("(`mid` = {} AND `index` = {})", game.app.player.AID, index));
    }
    game.app.gm.loading.playFunc();
    // Once the server has let the units go, they leave the parties too, whose slots would name nobody.
    runStatement(game.app, "DELETE FROM `units` WHERE " + join(conditions, " OR ") + ";",
                 thenHideOverlay(game.app, [&game, indexes, onDone] {
                   for (const int index : indexes) {
                     game.UNITS.erase(index);
                     // Zero marks an empty slot. Replacing instead of erasing keeps the other
                     // units, and so the leader, in their places.
                     for (Party& party : game.PARTY) std::ranges::replace(party, index, 0);
                   }
                   if (onDone) onDone();
                 }));
  });
}

// Does not look for numbers already in the book; storeUnits filters them before calling. BOOKS
// changes in the callback, so it does not yet hold them when this returns.
void addBooks(Game& game, const std::vector<int>& numbers) {
  std::vector<std::string> rows;
  for (const int no : numbers) rows.push_back(fmt::format("( NULL , {} , {} )", game.app.player.AID, no));
  if (rows.empty()) return;
  runStatement(game.app, "INSERT INTO `books` ( `id` ,`mid` ,`no` ) VALUES " + join(rows, ",") + ";",
               [&game, numbers] { game.BOOKS.insert(numbers.begin(), numbers.end()); });
}

int getUnitCount(const Game& game) { return static_cast<int>(game.UNITS.size()); }

// Index 0 matches any empty slot, so ask with the index of a real unit.
bool partyThisSetCheck(int index, const Party& party) { return std::ranges::count(party, index) > 0; }

bool partySetCheck(const Game& game, int index) {
  return std::ranges::any_of(game.PARTY, [index](const Party& party) { return partyThisSetCheck(index, party); });
}

// Counts filled slots even if their unit is not in UNITS, whereas getPartyCost leaves such slots
// out.
int getPartyCount(const Game& game) {
  return static_cast<int>(std::ranges::count_if(game.shownParty(), [](int index) { return index != 0; }));
}

int getPartyCost(const Game& game) {
  int cost = 0;
  for (const int index : game.shownParty()) {
    if (game.UNITS.contains(index)) cost += game.data.getCharaData(game.UNITS.at(index).no).cost;
  }
  return cost;
}

// The first failing check decides the dialog: cost, then an empty party, then too many units.
// Being exactly at the cost or unit limit passes.
void partyCheckFunc(Game& game, const Action& onOk) {
  const auto sendTo = [&game](std::string text, std::string scene) {
    const auto leave = [&game, scene] { game.data.openScene(scene, 0); };
    makeMessage(game.app,
                {{.souce = std::move(text), .souceImage = {{.name = "image/ui/ok.png", .y = 320, .tapFunc = leave}}}});
  };
  if (getPartyCost(game) > game.data.getCost(game.MASTERS.lv)) {
    sendTo("パーティコストがオーバーしています\nパーティ編成をして下さい", "mode_org");
  } else if (getPartyCount(game) == 0) {
    sendTo("パーティがいません\nパーティ編成をして下さい", "mode_org_front");
  } else if (getUnitCount(game) > game.PLAYERS.unit) {
    sendTo("ユニット数が所持最大数を超えています\nユニット枠を追加しますか？", "mode_gacha_front");
  } else {
    onOk();
  }
}

}  // namespace tulvex::legacy
