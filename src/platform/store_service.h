#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tulvex {

class Stage;

enum class StoreKind { Apple, Google, Amazon };

/// A product as the store describes it. Stores differ in which of the three prices they give.
struct StoreProduct {
  std::string productIdentifier;
  std::optional<std::string> priceLocale, price, localizedPrice;
};

struct ProductDetails {
  std::vector<StoreProduct> products;
  std::vector<std::string> invalidProducts;
};

/// What became of a purchase.
struct Transaction {
  enum class State { Purchased, Restored, Revoked, Refunded, Cancelled, Failed };

  State state = State::Purchased;
  std::string productIdentifier;
  std::string identifier;
  std::string receipt;
  std::string signature;
  int64_t originalDate = 0;  ///< Of the purchase that is restored.
};

/// The in-app purchase service of a phone's store. Its answers come between frames, never from inside a call.
/// A purchase stays with the store until it is finished: `init` delivers each such one again.
class StoreService {
 public:
  using Listener = std::function<void(const Transaction&)>;

  virtual ~StoreService() = default;

  virtual void init(StoreKind kind, Listener listener) = 0;
  virtual bool canMakePurchases() const = 0;
  virtual void loadProducts(const std::vector<std::string>& ids,
                            std::function<void(const ProductDetails&)> onLoaded) = 0;
  virtual void purchase(const std::string& id) = 0;
  /// Lets those products be bought again.
  virtual void consumePurchase(const std::vector<std::string>& ids) = 0;
  virtual void restore() = 0;
  virtual void finishTransaction(const Transaction& transaction) = 0;
};

/// A store that charges nothing: it asks whether to buy, cancel or fail, and gives receipts in the form of its kind.
/// It sells every product whose id ends in a dot and its price in yen. The purchases that are not finished are kept in
/// the file `ledger`, if one is named, so that they outlast the app as a phone's store keeps them.
std::unique_ptr<StoreService> makeSandboxStore(Stage& stage, std::string ledger = {});

}  // namespace tulvex
