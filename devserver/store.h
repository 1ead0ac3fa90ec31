#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/account.h"
#include "devserver/json.h"

namespace tulvex::dev {

/// The server's lasting state: accounts and JSON documents in one SQLite file. Whatever is handed out is a working
/// copy, valid until the next `commit` or `rollback`.
class Store {
 public:
  /// An empty path keeps everything in memory.
  explicit Store(const std::filesystem::path& file);
  ~Store();

  std::vector<AccountId> accountIds() const;
  std::optional<AccountId> accountOfDevice(const std::string& device) const;
  /// Null when there is no such account.
  Account* find(AccountId id);
  Account& add();
  /// An empty object at first. Owner 0 is the world.
  Json& document(AccountId owner, const std::string& name);

  void commit();
  void rollback();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tulvex::dev
