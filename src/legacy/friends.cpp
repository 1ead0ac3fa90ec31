/*
 * Loads the friends and the count of open requests into the Game, draws the row of another player,
 * grants lists of gifts and checks a time span by the server's clock. The loaders share select,
 * which tells an empty result from a failure. Gifts are granted strictly in turn: grantNext starts
 * one and hands the rest of the list to that step's callback.
 */
#include "legacy/friends.h"

#include <algorithm>

#include "app/app.h"
#include "legacy/currency.h"
#include "legacy/pieces.h"
#include "legacy/units.h"
#include "ui/toolkit.h"

namespace tulvex::legacy {
namespace {

constexpr int64_t kMostClockLead = 60;

/// Runs a query whose "MISS" and "null" mean that there are no rows; they give an answer without a value.
template <class T, class Read>
void select(App& app, const std::string& sql, Read read, std::function<void(const std::optional<T>&)> use) {
  app.server.getDBsql(sql, [&app, read, use](const Reply& reply) {
    // Tested before failure and parsing, so that an empty result reaches the caller as an answer
    // and raises no network error.
    if (reply.response == "null" || reply.holds("MISS")) return use({});
    const std::optional<T> value = reply.failed() ? std::nullopt : tryRead(reply, read);
    // On an error the caller hears nothing back, so its onDone does not run and the value held in
    // the Game stays as it was.
    value ? use(value) : NetworkErrorMessage(app);
  });
}

// Diamonds, pt and gold use qty; a unit uses only no.
struct Gift {
  std::string type;
  int64_t qty = 0;
  int no = 0;
};

/// What is left to grant, and what has been.
struct GiftRun {
  std::vector<Gift> gifts;
  int logCase;
  std::function<void(const std::string&)> onDone;
  std::string summary;
};

// The run is passed by value, so each callback owns the gifts still to come and the summary so
// far. A step that does not call back ends the chain, and the gifts before it stay granted.
void grantNext(Game& game, GiftRun run) {
  App& app = game.app;
  if (run.gifts.empty()) {
    app.gm.loading.stopFunc();
    if (run.onDone) run.onDone(run.summary);
    return;
  }
  const Gift gift = run.gifts.front();
  run.gifts.erase(run.gifts.begin());
  // It copies the run when called, so it must come after the erase, or the same gift would be
  // granted again without end. Each line starts with a break: 5 diamonds and 100 gold give "\nダイヤ
  // 5個\nGold 100".
  const auto thenTell = [&](const std::string& line) -> Action {
    run.summary += "\n" + line;
    return [&game, run] { grantNext(game, run); };
  };
  app.gm.loading.playFunc();
  if (gift.type == "diamond") {
    addDiamond(game, gift.qty,
               [&game, gift, logCase = run.logCase, next = thenTell(fmt::format("ダイヤ {}個", gift.qty))] {
                 // Logged before moving on, because the log reads the present balance and the next
                 // gift may change it.
                 diamondLog(game, logCase, gift.qty);
                 next();
               });
  } else if (gift.type == "pt") {
    addPt(game, gift.qty, thenTell(fmt::format("友情Pt {}", gift.qty)));
  } else if (gift.type == "gold") {
    addGold(game, gift.qty, thenTell(fmt::format("Gold {}", gift.qty)));
  } else if (gift.type == "unit") {
    addUnit(game, {{.no = gift.no, .limit = 0}}, thenTell(game.data.getCharaData(gift.no).name), [&app] {
      app.gm.loading.stopFunc();
      NetworkErrorMessage(app);
    });
  } else {
    // A type that is not known is passed over and leaves no line in the summary.
    grantNext(game, run);
  }
}

}  // namespace

// Counts the rows of case 0 that have the player on either side but someone else in `send`. A
// count already held is used without asking the server.
void friendAppCount(Game& game, Action onDone) {
  if (game.FRIEND_APP_QTY) return onDone();
  select<int>(
      game.app,
      fmt::format("SELECT count(*) FROM `friends` WHERE `case` = 0 AND `send` != {0} AND (`ida` = {0} OR `idb` = {0});",
                  game.app.player.AID),
      [](const Json& rows) { return rows["1"]["count(*)"].toInt(); },
      [&game, onDone](const std::optional<int>& count) {
        game.FRIEND_APP_QTY = count.value_or(0);
        onDone();
      });
}

void getFriend(Game& game, Action onDone) {
  const int64_t self = game.app.player.AID;
  const auto read = [self](const Json& rows) {
    std::vector<int64_t> friends;
    for (const Json& row : rows.container().items()) {
      // The player can stand in either column, so the friend is the other one: for player 7, a row
      // of 7 and 9 gives 9, and a row of 4 and 7 gives 4.
      if (row["case"].toInt() == 1) friends.push_back(row[row["ida"].toInt64() == self ? "idb" : "ida"].toInt64());
    }
    return friends;
  };
  select<std::vector<int64_t>>(game.app,
                               fmt::format("SELECT * FROM `friends` WHERE `ida` = {0} AND `case` = 1 UNION "
                                           "SELECT * FROM `friends` WHERE `idb` = {0} AND `case` = 1 LIMIT 999;",
                                           self),
                               read, [&game, onDone](const auto& friends) {
                                 // No rows leave FRIEND without a value, which checkNewFriendAll
                                 // answers with false.
                                 game.FRIEND = friends;
                                 if (onDone) onDone();
                               });
}

// The stored alerts are looked up by friend id, and one missing id is enough. When nothing has
// been stored the answer is true even for an empty list.
bool checkNewFriendAll(const Game& game) {
  if (!game.FRIEND) return false;
  const std::string stored = game.app.files.dataLoadSys("friend_alerts").value_or("");
  const Json told = Json::parse(stored);
  return stored.empty() ||
         std::ranges::any_of(*game.FRIEND, [&](int64_t id) { return !told[std::to_string(id)].present(); });
}

Ref<Image> setOtherPlayerList(Game& game, Parent group, const OtherPlayer& player, OnPlayer onRow, OnPlayer onLeader) {
  const auto listen = [&](const Ref<Node>& node, const OnPlayer& action) {
    // The player is copied into the handler, since the caller's object may be gone by the time of
    // the tap. An action left empty makes the tap do nothing.
    onClick(game.app.ui, node, [player, action] {
      if (action) action(player);
    });
  };
  const auto figure = [&](const char* mark, const char* prefix, int number, double x) {
    setImage(group, mark, x, 0);
    drawNumOld(group, number, x + 18, 0, {.align = DigitAlign::Right, .prefix = prefix, .pitch = 9, .scale = 0.4});
  };
  const auto row = setImage(group, "image/ui/friend_list.png", 0, 0);
  listen(row, onRow);
  const auto leader = makeCharaPiece(group, game, UnitKind::player, player.leaderno).at(-118, 0);
  leader->showLevel(player.leaderlv);
  listen(leader, onLeader);
  fitWidth(drawText(group, player.name, {.size = 13}).leftAt(-86, 0), 105);
  if (player.lv) figure("image/home/status_lv_b.png", "lvb", *player.lv, 36);
  if (player.playerClass) figure("image/ui/mark_class.png", "class_", *player.playerClass, 98);
  return row;
}

void addGiftFunc(Game& game, const std::string& giftList, int logCase, std::function<void(const std::string&)> onDone) {
  const auto read = [](const Json& gift) {
    return Gift{gift["type"].toText(""), gift["qty"].toInt(0), gift["no"].toInt(0)};
  };
  grantNext(game, {Json::parse(giftList).list(read), logCase, std::move(onDone)});
}

void checkRaidTime(Game& game, int64_t start, int64_t end, std::function<void(bool)> result) {
  game.app.server.getDBtime([=, &app = game.app](const Answer<int64_t>& now) {
    // A device clock 60 or more ahead of the server is refused, and result is not called: 1000
    // against 940 fails, 1000 against 941 passes. A clock that is behind is accepted by any amount
    // and set right below.
    if (!now || app.clock.TimeMaster - *now >= kMostClockLead) return NetworkErrorMessage(app);
    app.clock.TimeMaster = *now;
    // Both ends belong to the span.
    result(start <= *now && *now <= end);
  });
}

}  // namespace tulvex::legacy
