// After a failed command the device may disagree with the server, which can have acted on it all the same.
#include "menus/refetch.h"

#include <memory>
#include <set>
#include <utility>

#include "api/account.h"
#include "api/status.h"
#include "app/app.h"
#include "menus/menu.h"

namespace tulvex {
namespace {

/// Runs `then` when the last of the reads has answered, telling whether each brought its part.
struct Countdown {
  std::function<void(bool)> then;
  int waiting = 0;
  bool allAnswered = true;
};

/// Counts one read more, and gives what to call with its outcome.
template <class T>
Done<T> counted(const std::shared_ptr<Countdown>& countdown, std::function<void(const T&)> store) {
  ++countdown->waiting;
  return [countdown, store = std::move(store)](const Answer<T>& answer) {
    if (answer) store(*answer);
    countdown->allAnswered &= answer.value.has_value();
    if (--countdown->waiting == 0 && countdown->then) std::exchange(countdown->then, {})(countdown->allAnswered);
  };
}

/// The server lists only what the player has: an item missing from the list is used up.
void storeAllItems(LocalTables& local, const std::vector<ItemRow>& items) {
  std::set<int> listed;
  for (const ItemRow& item : items) listed.insert(item.no);
  for (const ItemRow& item : local.items()) {
    if (!listed.contains(item.no) && item.qty != 0) local.setItemCount(item.no, 0);
  }
  local.refillItems(items);
}

void refetch(App& app, Changes changes, std::function<void(bool)> then) {
  const auto countdown = std::make_shared<Countdown>(Countdown{.then = std::move(then)});
  Server& server = app.server;
  // One read is counted before any is sent, so that an answer given at once cannot end the count early.
  const Done<Accepted> started = counted<Accepted>(countdown, [](const Accepted&) {});
  if (changes.has(Change::Header)) {
    api::askMainStatus(server, counted<api::MainStatus>(countdown, [&app](const api::MainStatus& status) {
                         storeMainStatus(app, status, Redraw::PulseChanged);
                       }));
  }
  if (changes.has(Change::Team)) {
    api::askPlayerData(
        server, counted<api::PlayerData>(countdown, [&app](const api::PlayerData& data) { data.storeIn(app.player); }));
  }
  if (changes.has(Change::Items)) {
    api::askItems(server, counted<std::vector<ItemRow>>(countdown, [&app](const std::vector<ItemRow>& items) {
                    storeAllItems(app.local, items);
                  }));
  }
  if (changes.has(Change::Heroes)) {
    api::allHeroes(server, counted<std::vector<HeroRow>>(countdown, [&app](const std::vector<HeroRow>& heroes) {
                     app.local.refillHeroes(heroes);
                   }));
  }
  if (changes.has(Change::Souls)) {
    api::askSouls(server, counted<std::vector<SoulRow>>(
                              countdown, [&app](const std::vector<SoulRow>& souls) { app.local.refillSouls(souls); }));
  }
  started(Answer<Accepted>{Accepted{}});
}

}  // namespace

void refetchAfterFailures(App& app) {
  app.server.refetch = [&app](Changes changes, std::function<void(bool)> then) { refetch(app, changes, std::move(then)); };
}

}  // namespace tulvex
