/*
 * Runs the app's Store against a scripted store service and checks who gets to hear of each
 * transaction. A test starts a purchase, then plays the service's part by calling the listener
 * that Store registered. It compares the handler events, the unclaimed transactions and the ids
 * that came back to the service to be finished or consumed. The fixture swaps the service into the
 * client before it builds the Store, and puts the sandbox's own back at the end.
 */
#include "app/store.h"
#include "tests/support/game.h"

namespace tulvex::tests {
namespace {

using State = Transaction::State;

/// A store service that does only what the test tells it, and remembers what it was asked.
struct ScriptedService : StoreService {
  Listener listener;
  std::vector<std::string> bought, finished, consumed;

  void init(StoreKind, Listener given) override { listener = std::move(given); }
  bool canMakePurchases() const override { return true; }
  void loadProducts(const std::vector<std::string>&, std::function<void(const ProductDetails&)> onLoaded) override {
    onLoaded({});
  }
  void purchase(const std::string& id) override { bought.push_back(id); }
  void consumePurchase(const std::vector<std::string>& ids) override {
    consumed.insert(consumed.end(), ids.begin(), ids.end());
  }
  void restore() override {}
  void finishTransaction(const Transaction& transaction) override { finished.push_back(transaction.identifier); }
};

struct StoreObject : BareClient {
  // The platform's unique_ptr takes ownership in the next member, so this stays a plain reference
  // for the tests to look through.
  ScriptedService& service = *new ScriptedService;
  // The app's own store object goes on with the sandbox's service, which is kept alive beside this one.
  std::unique_ptr<StoreService> sandboxService =
      std::exchange(client.platform.store, std::unique_ptr<StoreService>(&service));
  // Must be declared after the swap: it has to register its listener with the scripted service, or
  // deliver would call an empty one.
  Store store{app};
  // Index 1 is what purchaseProc(2) asks for, as items count from one.
  std::string product = app.settings.googleProductList.at(1);
  std::string events;

  PurchaseHandlers handlers() {
    return {.success = [this](const Transaction& bought) { events += "success " + bought.identifier + ";"; },
            .cancel = [this] { events += "cancel;"; },
            .miss = [this] { events += "miss;"; }};
  }
  void deliver(State state, const std::string& id) { service.listener({state, product, id}); }

  // The assignment destroys the scripted service, so service dangles from here on.
  ~StoreObject() override { client.platform.store = std::move(sandboxService); }
};

TEST_F(StoreObject, ABoughtTransactionStaysOpenUntilItsReceiptIsTakenAndAStrayOneIsHandedOn) {
  store.purchaseProc(2, handlers());
  EXPECT_EQ(service.bought, std::vector{product});
  deliver(State::Purchased, "T1");
  EXPECT_EQ(events, "success T1;");
  EXPECT_FALSE(store.isPurchase());
  EXPECT_TRUE(service.finished.empty() && service.consumed.empty());

  // Delivered again, as a store does at start, or late: the purchase has ended, so it is nobody's yet.
  deliver(State::Purchased, "T1");
  deliver(State::Purchased, "T2");
  // A repeated id is kept once, at its latest place: T1, T2, T1 is handed on as T2, T1.
  deliver(State::Purchased, "T1");
  EXPECT_EQ(events, "success T1;");
  std::vector<std::string> strays;
  store.onUnclaimedPurchase([&](const Transaction& stray) { strays.push_back(stray.identifier); });
  EXPECT_EQ(strays, (std::vector<std::string>{"T2", "T1"}));
  EXPECT_TRUE(service.finished.empty());

  store.finishTransaction({State::Purchased, product, "T1"});
  EXPECT_EQ(service.finished, std::vector<std::string>{"T1"});
  EXPECT_EQ(service.consumed, std::vector{product});
}

TEST_F(StoreObject, EachOutcomeEndsItsPurchaseSoThatALaterOneFindsNoHandlers) {
  std::vector<std::string> strays;
  store.onUnclaimedPurchase([&](const Transaction& stray) { strays.push_back(stray.identifier); });
  // Each outcome comes twice: the first ends the purchase through its handler, the second finds
  // none, yet both are finished, which makes six.
  for (const State outcome : {State::Cancelled, State::Revoked, State::Failed}) {
    store.purchaseProc(2, handlers());
    deliver(outcome, "X");
    deliver(outcome, "X");
  }
  EXPECT_EQ(events, "cancel;cancel;miss;");
  EXPECT_EQ(service.finished.size(), 6U) << "an outcome other than a purchase is finished at once";

  deliver(State::Purchased, "T3");
  EXPECT_EQ(events, "cancel;cancel;miss;");
  EXPECT_EQ(strays, std::vector<std::string>{"T3"});

  // Item 1 is now being bought, while deliver still names item 2's product.
  store.purchaseProc(1, handlers());
  deliver(State::Purchased, "T4");
  EXPECT_EQ(strays, (std::vector<std::string>{"T3", "T4"})) << "another product's purchase is not the running one's";
  EXPECT_TRUE(store.isPurchase());
}

}  // namespace
}  // namespace tulvex::tests
