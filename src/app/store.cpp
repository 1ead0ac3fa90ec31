/*
 * Drives the platform's store service through product loading, purchase and restore, and turns its
 * transaction callbacks into calls of the caller's handlers. The constructor registers the
 * callback before it asks for products. A purchase keeps its handlers and product id until an
 * outcome arrives. A bought transaction stays open for the caller to finish, while the other
 * outcomes are finished here. A bought transaction that matches no running purchase goes to the
 * unclaimed handler, or waits in a list until one is set.
 */
#include "app/store.h"

#include "app/app.h"

namespace tulvex {
namespace {

// Any device case other than amazon and iOS counts as Google.
StoreKind kindOf(DeviceCase deviceCase) {
  if (deviceCase == DeviceCase::amazon) return StoreKind::Amazon;
  return deviceCase == DeviceCase::iOS ? StoreKind::Apple : StoreKind::Google;
}

}  // namespace

Store::Store(App& app) : app_(app), store(*app.platform.store), kind_(kindOf(app.settings.deviceCase)) {
  initProduct();
  updateValidProduct();
}

void Store::initProduct() {
  store.init(kind_, [this](const Transaction& transaction) { transactionCallback(transaction); });
  switch (kind_) {
    case StoreKind::Apple: currentProductList = app_.settings.appleProductList; break;
    // Google's products are not consumed here all at once: one whose receipt the server has not taken yet is
    // consumed when it has.
    case StoreKind::Google: currentProductList = app_.settings.googleProductList; break;
    case StoreKind::Amazon:
      currentProductList = app_.settings.amazonProductList;
      // This answer is dropped; the one that fills the product lists is asked for in
      // updateValidProduct.
      store.loadProducts({app_.settings.amazonProductId}, [](const ProductDetails&) {});
      break;
  }
}

void Store::updateValidProduct() {
  if (!system_flg) return;
  updateValidProduct_isProc = true;
  store.loadProducts(kind_ == StoreKind::Amazon ? std::vector{app_.settings.amazonProductId} : currentProductList,
                     [this](const ProductDetails& details) { loadProductCallback(details); });
}

void Store::loadProductCallback(const ProductDetails& details) {
  validProductList = details.products;
  invalidProductList = details.invalidProducts;
  updateValidProduct_isProc = false;
}

std::optional<StoreProduct> Store::getProduct(int number, bool valid) const {
  // With two valid products, 1 and 2 give entries 0 and 1, while 0 and 3 give nothing.
  if (!system_flg || number < 1 || number > (valid ? std::ssize(validProductList) : std::ssize(invalidProductList)))
    return {};
  return valid ? validProductList[number - 1] : StoreProduct{invalidProductList[number - 1]};
}

void Store::purchaseProc(int number, PurchaseHandlers handlers) {
  if (!system_flg) return;
  if (!canPurchase()) {
    // Nothing has been stored yet, so miss is called directly and running_ stays untouched.
    if (handlers.miss) handlers.miss();
    return app_.alert({.title = "お知らせ",
                       .message = "年齢制限などにより、購入が禁止されている可能性がございます。"
                                  "20歳未満の方はご両親の許可の下、購入頂きますようお願い申し上げます。",
                       .buttons = {"OK"}});
  }
  // The flag and handlers are set before the range check, because missedFunction clears the one
  // and takes miss from the other.
  purchase_isProc = true;
  running_ = std::move(handlers);
  if (number < 1 || number > std::ssize(currentProductList)) return missedFunction();
  runningProduct_ = currentProductList[number - 1];
  store.purchase(runningProduct_);
}

void Store::restoreProc(std::function<void(int64_t)> onRestored) {
  if (!system_flg) return;
  restore_isProc = true;
  restore_user_func = std::move(onRestored);
  store.restore();
}

void Store::onRelease(const Ref<Node>& button, Action action) {
  button->onTouch([this, action = std::move(action)](const Touch& touch) {
    // Whether the store is busy is asked at the release, not when the handler is attached.
    if (touch.phase != TouchPhase::Ended) return false;
    allIsProc() ? app_.alert({.title = "info", .message = "処理中\n少々お待ちください。", .buttons = {"OK"}})
                : action();
    return false;
  });
}

void Store::extendPurchaseButtonMethod(const Ref<Node>& button, int number, PurchaseHandlers handlers) {
  onRelease(button, [this, number, handlers = std::move(handlers)] {
    if (handlers.start) handlers.start();
    // The handlers are passed as a copy, so the button can start another purchase later.
    purchaseProc(number, handlers);
  });
}

void Store::extendRestoreButtonMethod(const Ref<Node>& button, std::function<void(int64_t)> onRestored) {
  onRelease(button, [this, onRestored = std::move(onRestored)] { restoreProc(onRestored); });
}

void Store::transactionCallback(const Transaction& transaction) {
  using enum Transaction::State;
  switch (transaction.state) {
    case Purchased: return purchasedFunction(transaction);  // finished once its receipt has been taken
    case Restored: restoreFunction(transaction.originalDate); break;
    case Revoked:
    case Cancelled: cancelledFunction(); break;
    case Failed:
      // Tells the purchase first, then clears the restore and loading flags as well, so that a
      // failed restore does not leave the buttons busy.
      missedFunction();
      transactionFailed();
      break;
    case Refunded: break;
  }
  store.finishTransaction(transaction);
}

void Store::purchasedFunction(const Transaction& transaction) {
  std::function<void(const Transaction&)> success;
  // The product must match too, or a redelivered purchase of another product would take the
  // running handlers.
  if (purchase_isProc && transaction.productIdentifier == runningProduct_) {
    purchase_isProc = false;
    // Emptied before success is called, so that success may start a new purchase without losing
    // its handlers.
    success = std::exchange(running_, {}).success;
  }
  // A matching purchase that was given no success handler also ends up unclaimed.
  success ? success(transaction) : unclaimed(transaction);
}

void Store::unclaimed(const Transaction& transaction) {
  // Calls a copy, which stays valid even if the handler replaces onUnclaimed_ while it runs.
  if (const auto handler = onUnclaimed_) return handler(transaction);
  // A transaction delivered twice is held once, in its latest form.
  std::erase_if(unclaimed_, [&](const Transaction& held) { return held.identifier == transaction.identifier; });
  unclaimed_.push_back(transaction);
}

void Store::onUnclaimedPurchase(std::function<void(const Transaction&)> handler) {
  onUnclaimed_ = std::move(handler);
  // The list is emptied before the walk, so an empty handler puts the entries back without growing
  // the list being walked.
  for (const Transaction& transaction : std::exchange(unclaimed_, {})) unclaimed(transaction);
}

void Store::finishTransaction(const Transaction& transaction) {
  store.finishTransaction(transaction);
  store.consumePurchase({transaction.productIdentifier});
}

void Store::cancelledFunction() {
  purchase_isProc = false;
  if (const Action cancel = std::exchange(running_, {}).cancel) cancel();
}

void Store::missedFunction() {
  purchase_isProc = false;
  if (const Action miss = std::exchange(running_, {}).miss) miss();
}

void Store::restoreFunction(int64_t date) {
  // The callback is kept rather than taken, so each further restored transaction calls it again.
  if (const auto restored = restore_user_func) restored(date);
  restore_isProc = false;
}

}  // namespace tulvex
