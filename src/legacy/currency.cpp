/*
 * Changes the player's balances from the server's value instead of the device's, and draws the
 * counters and gauges that show them. The public add functions describe their balance in a
 * Currency and hand it to add, which reads the stored value; writeSum then saves the sum and calls
 * onDone. Two changes of one balance have to be chained through onDone, because a second read
 * could otherwise come before the first write.
 */
#include "legacy/currency.h"

#include <algorithm>

#include "app/app.h"
#include "legacy/anomaly_report.h"
#include "legacy/diamond_menu.h"
#include "legacy/gateway.h"
#include "menus/menu_state.h"
#include "menus/message_dialog.h"
#include "ui/toolkit.h"

namespace tulvex::legacy {
namespace {

// The texts of healPowerMenu spell out the 50, so they have to change together with the price.
constexpr int kPowerPrice = 50, kPowerLogCase = 5;

// The pointers lead into the Game, which must therefore outlive the replies of the server. A
// balance without a counter on the screen, such as pt, leaves label null.
struct Currency {
  std::string column;
  int64_t* balance;
  int64_t cap;
  int anomalyCase;
  Ref<Text>* label = nullptr;
  double labelRight = 0;
};

Ref<Text> redraw(Game& game, Ref<Text>& label, const std::string& text, const TextStyle& style = {.size = 10}) {
  del(label);
  return label = drawText(game.app.gm.front_ui, text, style);
}

void redrawBalance(Game& game, const Currency& currency) {
  // Without a label, or while the TimeFnc job is not running, only the drawing is skipped; the
  // record keeps its new value.
  if (!currency.label || !game.app.state<MenuState>().TimeFnc.active()) return;
  redraw(game, *currency.label, std::to_string(*currency.balance)).rightAt(currency.labelRight, 40);
}

/// The record takes the server's value at once, and the sum only once the server has stored it.
void writeSum(Game& game, const Currency& currency, int64_t stored, int64_t amount, const Action& onDone) {
  App& app = game.app;
  *currency.balance = stored;
  // A stored value above the cap is cut before the change, so spending starts from the cap:
  // 10,000,050 stored and -50 give 9,999,949.
  const int64_t sum = std::min(stored, currency.cap) + amount;
  // Nothing is written here and onDone is not called, so whatever was to follow the payment does
  // not happen. 30 stored and -50 give -20, which ends here.
  if (sum < 0) {
    redrawBalance(game, currency);
    NetworkErrorMessage(app);
    return blackLog(app, currency.anomalyCase);
  }
  // The second cut is for additions: 9,999,990 and 50 are saved as 9,999,999.
  const int64_t balance = std::min(sum, currency.cap);
  saveOwnRow(app, "players", {{currency.column, std::to_string(balance)}}, [&game, currency, balance, onDone] {
    *currency.balance = balance;
    redrawBalance(game, currency);
    game.app.gm.loading.stopFunc();
    if (onDone) onDone();
  });
}

void add(Game& game, const Currency& currency, int64_t amount, Action onDone) {
  App& app = game.app;
  // A change of nothing needs no server and no overlay, but onDone still runs so that a chain of
  // steps goes on.
  if (amount == 0) {
    redrawBalance(game, currency);
    if (onDone) onDone();
    return;
  }
  app.gm.loading.playFunc();
  readStored(game, currency.column, app.player.AID,
             [=, &game](int64_t stored) { writeSum(game, currency, stored, amount, onDone); });
}

void refillPower(Game& game, int full, const Action& onDone) {
  game.app.gm.loading.playFunc();
  saveOwnRow(game.app, "players", {{"power", std::to_string(full)}}, [&game, full, onDone] {
    game.PLAYERS.power = full;
    addDiamond(game, -kPowerPrice, [&game, onDone] {
      if (onDone) onDone();
      drawPowerGauge(game);
      makeMessage(game.app, {{.souce = "体力が全回復しました！", .navi = "2"}});
      diamondLog(game, kPowerLogCase, -kPowerPrice);
    });
  });
}

/// The bar is a cover that slides off the gauge as the value grows.
void placeBar(const Ref<Node>& bar, double y, double value, double max) {
  // A value of 30 out of 60 gives 50 percent and puts the bar's left edge at 152 + 81.5 = 233.5; a
  // full gauge puts it at 315. A max of 0 counts as an empty gauge instead of dividing by it.
  const double percent = max > 0 ? value / max * 100 : 0;
  if (bar) bar.at(152 + 1.63 * percent + bar->bounds().width / 2, y);
}

}  // namespace

void readStored(Game& game, const std::string& column, int64_t rowId, std::function<void(int64_t)> then) {
  // The reply keys its rows by number from 1, and the query asks for a single one.
  const auto read = [column](const Json& rows) { return rows["1"][column].toInt64(); };
  game.app.server.getDBsql(
      fmt::format("SELECT `id`, `{}` FROM `players` WHERE `id` = {} LIMIT 1;", column, rowId),
      Server::answering<int64_t>({}, read, [&app = game.app, then = std::move(then)](const Answer<int64_t>& stored) {
        // After a failure the callback is not run, so no sum is ever computed from a value that
        // was not read.
        stored ? then(*stored) : NetworkErrorMessage(app);
      }));
}

void addGold(Game& game, int64_t amount, Action onDone) {
  add(game, {"gold", &game.PLAYERS.gold, kBalanceCap, 1, &game.players_gold, 105}, amount, std::move(onDone));
}

void addPt(Game& game, int64_t amount, Action onDone) {
  add(game, {"pt", &game.PLAYERS.pt, getMaxPt(), 2}, amount, std::move(onDone));
}

void addDiamond(Game& game, int64_t amount, Action onDone) {
  add(game, {"diamond", &game.PLAYERS.diamond, kBalanceCap, 3, &game.players_diamond, 210}, amount, std::move(onDone));
}

// The row takes its "after" from the record, so this has to be called once the change is complete,
// as from the onDone of addDiamond.
void diamondLog(Game& game, int logCase, int64_t amount) {
  App& app = game.app;
  const Server::Fields row{{"mid", std::to_string(app.player.AID)},
                           {"qty", std::to_string(amount)},
                           {"after", std::to_string(game.PLAYERS.diamond)},
                           {"case", std::to_string(logCase)},
                           {"created", std::to_string(app.clock.TimeMaster)}};
  app.server.saveDB(
      "logs", {{"id", ""}}, row, [](const Reply&) {}, false);
}

void healPowerMenu(Game& game, Parent popGroup, Action onDone) {
  const int full = game.data.getPower(game.MASTERS.lv);
  // With full power the menu ends at the message, and onDone is not called.
  if (game.PLAYERS.power >= full) return makeMessage(game.app, {{.souce = "体力は満タンですよ!", .navi = "2"}});
  // This uses the balance on the device and only chooses which offer to make. The payment itself
  // is tested again in writeSum, against the server's value.
  const bool affordable = game.PLAYERS.diamond >= kPowerPrice;
  const auto agreed = [=, &game] { affordable ? refillPower(game, full, onDone) : inappMenu(game, popGroup, onDone); };
  makeMessage(game.app, {{.souce = affordable ? "体力回復 ダイヤ50個\n今すぐ体力を全回復しますか？"
                                              : "体力回復 ダイヤ50個\nダイヤが足りません\n購入しますか？",
                          .souceImage = {{.name = "image/ui/ok.png", .x = 220, .y = 320, .tapFunc = agreed},
                                         {.name = "image/ui/button_no.png", .x = 100, .y = 320, .tapFunc = [] {}}}}});
}

void drawUnitQty(Game& game) {
  // A full box keeps the normal colour: 50 of 50 is drawn in ink, 51 of 50 in red.
  const Color color = std::ssize(game.UNITS) > game.PLAYERS.unit ? Color{255, 0, 0} : kInk;
  redraw(game, game.players_units, std::to_string(game.UNITS.size()), {10, color, Outline::None}).rightAt(282, 40);
  // The count ends and the limit begins at x 282, so the two texts read as one, such as "51/50".
  redraw(game, game.players_unitsB, fmt::format("/{}", game.PLAYERS.unit), {8, kInk, Outline::None}).leftAt(282, 40);
}

void drawExpGauge(Game& game) {
  const int needed = game.data.getExpTable(1, game.MASTERS.lv);
  // The text counts down what is missing while the bar shows what is there: 30 of 100 gives "あと70"
  // and a bar at 30 percent.
  redraw(game, game.players_exp, fmt::format("あと{}", needed - game.PLAYERS.exp)).rightAt(310, 7);
  placeBar(game.expBar, 13, game.PLAYERS.exp, needed);
}

void drawPowerGauge(Game& game) {
  const int full = game.data.getPower(game.MASTERS.lv);
  redraw(game, game.players_power, fmt::format("{}/{}", game.PLAYERS.power, full)).leftAt(152, 22);
  placeBar(game.powerBar, 27, game.PLAYERS.power, full);
}

}  // namespace tulvex::legacy
