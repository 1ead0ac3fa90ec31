/*
 * Takes a purchase from the store's transaction to the server's answer. `iapFunc` ties the
 * handlers to a button; a success stores the receipt, makes sure the product table is loaded and
 * sends the report. Only the answer `Taken` removes the receipt and finishes the transaction with
 * the store, so the rest stay for `reportStoredPurchases`, which sends them one after another.
 * `PurchaseState` holds the product table, the receipts without a file and the actions that wait
 * for a round to end, while `app.purchaseRunning` marks a purchase under way.
 */
#include "menus/purchase.h"

#include <algorithm>
#include <set>

#include "app/app.h"
#include "app/store.h"
#include "core/text.h"
#include "menus/menu.h"

namespace tulvex {
namespace {

constexpr const char* kPendingFile = "idata";
constexpr int kTestDiamonds = 100;

Json toJson(const Transaction& transaction) {
  return Json::object({{"productIdentifier", transaction.productIdentifier},
                       {"identifier", transaction.identifier},
                       {"receipt", transaction.receipt},
                       {"signature", transaction.signature}});
}

// The keys must match those in `toJson`, or receipts already on the device would come back with
// blank fields.
Transaction readTransaction(const Json& stored) {
  return {.productIdentifier = stored["productIdentifier"].toText(""),
          .identifier = stored["identifier"].toText(""),
          .receipt = stored["receipt"].toText(""),
          .signature = stored["signature"].toText("")};
}

Json loadPending(const App& app) { return Json::parse(app.files.dataLoadSys(kPendingFile).value_or("")); }

bool usesGoogleForm(const App& app) {
  return app.settings.deviceCase == DeviceCase::Google || app.settings.deviceCase == DeviceCase::ausp;
}

// The table is keyed by product number, so a store id needs a search. The result is null when the
// table has not been loaded or lacks the id; otherwise it points into the table and should not be
// kept across a request.
const api::GemProduct* findProduct(App& app, const std::string& pid) {
  const auto& products = app.state<PurchaseState>().IAP_DATA;
  if (!products) return nullptr;
  const auto found = std::ranges::find_if(*products, [&](const auto& entry) { return entry.second.pid == pid; });
  return found == products->end() ? nullptr : &found->second;
}

api::PurchaseReport reportOf(const App& app, const Transaction& transaction, const api::GemProduct* product) {
  api::PurchaseReport report{.pid = transaction.identifier,
                             .data = transaction.receipt,
                             .sig = transaction.signature,
                             .created = app.clock.TimeMaster};
  // For Amazon the whole transaction goes in the signature's place, as JSON.
  if (app.settings.deviceCase == DeviceCase::amazon) report.sig = toJson(transaction).dump();
  // The order number comes from within the receipt; the transaction's identifier stands in when
  // there is none.
  if (usesGoogleForm(app)) report.pid = Json::parse(transaction.receipt)["orderId"].toText(transaction.identifier);
  // An unknown product is still reported, only without `opid` and `inappid`.
  if (!product) return report;
  report.opid = product->pid;
  report.inappid = product->id;
  // "a_b" is sent as "a*b". Only the report's copy changes; the stored receipt keeps its
  // underscores.
  if (usesGoogleForm(app)) report.data = replaceAll(report.data, "_", "*");
  return report;
}

// In the Google form the receipt itself decides: its `productId` picks the product and its
// `purchaseState` must be 0. If that product adds 50, state 0 gives 50 and state 1 gives 0.
// Elsewhere the transaction's product counts as it is.
int countOf(App& app, const Transaction& transaction, const api::GemProduct& product) {
  if (!usesGoogleForm(app)) return product.addQty;
  const Json receipt = Json::parse(transaction.receipt);
  const api::GemProduct* paidFor = findProduct(app, receipt["productId"].toText(""));
  return paidFor && receipt["purchaseState"].maybeInt() == 0 ? paidFor->addQty : 0;
}

/// The shop would otherwise stay open over the title screen.
void giveUp(App& app) {
  app.purchaseRunning = false;
  app.gm.loading.stopFunc();
  app.gm.front_message->clear();
  NetworkErrorMessage(app);
}

bool sameTransaction(const Transaction& one, const Transaction& other) { return one.identifier == other.identifier; }

/// In the file where the build has one, else for this run.
void keepReceipt(App& app, const Transaction& transaction) {
  if (app.settings.iapDataCheckFlag) return iapDataFunc(app, IapDataAction::Save, transaction);
  auto& unfiled = app.state<PurchaseState>().unfiled;
  // A transaction delivered twice replaces its first copy, as `Save` does in the file.
  std::erase_if(unfiled, [&](const Transaction& kept) { return sameTransaction(kept, transaction); });
  unfiled.push_back(transaction);
}

void forgetReceipt(App& app, const Transaction& transaction) {
  iapDataFunc(app, IapDataAction::Delete, transaction);
  std::erase_if(app.state<PurchaseState>().unfiled,
                [&](const Transaction& kept) { return sameTransaction(kept, transaction); });
}

void onPurchased(App& app, const Transaction& transaction, int productNumber, const OnBought& onBought) {
  // Stored before any request goes out, so that a failure or a closed app from here on leaves a
  // receipt to report later.
  keepReceipt(app, transaction);
  getIapData(app, [=, &app] {
    api::storeCheckStart(app.server, productNumber, [&app] {
      // Should this come after the purchase has ended, the overlay must not appear again, as
      // nothing would be left to take it down.
      if (app.purchaseRunning) app.gm.loading.playFunc();
    });
    iapSuccessFunc(app, transaction, onBought);
  });
}

/// What a round of reports of the stored receipts came to.
struct Round {
  // Identifiers already reported in this round, whatever the answer. A refused receipt stays in
  // storage, and without this set it would be picked again and again.
  std::set<std::string> tried;
  int taken = 0, kept = 0;
  int productNumber = 0;  ///< Of the last one taken.
};

void tell(App& app, int titleText, int messageText, Action then) {
  app.alert({.title = app.getTextData(titleText),
             .message = app.getTextData(messageText),
             .buttons = {app.getTextData(25)},
             .onClose = [then](int) { then(); }});
}

/// The server may have credited the purchase, and the header may show it already; the receipt stays on the device
/// and is reported again from the title, so the diamonds come either way.
void confirmAtTheTitle(App& app) {
  app.purchaseRunning = false;
  app.gm.loading.stopFunc();
  app.gm.front_message->clear();
  tell(app, kNoticeText, kReceiptConfirmingText, [&app] { app.gm.setView("mode_title"); });
}

void resumeAfterReporting(App& app) {
  // The list is emptied before the first action runs, so an action that queues another adds to a
  // fresh list and not to the one being walked.
  for (const Action& then : std::exchange(app.state<PurchaseState>().afterReporting, {})) then();
}

void endRound(App& app, const Round& round) {
  // Cleared before the actions resume, so that one of them can start a new round.
  app.state<PurchaseState>().reporting = false;
  app.gm.loading.stopFunc();
  const Action resume = [&app] { resumeAfterReporting(app); };
  if (round.taken > 0) reloadAfterPurchase(app, round.productNumber);
  // A kept receipt takes precedence in what the player is told: 2 taken and 1 kept reloads the
  // values once, then shows only the notice about the kept one. The waiting actions run when the
  // alert is closed.
  if (round.kept > 0) return tell(app, kNoticeText, kReceiptKeptText, resume);
  if (round.taken > 0) return tell(app, kPurchaseDoneText, kLateReceiptTakenText, resume);
  resume();
}

/// One at a time, each once, so that one that comes meanwhile has its turn too. A report that goes unanswered ends the
/// round: the network is down, and the others would wait as long for nothing.
void reportInTurn(App& app, Round round) {
  // Read anew at each step, since a taken receipt has left the storage and a new one may have
  // come. With A refused and B taken, the third step finds nothing untried and ends the round with
  // `taken` 1 and `kept` 1.
  const std::vector<Transaction> stored = storedTransactions(app);
  const auto next =
      std::ranges::find_if(stored, [&](const Transaction& kept) { return !round.tried.contains(kept.identifier); });
  if (next == stored.end()) return endRound(app, round);
  // A copy, because `stored` is gone by the time the answer comes.
  const Transaction transaction = *next;
  round.tried.insert(transaction.identifier);
  reportReceipt(app, transaction, [&app, round, transaction](api::ReportAnswer answer) mutable {
    if (answer != api::ReportAnswer::Taken) {
      ++round.kept;
      return answer == api::ReportAnswer::Refused ? reportInTurn(app, round) : endRound(app, round);
    }
    ++round.taken;
    if (const api::GemProduct* product = findProduct(app, transaction.productIdentifier))
      round.productNumber = product->id;
    reportInTurn(app, round);
  });
}

/// From now on, a purchase that the store delivers without a running one is stored and reported like any other. One
/// that comes while another purchase runs waits for the next opening of the shop, which follows a purchase that went
/// through.
void takeOverUnclaimed(App& app) {
  auto& state = app.state<PurchaseState>();
  // The store gets this listener once; later calls return here.
  if (std::exchange(state.watching, true)) return;
  app.state<Store>().onUnclaimedPurchase([&app](const Transaction& transaction) {
    keepReceipt(app, transaction);
    // With `AID` 0 or a purchase running, the receipt is only stored and waits for a later call of
    // `reportStoredPurchases`.
    if (app.player.AID != 0 && !app.purchaseRunning) reportStoredPurchases(app, {});
  });
}

}  // namespace

// Once the table is loaded, `then` runs at once, before this returns, and no request is made. The
// table is not loaded a second time while it is there.
void getIapData(App& app, Action then, Action onFailure) {
  if (app.state<PurchaseState>().IAP_DATA) return then();
  api::gemStoreCheck(
      app.server,
      [&app, then](const api::GemShop& reply) {
        auto& products = app.state<PurchaseState>().IAP_DATA.emplace();
        for (const api::GemProduct& product : reply.shop) products[product.id] = product;
        then();
      },
      std::move(onFailure));
}

void iapFunc(App& app, const Ref<Node>& button, int productNumber, OnBought onBought) {
  // In test mode neither the store nor the server is asked: closing the alert hands `onBought` a
  // fixed 100.
  if (app.settings.debug && app.settings.iapTest) {
    return button->onTap([&app, onBought] {
      app.alert({.title = "ダイヤ購入テスト",
                 .message = "ダイヤを100ｺ購入します\n※100ｺ固定",
                 .buttons = {app.getTextData(25)},
                 .onClose = [onBought](int) { onBought(kTestDiamonds); }});
    });
  }
  PurchaseHandlers handlers;
  handlers.start = [&app] {
    app.purchaseRunning = true;
    app.gm.loading.playFunc();
  };
  handlers.success = [=, &app](const Transaction& transaction) {
    onPurchased(app, transaction, productNumber, onBought);
  };
  handlers.cancel = [&app] { showPurchaseAlert(app, 65, 66); };
  handlers.miss = [&app] { showPurchaseAlert(app, 67, 68); };
  app.state<Store>().extendPurchaseButtonMethod(button, productNumber, std::move(handlers));
}

void iapSuccessFunc(App& app, const Transaction& transaction, OnBought endFunc) {
  // A purchase whose product is unknown has no count. It is reported nonetheless, but the player
  // gets the network error from `giveUp` and the callback leaves the screen alone.
  const std::optional<int> count = iapCount(app, transaction);
  reportReceipt(app, transaction, [=, &app](api::ReportAnswer answer) {
    if (!count) return;
    if (answer == api::ReportAnswer::Unanswered) return confirmAtTheTitle(app);
    if (answer == api::ReportAnswer::Refused) return showPurchaseAlert(app, kNoticeText, kReceiptKeptText);
    // The purchase is over before `endFunc` runs, so whatever that starts does not find it still
    // running.
    app.purchaseRunning = false;
    endFunc(*count);
  });
  if (!count) giveUp(app);
}

std::optional<int> iapCount(App& app, const Transaction& transaction) {
  const api::GemProduct* product = findProduct(app, transaction.productIdentifier);
  return product ? std::optional(countOf(app, transaction, *product)) : std::nullopt;
}

// On any answer but `Taken`, both the stored receipt and the store's transaction stay open, which
// is what allows another report. `done` may be empty and is called last, when the storage is
// already up to date.
void reportReceipt(App& app, const Transaction& transaction, std::function<void(api::ReportAnswer)> done) {
  const api::GemProduct* product = findProduct(app, transaction.productIdentifier);
  api::reportPurchase(app.server, reportOf(app, transaction, product), [&app, transaction, done](auto answer) {
    if (answer == api::ReportAnswer::Taken) {
      forgetReceipt(app, transaction);
      app.state<Store>().finishTransaction(transaction);
    }
    if (done) done(answer);
  });
}

void reportStoredPurchases(App& app, Action then) {
  auto& state = app.state<PurchaseState>();
  // Queued before the test for a running round, so a caller that comes in the middle of one is
  // resumed at its end. With nothing stored, the queue runs at once and no overlay shows.
  if (then) state.afterReporting.push_back(std::move(then));
  takeOverUnclaimed(app);
  if (state.reporting) return;
  const auto waiting = std::ssize(storedTransactions(app));
  if (waiting == 0) return resumeAfterReporting(app);
  state.reporting = true;
  app.gm.loading.playFunc();
  // Without the product table no report is sent and all count as kept: 3 stored receipts end the
  // round with `kept` 3.
  getIapData(
      app, [&app] { reportInTurn(app, {}); }, [&app, waiting] { endRound(app, {.kept = static_cast<int>(waiting)}); });
}

void reloadAfterPurchase(App& app, int productNumber) {
  setTopValue(app, Redraw::Still);
  api::gemStoreRecheck(app.server, productNumber, [&app](const Answer<int>& vipLevel) {
    if (vipLevel) app.player.VIPLV = *vipLevel;
  });
}

// Reads the whole file, changes one entry and writes it back. Saving an identifier that is there
// replaces its entry; deleting one that is not leaves the file untouched. Without the file setting
// it does nothing, so `forgetReceipt` can call it in either case.
void iapDataFunc(App& app, IapDataAction action, const Transaction& transaction) {
  if (!app.settings.iapDataCheckFlag) return;
  std::vector<Json::Entry> pending = loadPending(app).entries();
  const bool wasThere =
      std::erase_if(pending, [&](const Json::Entry& entry) { return entry.first == transaction.identifier; }) > 0;
  if (action == IapDataAction::Delete && !wasThere) return;
  if (action == IapDataAction::Save) pending.emplace_back(transaction.identifier, toJson(transaction));
  if (!app.files.dataSaveSys(kPendingFile, Json::object(pending).dump()))
    app.print("The purchase file was not written.");
}

std::vector<Transaction> storedTransactions(App& app) {
  if (!app.settings.iapDataCheckFlag) return app.state<PurchaseState>().unfiled;
  return loadPending(app).list(readTransaction);
}

void showPurchaseAlert(App& app, int titleText, int messageText) {
  // The purchase ends at once, but the loading overlay stays until the player closes the alert.
  app.purchaseRunning = false;
  app.alert({.title = app.getTextData(titleText),
             .message = app.getTextData(messageText),
             .buttons = {app.getTextData(25)},
             .onClose = [&app](int) { app.gm.loading.stopFunc(); }});
}

}  // namespace tulvex
