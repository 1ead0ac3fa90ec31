#pragma once

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "devserver/account.h"
#include "devserver/json.h"
#include "devserver/masters.h"

namespace tulvex::dev {

class Registry;
class Store;
struct ServerOptions;

/// Everything a handler can reach. Change accounts and documents in place: the changes are saved when the request
/// ends well and dropped when it throws. References are good for that request only.
class World {
 public:
  World(const ServerOptions& options, const Registry& registry, Store& store);

  const Masters& masters() const { return masters_; }
  const std::filesystem::path& content() const { return content_; }

  /// Server time in UNIX seconds.
  int64_t now() const { return now_(); }
  /// The number of the game day, which begins at 5 o'clock in Japan.
  int64_t today() const;
  /// When game day `day` begins.
  static int64_t startOfDay(int64_t day);

  /// A draw from `low` to `high`, both included.
  int random(int low, int high);
  bool chance(int percent) { return random(1, 100) <= percent; }
  template <typename T>
  const T& pick(const std::vector<T>& choices) {
    return choices.at(random(0, static_cast<int>(choices.size()) - 1));
  }

  /// Throws when there is no such account. Its stamina is up to date.
  Account& account(AccountId id);
  Account* findAccount(AccountId id);
  Account* findDevice(const std::string& device);
  /// Players and computer players, oldest first.
  std::vector<AccountId> accountIds() const;
  std::vector<AccountId> computerIds();

  /// A feature's own state for the whole world, or for one account; an empty object at first.
  Json& document(const std::string& name);
  Json& document(const Account& owner, const std::string& name);

  /// Registers a device, as a newcomer or as a veteran according to the server's options.
  Account& addPlayer(const std::string& device);
  /// Makes the computer players and lets the features furnish the world, unless that was done before.
  void populate();

 private:
  void runSeeders(Account& account);

  const Registry& registry_;
  Store& store_;
  std::filesystem::path content_;
  Masters masters_;
  std::function<int64_t()> now_;
  std::mt19937_64 random_;
  bool veteran_;
};

}  // namespace tulvex::dev
