/*
 * Reads both tables into memory when opened and from then on keeps two layers: values as last
 * saved, and copies that callers edit. `find`, `add` and `document` hand out copies. `commit`
 * writes those that differ in one transaction and moves them to the saved layer, while `rollback`
 * throws them away. Lookups prefer a copy to the saved value, so a request meets its own changes.
 */
#include "devserver/store.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <nlohmann/json.hpp>

namespace tulvex::dev {

// The plain macro throws on a missing key; the one with defaults keeps the field's initial value.
// A field added to `Account` therefore still loads older rows, while one added to `Hero` or
// `Party` does not.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Slot, no, lv, exp)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Hero, no, lv, exp, rank, color, state, slots, skills, merGuild, merTime)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Soul, lv, qty)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Party, heroes, souls)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account, id, kind, device, password, name, avatar, level, exp, vip,
                                                guildId, guildName, gold, gems, stamina, staminaTime, coins, items,
                                                heroes, souls, parties, stars, stories)

namespace {

// Clear of 0, which owns the world's documents.
constexpr AccountId kFirstAccountId = 1001;

using DocumentKey = std::pair<AccountId, std::string>;

/// Saved values, and the copies that the running request works on.
template <typename Key, typename Value>
struct Shelf {
  std::map<Key, Value> saved;
  std::map<Key, Value> working;

  Value& open(const Key& key, const Value& blank) {
    // Later opens of a key return the same copy, so edits add up. Opening other keys leaves
    // earlier references valid, as map nodes do not move.
    if (!working.contains(key)) working.emplace(key, saved.contains(key) ? saved.at(key) : blank);
    return working.at(key);
  }
  void dropUnchanged() {
    // A copy whose key is not saved yet stays, even when blank, so new entries get written.
    std::erase_if(working, [&](const auto& it) { return saved.contains(it.first) && saved.at(it.first) == it.second; });
  }
  void keep() {
    for (auto& [key, value] : working) saved[key] = std::move(value);
    working.clear();
  }
};

}  // namespace

struct Store::State {
  SQLite::Database database;
  Shelf<AccountId, Account> accounts;
  Shelf<DocumentKey, Json> documents;
};

Store::Store(const std::filesystem::path& file)
    : state_(new State{{file.empty() ? ":memory:" : file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE}}) {
  // The primary keys are what lets REPLACE overwrite a row instead of adding another.
  state_->database.exec(
      "PRAGMA synchronous = OFF;"
      "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, data TEXT NOT NULL);"
      "CREATE TABLE IF NOT EXISTS documents (owner INTEGER, name TEXT, data TEXT NOT NULL, PRIMARY KEY (owner, name))");
  for (SQLite::Statement rows(state_->database, "SELECT id, data FROM accounts"); rows.executeStep();) {
    state_->accounts.saved[rows.getColumn(0).getInt64()] = Json::parse(rows.getColumn(1).getString()).get<Account>();
  }
  for (SQLite::Statement rows(state_->database, "SELECT owner, name, data FROM documents"); rows.executeStep();) {
    state_->documents.saved[{rows.getColumn(0).getInt64(), rows.getColumn(1).getString()}] =
        Json::parse(rows.getColumn(2).getString());
  }
}

Store::~Store() = default;

std::vector<AccountId> Store::accountIds() const {
  // The set merges both layers and sorts them; `add` relies on the ascending order to find the
  // highest id.
  std::set<AccountId> ids;
  for (const auto& [id, account] : state_->accounts.saved) ids.insert(id);
  for (const auto& [id, account] : state_->accounts.working) ids.insert(id);
  return {ids.begin(), ids.end()};
}

std::optional<AccountId> Store::accountOfDevice(const std::string& device) const {
  // Without this, an empty device would match an account whose own device is empty.
  if (device.empty()) return std::nullopt;
  const auto& [saved, working] = state_->accounts;
  for (const AccountId id : accountIds()) {
    if ((working.contains(id) ? working : saved).at(id).device == device) return id;
  }
  return std::nullopt;
}

Account* Store::find(AccountId id) {
  auto& accounts = state_->accounts;
  // Checked first, because `open` would create an account for an unknown id.
  return accounts.saved.contains(id) || accounts.working.contains(id) ? &accounts.open(id, {}) : nullptr;
}

Account& Store::add() {
  const std::vector<AccountId> ids = accountIds();
  // Counting the working layer too keeps two adds in one request apart. An id lost to a rollback
  // is given out again.
  const AccountId id = ids.empty() ? kFirstAccountId : ids.back() + 1;
  return state_->accounts.open(id, {.id = id});
}

Json& Store::document(AccountId owner, const std::string& name) {
  return state_->documents.open({owner, name}, Json::object());
}

void Store::commit() {
  auto& [database, accounts, documents] = *state_;
  // `find` copies even for reading; dropping equal copies spares a request that changed nothing
  // the write.
  accounts.dropUnchanged();
  documents.dropUnchanged();
  if (accounts.working.empty() && documents.working.empty()) return;

  SQLite::Transaction transaction(database);
  for (const auto& [id, account] : accounts.working) {
    SQLite::Statement write(database, "REPLACE INTO accounts VALUES (?, ?)");
    write.bind(1, id);
    write.bind(2, Json(account).dump());
    write.exec();
  }
  for (const auto& [key, document] : documents.working) {
    SQLite::Statement write(database, "REPLACE INTO documents VALUES (?, ?, ?)");
    write.bind(1, key.first);
    write.bind(2, key.second);
    write.bind(3, document.dump());
    write.exec();
  }
  // Memory follows once the database has committed. If a write throws, the transaction rolls back
  // on destruction and the saved layer still matches the file.
  transaction.commit();
  accounts.keep();
  documents.keep();
}

void Store::rollback() {
  state_->accounts.working.clear();
  state_->documents.working.clear();
}

}  // namespace tulvex::dev
