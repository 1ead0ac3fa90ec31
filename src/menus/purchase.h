#pragma once

#include <map>

#include "api/gem_store.h"
#include "platform/node.h"
#include "platform/store_service.h"

namespace tulvex {

class App;

/// `app.state<PurchaseState>()`.
struct PurchaseState {
  /// The shop's products by number; unset to have them loaded afresh.
  std::optional<std::map<int, api::GemProduct>> IAP_DATA;
};

/// Given the diamonds that the client is to add itself.
using OnBought = std::function<void(int count)>;

/// Calls `then` once `IAP_DATA` is loaded, and not at all when that fails.
void getIapData(App& app, Action then);
/// Makes the button buy that product in the store and report it to the server.
void iapFunc(App& app, const Ref<Node>& button, int productNumber, OnBought onBought);
/// Reports a transaction. When that fails, or the product is unknown, an alert leads to the title instead.
void iapSuccessFunc(App& app, const Transaction& transaction, OnBought endFunc);

enum class IapDataAction { Save, Delete };
/// Keeps the file of transactions that are paid for but not yet reported, in builds that have it.
void iapDataFunc(App& app, IapDataAction action, const Transaction& transaction);
std::vector<Transaction> storedTransactions(App& app);

/// The alert with two numbered texts that ends a purchase; closing it hides the loading overlay.
void showPurchaseAlert(App& app, int titleText, int messageText);

}  // namespace tulvex
