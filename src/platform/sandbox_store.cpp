/*
 * Plays a phone's store with purchases that cost nothing. A purchase goes from the alert into the
 * list of unfinished ones and the ledger file, then to the listener; finishTransaction() takes it
 * out of both, and init() delivers again whatever is left. Answers are put off with the native
 * group's after(), so that the listener does not run inside a call to the store. For Google, a
 * bought product is also barred from a second purchase until consumePurchase() names it.
 */
#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "platform/alerts.h"
#include "platform/random.h"
#include "platform/stage.h"
#include "platform/store_service.h"

namespace tulvex {
namespace {

using State = Transaction::State;

// Takes the price from the end of the id: "coins.1200" costs 1200, shown as ¥1,200. Without a dot,
// npos + 1 wraps to 0 and the whole id is read as the price. An empty price or one with anything
// but digits makes the product unknown.
std::optional<StoreProduct> describe(const std::string& id) {
  const std::string price = id.substr(id.rfind('.') + 1);
  if (price.empty() || price.find_first_not_of("0123456789") != std::string::npos) return {};
  std::string grouped = price;
  // Works from the right, so that a comma put in does not shift the places still to come: 1234567
  // gets them at 4, then at 1.
  for (auto place = std::ssize(price) - 3; place > 0; place -= 3) grouped.insert(place, ",");
  return StoreProduct{id, "ja_JP", price, "¥" + grouped};
}

// The random order number tells two purchases of the same product apart. Kinds other than Google
// share the plain receipt and leave the signature empty.
Transaction receiptFor(StoreKind kind, const std::string& product) {
  const std::string order = secureUuid();
  Transaction bought{.productIdentifier = product, .identifier = order};
  if (kind == StoreKind::Google) {
    bought.receipt = fmt::format(
        R"({{"orderId":"GPA.{}","productId":"{}","purchaseState":0,"purchaseToken":"sandbox"}})", order, product);
    bought.signature = "sandbox";
  } else {
    bought.receipt = fmt::format("sandbox:{}:{}", order, product);
  }
  return bought;
}

/// One line a purchase: product, identifier, receipt and signature, between tabs. None of them holds a tab.
std::vector<Transaction> readLedger(const std::string& file) {
  std::vector<Transaction> purchases;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields(1);
    for (const char c : line) {
      if (c == '\t') {
        fields.emplace_back();
      } else {
        fields.back().push_back(c);
      }
    }
    // A purchase with an empty signature ends in a tab and so still has four fields. Lines with
    // another count are skipped.
    if (fields.size() == 4) purchases.push_back({State::Purchased, fields[0], fields[1], fields[2], fields[3]});
  }
  return purchases;
}

class SandboxStore : public StoreService {
 public:
  // The ledger is read through the member, as the argument has been moved from by then; ledger_
  // must stay declared before unfinished_.
  SandboxStore(Stage& stage, std::string ledger)
      : stage_(stage), ledger_(std::move(ledger)), unfinished_(readLedger(ledger_)) {}

  void init(StoreKind kind, Listener listener) override {
    kind_ = kind;
    listener_ = std::move(listener);
    for (const Transaction& purchase : unfinished_) {
      if (kind_ == StoreKind::Google) unconsumed_.insert(purchase.productIdentifier);
      deliver(purchase);
    }
  }

  bool canMakePurchases() const override { return true; }

  void loadProducts(const std::vector<std::string>& ids, std::function<void(const ProductDetails&)> onLoaded) override {
    ProductDetails details;
    for (const std::string& id : ids) {
      const auto product = describe(id);
      product ? details.products.push_back(*product) : details.invalidProducts.push_back(id);
    }
    stage_.native->after(0, [details, onLoaded] { onLoaded(details); });
  }

  void purchase(const std::string& id) override {
    const auto product = describe(id);
    // The set fills only for Google, so the other kinds sell a product again at once.
    if (!product || unconsumed_.contains(id)) return deliver({State::Failed, id});
    showAlert(stage_, {.title = "テストストア",
                       .message = fmt::format("{}\n{}\n\nこれはテストです。\n料金は請求されません。", id,
                                              *product->localizedPrice),
                       .buttons = {"購入する", "購入をやめる", "失敗させる"},
                       .onClose = [this, id](int button) {
                         if (button > 0) return deliver({button == 1 ? State::Cancelled : State::Failed, id});
                         if (kind_ == StoreKind::Google) unconsumed_.insert(id);
                         unfinished_.push_back(receiptFor(kind_, id));
                         // Written before the listener hears of it, so that the purchase is
                         // delivered again if the app ends in between.
                         writeLedger();
                         deliver(unfinished_.back());
                       }});
  }

  void consumePurchase(const std::vector<std::string>& ids) override {
    for (const std::string& id : ids) unconsumed_.erase(id);
  }

  // Consumable products leave nothing to restore.
  void restore() override { deliver({State::Restored}); }

  void finishTransaction(const Transaction& transaction) override {
    // Matches the order, not the product. Cancelled and failed transactions carry no identifier,
    // so they match no purchase and the file is left alone.
    if (std::erase_if(unfinished_, [&](const Transaction& kept) { return kept.identifier == transaction.identifier; }))
      writeLedger();
  }

 private:
  void writeLedger() const {
    if (ledger_.empty()) return;
    std::ofstream out(ledger_, std::ios::trunc);
    for (const Transaction& kept : unfinished_) {
      out << fmt::format("{}\t{}\t{}\t{}\n", kept.productIdentifier, kept.identifier, kept.receipt, kept.signature);
    }
  }

  void deliver(const Transaction& transaction) {
    // Holds a copy, since the original may be erased from unfinished_ before the listener is done
    // with it. The store itself has to exist until this runs.
    stage_.native->after(0, [this, transaction] { listener_(transaction); });
  }

  Stage& stage_;
  std::string ledger_;
  std::vector<Transaction> unfinished_;
  StoreKind kind_ = StoreKind::Apple;
  Listener listener_;
  std::set<std::string> unconsumed_;
};

}  // namespace

std::unique_ptr<StoreService> makeSandboxStore(Stage& stage, std::string ledger) {
  return std::make_unique<SandboxStore>(stage, std::move(ledger));
}

}  // namespace tulvex
