// After a failed command the device may disagree with the server, which can have acted on it all the same.
#include "menus/refetch.h"

#include <set>

#include "api/account.h"
#include "api/status.h"
#include "app/app.h"
#include "menus/menu.h"

namespace tulvex {
namespace {

/// What a refetch could not bring, to be fetched with the next.
struct Owed {
  Changes changes;
};

/// Runs `then` when the last of the reads has answered.
class Countdown {
 public:
  Countdown(App& app, Changes asked, std::function<void()> then)
      : app_(app), asked_(asked), then_(std::move(then)) {}

  /// Counts one read more, and gives what to call with its outcome.
  template <class T>
  Done<T> read(std::function<void(const T&)> store) {
    ++waiting_;
    return [this, store = std::move(store)](const Answer<T>& answer) {
      if (answer) store(*answer);
      whole_ &= answer.value.has_value();
      if (--waiting_ == 0) finish();
    };
  }

 private:
  void finish() {
    app_.state<Owed>().changes = whole_ ? Changes() : asked_;
    const std::function<void()> then = std::move(then_);
    delete this;
    if (then) then();
  }

  App& app_;
  Changes asked_;
  std::function<void()> then_;
  int waiting_ = 0;
  bool whole_ = true;
};

/// The server lists only what the player has: an item missing from the list is used up.
void storeAllItems(LocalTables& local, const std::vector<ItemRow>& items) {
  std::set<int> listed;
  for (const ItemRow& item : items) listed.insert(item.no);
  for (const ItemRow& item : local.items()) {
    if (!listed.contains(item.no) && item.qty != 0) local.setItemCount(item.no, 0);
  }
  local.refillItems(items);
}

void refetch(App& app, Changes changes, std::function<void()> then) {
  changes = changes | app.state<Owed>().changes;
  auto* countdown = new Countdown(app, changes, std::move(then));
  Server& server = app.server;
  // One read is counted before any is sent, so that an answer given at once cannot end the count early.
  const Done<Accepted> started = countdown->read<Accepted>([](const Accepted&) {});
  if (changes.has(Change::Header)) {
    api::askMainStatus(server, countdown->read<api::MainStatus>([&app](const api::MainStatus& status) {
      storeMainStatus(app, status, Redraw::PulseChanged);
    }));
  }
  if (changes.has(Change::Team)) {
    api::askPlayerData(server, countdown->read<api::PlayerData>([&app](const api::PlayerData& data) {
      data.storeIn(app.player);
    }));
  }
  if (changes.has(Change::Items)) {
    api::askItems(server, countdown->read<std::vector<ItemRow>>([&app](const std::vector<ItemRow>& items) {
      storeAllItems(app.local, items);
    }));
  }
  if (changes.has(Change::Heroes)) {
    api::allHeroes(server, countdown->read<std::vector<HeroRow>>(
                               [&app](const std::vector<HeroRow>& heroes) { app.local.refillHeroes(heroes); }));
  }
  if (changes.has(Change::Souls)) {
    api::askSouls(server, countdown->read<std::vector<SoulRow>>(
                              [&app](const std::vector<SoulRow>& souls) { app.local.refillSouls(souls); }));
  }
  started(Answer<Accepted>{Accepted{}});
}

}  // namespace

void refetchAfterFailures(App& app) {
  app.server.refetch = [&app](Changes changes, std::function<void()> then) { refetch(app, changes, std::move(then)); };
}

}  // namespace tulvex
