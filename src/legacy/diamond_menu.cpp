/*
 * Sells packs of diamonds, first settling purchases left over from earlier. inappMenu fetches the
 * products, iapDataCheck reports the stored transactions one by one, and then iapFirstCheck may
 * ask its questions while listProducts draws the packs. New and left-over purchases both end in
 * creditPurchase.
 */
#include "legacy/diamond_menu.h"

#include "app/app.h"
#include "legacy/currency.h"
#include "legacy/pieces.h"
#include "menus/message_dialog.h"
#include "menus/purchase.h"
#include "ui/toolkit.h"

namespace tulvex::legacy {
namespace {

constexpr int kBoughtLogCase = 1;

void creditPurchase(Game& game, int count, Action then) {
  // The callback waits for the sum to be stored, so the alert, the log row and the next report do
  // not run after a failed credit.
  addDiamond(game, count, [&game, &app = game.app, count, then = std::move(then)] {
    app.gm.loading.stopFunc();
    app.alert({app.getTextData(162), app.getTextData(163, std::to_string(count)), {app.getTextData(25)}});
    diamondLog(game, kBoughtLogCase, count);
    if (then) then();
  });
}

/// Only a purchase that the server has taken is credited; the others stay stored.
void reportInTurn(Game& game, std::vector<Transaction> stored, const Action& then) {
  if (stored.empty()) return then();
  const Transaction transaction = stored.front();
  stored.erase(stored.begin());
  // It carries a copy of the list that is already one shorter, so the chain ends when the list is
  // empty.
  const Action next = [=, &game] { reportInTurn(game, stored, then); };
  const int count = iapCount(game.app, transaction).value_or(0);
  reportReceipt(game.app, transaction, [=, &game](api::ReportAnswer answer) {
    answer == api::ReportAnswer::Taken ? creditPurchase(game, count, next) : next();
  });
}

void listProducts(Game& game, Parent menu) {
  const auto& products = game.app.state<PurchaseState>().IAP_DATA;
  // Leaving on an empty list also keeps the pitch below from dividing by 0.
  if (!products || products->empty()) return;
  // Up to 6 rows stand 60 apart, and more are squeezed into the 400 from y 60 to 460: 10 products
  // give a pitch of 40, with centres from 80 to 440.
  const double pitch = std::min(60.0, 400.0 / static_cast<double>(products->size()));
  double y = 60 + pitch / 2;
  for (const auto& [id, product] : *products) {
    setImage(menu, "image/ui/friend_list.png").at(160, y).stretched(300, pitch - 2);
    setImage(menu, "image/ui/general/icon_gem.png", 40, y);
    fitWidth(drawText(menu, product.name, {.size = 13}).leftAt(62, y), 170);
    iapFunc(game.app, makeFreeButton(menu, "購入").at(268, y), id,
            [&game](int count) { creditPurchase(game, count, {}); });
    y += pitch;
  }
}

}  // namespace

void iapDataCheck(Game& game, Action then) {
  const std::vector<Transaction> stored = storedTransactions(game.app);
  if (stored.empty()) return then();
  showMessage(game.app, "未完了の決済処理を行います",
              [=, &game] { getIapData(game.app, [=, &game] { reportInTurn(game, stored, then); }); });
}

void iapFirstCheck(Game& game, int n, Action onDecline) {
  App& app = game.app;
  // On this device case the player is told and sent to the title; onDecline is not called.
  if (app.settings.deviceCase == DeviceCase::ausp) {
    return app.alert({app.getTextData(17), app.getTextData(72), {"OK"}, [&app](int) { app.gm.setView("mode_title"); }});
  }
  // Each n keeps its own answer, so settling one leaves the others to be asked. Any text in the
  // entry counts as settled.
  const std::string file = fmt::format("paymentCheck{}", n);
  if (!app.files.dataLoadSys(file).value_or("").empty()) return;
  const auto ask = [&app](int text, std::function<void(int)> onClose) {
    app.alert(
        {app.getTextData(17), app.getTextData(text), {app.getTextData(28), app.getTextData(29)}, std::move(onClose)});
  };
  const auto askAgain = [&app, ask, file] {
    ask(71, [&app, file](int button) {
      // Only the first button of the second question is remembered. After any other answer the
      // questions return on the next visit.
      if (button == 0) app.files.dataSaveSys(file, "OK");
    });
  };
  ask(70, [&app, askAgain, onDecline](int button) {
    // The second button goes on to the second question. The other one stores nothing and closes
    // the menu through onDecline.
    if (button == 1) return void(app.stage.root->after(100, askAgain));
    app.gm.loading.stopFunc();
    if (onDecline) onDecline();
  });
}

void inappMenu(Game& game, Parent parent, Action onClose) {
  const auto menu = parent->addGroup();
  const Action close = menu->ifLive([menu, onClose] {
    menu->remove();
    if (onClose) onClose();
  });
  makeShade(menu, {38, 30, 48});
  drawText(menu, "ダイヤ購入", {.size = 16}).at(160, 36);
  Push(game.app.ui, setImage(menu, "image/ui/batsu.png", 296, 36), close);
  // Products from an earlier fetch are dropped, so that they cannot be listed in place of this
  // one's.
  game.app.state<PurchaseState>().IAP_DATA.reset();
  getIapData(game.app, menu->ifLive([&game, menu, close] {
    iapDataCheck(game, menu->ifLive([&game, menu, close] {
      iapFirstCheck(game, 1, close);
      // The list does not wait for the answer to the question; a refusal removes it along with the
      // menu.
      listProducts(game, menu);
    }));
  }));
}

}  // namespace tulvex::legacy
