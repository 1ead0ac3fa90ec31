#include "menus/purchase.h"

#include <algorithm>

#include "app/app.h"
#include "app/store.h"
#include "core/text.h"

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
  if (app.settings.deviceCase == DeviceCase::amazon) report.sig = toJson(transaction).dump();
  if (usesGoogleForm(app)) report.pid = Json::parse(transaction.receipt)["orderId"].toText(transaction.identifier);
  if (!product) return report;
  report.opid = product->pid;
  report.inappid = product->id;
  if (usesGoogleForm(app)) report.data = replaceAll(report.data, "_", "*");
  return report;
}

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

void onPurchased(App& app, const Transaction& transaction, int productNumber, const OnBought& onBought) {
  iapDataFunc(app, IapDataAction::Save, transaction);
  getIapData(app, [=, &app] {
    api::storeCheckStart(app.server, productNumber, [&app] {
      if (app.purchaseRunning) app.gm.loading.playFunc();
    });
    iapSuccessFunc(app, transaction, onBought);
  });
}

}  // namespace

void getIapData(App& app, Action then) {
  if (app.state<PurchaseState>().IAP_DATA) return then();
  api::gemStoreCheck(app.server, [&app, then](const api::GemShop& reply) {
    auto& products = app.state<PurchaseState>().IAP_DATA.emplace();
    for (const api::GemProduct& product : reply.shop) products[product.id] = product;
    then();
  });
}

void iapFunc(App& app, const Ref<Node>& button, int productNumber, OnBought onBought) {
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
  const api::GemProduct* product = findProduct(app, transaction.productIdentifier);
  const std::optional<int> count = product ? std::optional(countOf(app, transaction, *product)) : std::nullopt;
  api::reportPurchase(app.server, reportOf(app, transaction, product), [=, &app](const Answer<Accepted>& reported) {
    if (reported) iapDataFunc(app, IapDataAction::Delete, transaction);
    if (!count) return;
    if (!reported) return giveUp(app);
    app.purchaseRunning = false;
    endFunc(*count);
  });
  if (!product) giveUp(app);
}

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
  return app.settings.iapDataCheckFlag ? loadPending(app).list(readTransaction) : std::vector<Transaction>{};
}

void showPurchaseAlert(App& app, int titleText, int messageText) {
  app.purchaseRunning = false;
  app.alert({.title = app.getTextData(titleText),
             .message = app.getTextData(messageText),
             .buttons = {app.getTextData(25)},
             .onClose = [&app](int) { app.gm.loading.stopFunc(); }});
}

}  // namespace tulvex
