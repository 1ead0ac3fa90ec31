/*
 * Runs one and the same check over the five spend functions through a table of lambdas that set,
 * spend and read a balance. Each kind starts from a new Account holding 50 and is asked in turn
 * for 51, for -1 and for exactly 50. A refusal arrives as a thrown Refusal whose reply carries the
 * word that the caller passed in.
 */
#include <gtest/gtest.h>

#include <functional>

#include "devserver/economy.h"

namespace tulvex::dev {
namespace {

/// Every kind of payment takes exactly what is held, and refuses one more with its caller's word.
TEST(DevServerEconomy, EachPaymentTakesExactlyWhatIsHeldAndNoMore) {
  // The lambdas give the five kinds one signature; stamina and item counts are ints and are cast
  // on the way in and widened on the way out.
  const struct {
    const char* name;
    std::function<void(Account&, int64_t)> set;
    std::function<void(Account&, int64_t)> spend;
    std::function<int64_t(const Account&)> held;
  } kinds[] = {
      {"gold", [](Account& a, int64_t v) { a.gold = v; }, [](Account& a, int64_t v) { spendGold(a, v, "short"); },
       [](const Account& a) { return a.gold; }},
      {"gems", [](Account& a, int64_t v) { a.gems = v; }, [](Account& a, int64_t v) { spendGems(a, v, "short"); },
       [](const Account& a) { return a.gems; }},
      {"stamina", [](Account& a, int64_t v) { a.stamina = static_cast<int>(v); },
       [](Account& a, int64_t v) { spendStamina(a, static_cast<int>(v), "short"); },
       [](const Account& a) { return int64_t{a.stamina}; }},
      {"coins", [](Account& a, int64_t v) { a.coins["arena"] = v; },
       [](Account& a, int64_t v) { spendCoins(a, "arena", v, "short"); },
       [](const Account& a) { return a.coins.at("arena"); }},
      {"items", [](Account& a, int64_t v) { a.items[50001] = static_cast<int>(v); },
       [](Account& a, int64_t v) { spendItem(a, 50001, static_cast<int>(v), "short"); },
       [](const Account& a) { return int64_t{a.itemCount(50001)}; }},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    Account account;
    kind.set(account, 50);
    try {
      kind.spend(account, 51);
      // Reached only if the payment did not throw.
      ADD_FAILURE() << "one more than held";
    } catch (const Refusal& refusal) {
      EXPECT_EQ(refusal.reply.body, "short");
    }
    // A refused payment must leave the balance whole, not take what there is.
    EXPECT_EQ(kind.held(account), 50);
    // A negative price would otherwise raise the balance.
    EXPECT_THROW(kind.spend(account, -1), Refusal);
    kind.spend(account, 50);
    // For coins the reader uses at(), so the entry has to stay in the map when it reaches zero.
    EXPECT_EQ(kind.held(account), 0);
  }
}

}  // namespace
}  // namespace tulvex::dev
