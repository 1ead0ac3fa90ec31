#pragma once

#include "platform/node.h"
#include "platform/store_service.h"

namespace tulvex {

class App;

/// After `start`, exactly one of the other three follows.
struct PurchaseHandlers {
  Action start;
  std::function<void(const Transaction&)> success;
  Action cancel;
  Action miss;
};

/// The app's side of the build's store: its product details, and one purchase at a time. `app.state<Store>()`.
/// A bought transaction stays open until `finishTransaction`, which is for once the server has taken its receipt.
class Store {
 public:
  /// Starts the service and asks for the product details.
  explicit Store(App& app);

  bool system_flg = true;  ///< While false, no operation does anything.
  std::vector<StoreProduct> validProductList;
  std::vector<std::string> invalidProductList;

  void updateValidProduct();
  /// By its place, from 1, in the store's answer. Of an invalid product only the id is known.
  std::optional<StoreProduct> getProduct(int number, bool valid = true) const;

  /// `number` is the product's place, from 1, in the build's list.
  void purchaseProc(int number, PurchaseHandlers handlers);
  /// `onRestored` is given the date of the purchase.
  void restoreProc(std::function<void(int64_t)> onRestored);
  /// A touch that ends on the button starts the purchase, or tells that the store is busy.
  void extendPurchaseButtonMethod(const Ref<Node>& button, int number, PurchaseHandlers handlers);
  void extendRestoreButtonMethod(const Ref<Node>& button, std::function<void(int64_t)> onRestored);

  /// Finishes and consumes a bought transaction.
  void finishTransaction(const Transaction& transaction);
  /// Is given each bought transaction that no running purchase waits for: those that the store delivers again at
  /// start, and those that come after their purchase has ended. The ones that came before are given at once.
  void onUnclaimedPurchase(std::function<void(const Transaction&)> handler);

  bool canPurchase() const { return store.canMakePurchases(); }
  bool isPurchase() const { return purchase_isProc; }
  bool isRestoreProc() const { return restore_isProc; }
  bool isUpdateValidProduct() const { return updateValidProduct_isProc; }
  bool allIsProc() const { return purchase_isProc || restore_isProc || updateValidProduct_isProc; }

 private:
  void initProduct();
  void loadProductCallback(const ProductDetails& details);
  void transactionCallback(const Transaction& transaction);
  void purchasedFunction(const Transaction& transaction);
  void unclaimed(const Transaction& transaction);
  void cancelledFunction();
  void missedFunction();
  void restoreFunction(int64_t date);
  void transactionFailed() { purchase_isProc = restore_isProc = updateValidProduct_isProc = false; }
  void onRelease(const Ref<Node>& button, Action action);

  App& app_;
  StoreService& store;
  StoreKind kind_;
  std::vector<std::string> currentProductList;
  bool purchase_isProc = false, restore_isProc = false, updateValidProduct_isProc = false;
  PurchaseHandlers running_;
  std::string runningProduct_;
  std::function<void(const Transaction&)> onUnclaimed_;
  std::vector<Transaction> unclaimed_;
  std::function<void(int64_t)> restore_user_func;
};

}  // namespace tulvex
