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
  /// The receipts waiting for the server in a build without the file, for this run; the store keeps them beyond.
  std::vector<Transaction> unfiled;
  bool reporting = false;  ///< The stored receipts are being reported.
  std::vector<Action> afterReporting;
  bool watching = false;  ///< The store's purchases without a running one are taken over.
};

// Numbers of the text table.
inline constexpr int kNoticeText = 17, kPurchaseDoneText = 162;
inline constexpr int kPurchaseReceivedText = 164;  ///< The server has the purchase, but its outcome could not be read.
inline constexpr int kLateReceiptTakenText = 165;  ///< A purchase of an earlier visit has now reached the server.
inline constexpr int kReceiptKeptText = 166;       ///< A purchase is kept on the device for another try.
/// A purchase's report went unanswered, though the server may have credited it.
inline constexpr int kReceiptConfirmingText = 219;

/// Given the diamonds that the client is to add itself.
using OnBought = std::function<void(int count)>;

/// Calls `then` once `IAP_DATA` is loaded, or `onFailure` when that fails, after the network toast.
void getIapData(App& app, Action then, Action onFailure = {});
/// Makes the button buy that product in the store and report it to the server.
void iapFunc(App& app, const Ref<Node>& button, int productNumber, OnBought onBought);
/// Reports the transaction of the running purchase; `endFunc` follows once the server has taken it. When the server
/// does not, or the product is unknown, an alert tells so.
void iapSuccessFunc(App& app, const Transaction& transaction, OnBought endFunc);

/// The diamonds that the client itself adds for a bought transaction; unset when the shop does not know its product.
std::optional<int> iapCount(App& app, const Transaction& transaction);
/// Reports a bought transaction. Once the server has taken it, its receipt is deleted and the store's transaction
/// finished; otherwise both are kept for the next try. `IAP_DATA` must be loaded.
void reportReceipt(App& app, const Transaction& transaction, std::function<void(api::ReportAnswer)> done);
/// Reports each stored receipt once, tells the player what came of them and reloads what a taken one changed, then
/// calls `then`. It also takes over the purchases that the store delivers without a running one: they are stored
/// and reported too.
void reportStoredPurchases(App& app, Action then);
/// Reloads the header's values and the VIP level, which a purchase has changed.
void reloadAfterPurchase(App& app, int productNumber);

enum class IapDataAction { Save, Delete };
/// Keeps the file of transactions that are paid for but not yet reported, in builds that have it.
void iapDataFunc(App& app, IapDataAction action, const Transaction& transaction);
/// The receipts that wait for the server, in the order they came.
std::vector<Transaction> storedTransactions(App& app);

/// The alert with two numbered texts that ends a purchase; closing it hides the loading overlay.
void showPurchaseAlert(App& app, int titleText, int messageText);

}  // namespace tulvex
