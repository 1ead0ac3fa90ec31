#include <fmt/core.h>

#include <set>

#include "platform/alerts.h"
#include "platform/random.h"
#include "platform/stage.h"
#include "platform/store_service.h"

namespace tulvex {
namespace {

using State = Transaction::State;

std::optional<StoreProduct> describe(const std::string& id) {
  const std::string price = id.substr(id.rfind('.') + 1);
  if (price.empty() || price.find_first_not_of("0123456789") != std::string::npos) return {};
  std::string grouped = price;
  for (auto place = std::ssize(price) - 3; place > 0; place -= 3) grouped.insert(place, ",");
  return StoreProduct{id, "ja_JP", price, "¥" + grouped};
}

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

class SandboxStore : public StoreService {
 public:
  explicit SandboxStore(Stage& stage) : stage_(stage) {}

  void init(StoreKind kind, Listener listener) override {
    kind_ = kind;
    listener_ = std::move(listener);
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
    if (!product || unconsumed_.contains(id)) return deliver({State::Failed, id});
    showAlert(stage_, {.title = "テストストア",
                       .message = fmt::format("{}\n{}\n\nこれはテストです。\n料金は請求されません。", id,
                                              *product->localizedPrice),
                       .buttons = {"購入する", "購入をやめる", "失敗させる"},
                       .onClose = [this, id](int button) {
                         if (button > 0) return deliver({button == 1 ? State::Cancelled : State::Failed, id});
                         if (kind_ == StoreKind::Google) unconsumed_.insert(id);
                         deliver(receiptFor(kind_, id));
                       }});
  }

  void consumePurchase(const std::vector<std::string>& ids) override {
    for (const std::string& id : ids) unconsumed_.erase(id);
  }

  // Consumable products leave nothing to restore, and nothing is kept that would have to be finished.
  void restore() override { deliver({State::Restored}); }
  void finishTransaction(const Transaction&) override {}

 private:
  void deliver(const Transaction& transaction) {
    stage_.native->after(0, [this, transaction] { listener_(transaction); });
  }

  Stage& stage_;
  StoreKind kind_ = StoreKind::Apple;
  Listener listener_;
  std::set<std::string> unconsumed_;
};

}  // namespace

std::unique_ptr<StoreService> makeSandboxStore(Stage& stage) { return std::make_unique<SandboxStore>(stage); }

}  // namespace tulvex
