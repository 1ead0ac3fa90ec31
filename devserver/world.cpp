/*
 * Joins the store, the masters, the clock and the random source into what handlers work with.
 * Lookups by id or device pass through findAccount, which updates a player's stamina before
 * handing the account out. New accounts get their starting state first and then go through the
 * registered seeders.
 */
#include "devserver/world.h"

#include <ctime>
#include <stdexcept>

#include "devserver/dev_server.h"
#include "devserver/economy.h"
#include "devserver/registry.h"
#include "devserver/starting_accounts.h"
#include "devserver/store.h"

namespace tulvex::dev {
namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kDayOffset = (9 - 5) * 3600;  // Japan's zone, less the hour at which the day turns

}  // namespace

// masters_ is built from content_, so content_ must stay declared before it in the class. Without
// a clock in the options, the system's time is used.
World::World(const ServerOptions& options, const Registry& registry, Store& store)
    : registry_(registry),
      store_(store),
      content_(options.content),
      masters_(content_ / "served"),
      now_(options.now ? options.now : [] { return static_cast<int64_t>(std::time(nullptr)); }),
      random_(options.seed),
      veteran_(options.veteran) {}

int64_t World::today() const { return (now() + kDayOffset) / kDay; }

// The inverse of today(): day 1 begins at 86400 - 14400 = 72000, which is 20:00 UTC or 5:00 in
// Japan. One second earlier, today() still gives 0.
int64_t World::startOfDay(int64_t day) { return day * kDay - kDayOffset; }

int World::random(int low, int high) {
  if (high < low) throw std::invalid_argument("nothing to draw from");
  // The span is taken in 64 bits because high - low can overflow an int. For 1 to 100 the
  // remainder runs from 0 to 99.
  return static_cast<int>(low + static_cast<int64_t>(random_() % (static_cast<uint64_t>(int64_t{high} - low) + 1)));
}

Account& World::account(AccountId id) {
  Account* found = findAccount(id);
  if (!found) throw std::out_of_range("no such account");
  return *found;
}

Account* World::findAccount(AccountId id) {
  Account* found = store_.find(id);
  if (found && found->kind != AccountKind::Computer) recoverStamina(*this, *found);
  return found;
}

Account* World::findDevice(const std::string& device) {
  const auto id = store_.accountOfDevice(device);
  return id ? findAccount(*id) : nullptr;
}

std::vector<AccountId> World::accountIds() const { return store_.accountIds(); }

std::vector<AccountId> World::computerIds() {
  std::vector<AccountId> ids = accountIds();
  // Asks the store directly, so listing the computer players recovers no stamina.
  std::erase_if(ids, [this](AccountId id) { return store_.find(id)->kind != AccountKind::Computer; });
  return ids;
}

// Owner 0 stands for the world itself; the other overload files the document under an account's
// id.
Json& World::document(const std::string& name) { return store_.document(0, name); }

Json& World::document(const Account& owner, const std::string& name) { return store_.document(owner.id, name); }

Account& World::addPlayer(const std::string& device) {
  Account& player = store_.add();
  player.device = device;
  veteran_ ? startAsVeteran(*this, player) : startAsNewcomer(*this, player);
  runSeeders(player);
  return player;
}

void World::populate() {
  // A single account of either kind is enough to skip this. World seeders run last, when the
  // computer players are there to be used.
  if (!accountIds().empty()) return;
  for (int i = 0; i < kComputerPlayers; ++i) {
    Account& computer = store_.add();
    startAsComputer(*this, computer, i);
    runSeeders(computer);
  }
  for (const auto& seed : registry_.worldSeeders()) seed(*this);
}

void World::runSeeders(Account& account) {
  for (const auto& seed : registry_.accountSeeders()) seed(*this, account);
}

}  // namespace tulvex::dev
