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

/// Runs `then` when the last of the reads has answered, telling which parts did not come.
struct Countdown {
  std::function<void(Changes)> then;
  int waiting = 0;
  Changes missed;
};

/// Counts one read more, of that part, and gives what to call with its outcome.
template <class T>
Done<T> counted(const std::shared_ptr<Countdown>& countdown, Changes part, std::function<void(const T&)> store) {
  ++countdown->waiting;
  return [countdown, part, store = std::move(store)](const Answer<T>& answer) {
    if (answer) store(*answer);
    if (!answer) countdown->missed = countdown->missed | part;
    if (--countdown->waiting == 0 && countdown->then) std::exchange(countdown->then, {})(countdown->missed);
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

void refetch(App& app, Changes changes, std::function<void(Changes)> then) {
  const auto countdown = std::make_shared<Countdown>(Countdown{.then = std::move(then)});
  Server& server = app.server;
  // One read is counted before any is sent, so that an answer given at once cannot end the count early.
  const Done<Accepted> started = counted<Accepted>(countdown, {}, [](const Accepted&) {});
  if (changes.has(Change::Header)) {
    api::askMainStatus(server,
                       counted<api::MainStatus>(countdown, Change::Header, [&app](const api::MainStatus& status) {
                         storeMainStatus(app, status, Redraw::PulseChanged);
                       }));
  }
  if (changes.has(Change::Team)) {
    api::askPlayerData(server, counted<api::PlayerData>(countdown, Change::Team, [&app](const api::PlayerData& data) {
                         data.storeIn(app.player);
                         app.masters.renamePlayerHero();  // a rename whose reply was lost shows in battles too
                       }));
  }
  if (changes.has(Change::Items)) {
    api::askItems(server,
                  counted<std::vector<ItemRow>>(countdown, Change::Items, [&app](const std::vector<ItemRow>& items) {
                    storeAllItems(app.local, items);
                  }));
  }
  if (changes.has(Change::Heroes)) {
    api::allHeroes(server,
                   counted<std::vector<HeroRow>>(countdown, Change::Heroes, [&app](const std::vector<HeroRow>& heroes) {
                     app.local.refillHeroes(heroes);
                   }));
  }
  if (changes.has(Change::Souls)) {
    api::askSouls(server,
                  counted<std::vector<SoulRow>>(countdown, Change::Souls, [&app](const std::vector<SoulRow>& souls) {
                    app.local.refillSouls(souls);
                  }));
  }
  started(Answer<Accepted>{Accepted{}});
}

}  // namespace

void refetchAfterFailures(App& app) {
  app.server.refetch = [&app](Changes changes, std::function<void(Changes)> then) {
    refetch(app, changes, std::move(then));
  };
}

}  // namespace tulvex
