/*
 * Draws the shown party as a row of slots and lets the player page through the parties. Arrows and
 * swipes both go through one step function, which changes the party number in the game's masters
 * record, slides the old slots out and then calls partyView again to rebuild the strip. The party
 * of the opening is kept in the game object, so it survives these rebuilds. Paging changes nothing
 * on the server; that happens when the caller runs the returned action.
 */
#include "legacy/party_strip.h"

#include <cmath>

#include "app/app.h"
#include "legacy/pieces.h"
#include "legacy/status_sheet.h"
#include "ui/toolkit.h"

namespace tulvex::legacy {
namespace {

// Slots stand at multiples of the pitch, counted from 1, so the third one, index 2, lands on x =
// 160, where the base picture is centred.
constexpr double kSlotPitch = 160.0 / 3, kSwipe = 50;
constexpr size_t kLeaderSlot = 2;

void drawSlot(Game& game, Parent slots, Point at, int index, Parent statusGroup) {
  const auto unit = game.UNITS.find(index);
  if (unit == game.UNITS.end()) {
    setImageOfWidth(slots, "image/home/piece_non.png", kPieceSize).at(at);
    return;
  }
  const auto piece = makeCharaPiece(slots, game, UnitKind::player, unit->second.no).at(at);
  piece->showLevel(unit->second.lv);
  if (game.LOCK->contains(index)) setImage(piece, "image/ui/key_s.png", 18, -18);
  piece->onTap([&game, index, statusGroup] {
    // The unit is looked up again at the tap, as it may have left UNITS since the slot was drawn.
    if (!game.UNITS.contains(index)) return;
    makeStatusWindow(game, makeParams(game, UnitKind::player, game.UNITS, index), statusGroup, SheetMode::simple,
                     [statusGroup] { statusGroup->clear(); });
  });
}

void saveChoice(Game& game) {
  auto& masters = game.MASTERS;
  if (!game.partynoOld || *game.partynoOld == masters.partyno) return;
  // Cleared before sending, so a second run of the action returns early. If the leader's slot
  // names no unit, the former leader values go out with the new party number.
  game.partynoOld.reset();
  if (const auto leader = game.UNITS.find(game.shownParty()[kLeaderSlot]); leader != game.UNITS.end()) {
    masters.leaderno = leader->second.no;
    masters.leaderlv = leader->second.lv;
  }
  const Server::Fields values{{"partyno", std::to_string(masters.partyno)},
                              {"leaderno", std::to_string(masters.leaderno)},
                              {"leaderlv", std::to_string(masters.leaderlv)}};
  game.app.server.saveDB("masters", {{"id", std::to_string(game.app.player.AID)}}, values,
                         [&app = game.app](const Reply& reply) {
                           if (!reply.delivered) NetworkErrorMessage(app);
                         });
}

}  // namespace

Action partyView(Game& game, double y, Parent strip, Parent statusGroup, std::optional<int> openingParty) {
  strip->clear();
  // A rebuild after paging passes no opening party and finds this already set, so the first value
  // stays the one to compare with.
  if (!game.partynoOld) game.partynoOld = openingParty;
  game.loadLocks();

  const auto base = setImage(strip, "image/home/party_base.png", 160, y);
  setImage(strip, "image/home/party.png", 272, y - 40);
  drawNumOld(strip, game.MASTERS.partyno, 293, y - 40,
             {.align = DigitAlign::Center, .prefix = "lv_", .pitch = 7, .scale = 0.5});
  const auto slots = strip->addGroup();
  for (int k = 1; const int index : game.shownParty()) drawSlot(game, slots, {kSlotPitch * k++, y}, index, statusGroup);

  const auto turn = [&game, y, strip, slots](int step) {
    if (game.PARTY.empty()) return;
    game.app.sound.play("sound/cancel.wav");
    // Wraps at both ends. With five parties, a step of -1 from party 1 gives (0 - 1 + 5) % 5 + 1 =
    // 5. Adding the maximum keeps the left side of % from going negative.
    game.MASTERS.partyno = (game.MASTERS.partyno - 1 + step + game.PARTY_MAX()) % game.PARTY_MAX() + 1;
    // The rebuild clears the strip, so it has to wait until the slots have slid out.
    slots->to({.time = 100, .x = step < 0 ? 480 : -160, .alpha = 0, .onComplete = [&game, y, strip] {
                 partyView(game, y, strip, game.app.gm.status_view);
               }});
  };
  setImage(strip, "image/home/arrow_s.png", 14, y)->onTap([turn] { turn(-1); });
  setImage(strip, "image/home/arrow_s.png", 306, y).scaled(-0.5, 0.5)->onTap([turn] { turn(1); });
  base->onTouch([turn](const Touch& touch) {
    const double travel = touch.x - touch.xStart;
    // A drag to the right turns back and one to the left turns on, matching the way the slots
    // leave. Travel of 50 or less does nothing.
    if (touch.phase == TouchPhase::Ended && std::abs(travel) > kSwipe) turn(travel > 0 ? -1 : 1);
    return true;
  });
  return [&game] { saveChoice(game); };
}

}  // namespace tulvex::legacy
