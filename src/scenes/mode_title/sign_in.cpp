/*
 * Opens a fresh session for the title scene: old state is dropped, the device id is settled, and a
 * chain of server requests follows. A device without an account is registered and then looked up
 * like any other. After the app record, the player, item, hero and soul requests run side by side,
 * and each one raises its own flag. `complete()` needs all four flags, so one missing reply keeps
 * the title from starting.
 */
#include "scenes/mode_title/sign_in.h"

#include "app/app.h"
#include "app/download.h"
#include "menus/home_state.h"
#include "menus/menu.h"
#include "menus/reminders.h"
#include "scenes/mode_title/transfer.h"

namespace tulvex::title {

SignIn::SignIn(Group& parent, App& app) : Group(parent), app_(app) {
  app.player = {};
  app.local.close();
  app.masters.close();
  app.state<HomeState>() = {};
  if (identifyDevice()) {
    // A lookup that went unanswered is asked again once the records are read again, as the network is back.
    app.server.onReread(Ref<Node>(this), Change::Records, [this](Changes) {
      // The flag is cleared before asking, so one lost lookup is repeated once and other re-reads
      // do nothing.
      if (std::exchange(lookupLost_, false)) findAccount();
    });
    // The lookup waits for this, as settling a transfer may replace `UDID`.
    settleTransfer(app, ifLive([this] { findAccount(); }));
    return;
  }
  // An account registered under an id that is not on the disk would be lost at the next start.
  app.alert({.title = app.getTextData(1),
             .message = "端末にデータを保存できませんでした。\n空き容量をお確かめください。",
             .buttons = {app.getTextData(25)},
             .onClose = [&app](int) { app.gm.setView("mode_title"); }});
}

bool SignIn::identifyDevice() {
  std::string id = app_.files.dataLoadSys(kDeviceIdFile).value_or("");
  if (id.empty()) {
    id = makeDeviceId(app_);
    // The id reaches `UDID` only after it is written; a failed write ends the sign-in before any
    // request.
    if (!app_.files.dataSaveSys(kDeviceIdFile, id)) return false;
  }
  app_.player.UDID = id;
  return true;
}

void SignIn::findAccount() {
  // While `TimeMaster` is zero no request goes out; the check repeats every second.
  if (app_.clock.TimeMaster == 0) {
    after(1000, [this] { findAccount(); });
    return;
  }
  api::findAccount(app_.server, app_.player.UDID, ifLive([this](const Answer<int64_t>& account) {
                     // `NoData` is a proper reply that leads to registration, so it is handled
                     // before the other empty answers.
                     if (account.is("NoData")) return registerDevice();
                     if (!account) {
                       // Only an unanswered lookup is marked for repeating; a refusal is not.
                       lookupLost_ = account.failed();
                       return;
                     }
                     app_.player.AID = *account;
                     loadAppRecord();
                   }));
}

void SignIn::registerDevice() {
  api::registerDevice(app_.server, app_.player.UDID, ifLive([this](const Answer<Accepted>& inserted) {
                        // Registration yields no account id here, so the lookup runs again to
                        // fetch it.
                        if (inserted) findAccount();
                      }));
  resetDownloadBookkeeping(app_.files);
}

void SignIn::loadAppRecord() {
  api::appRecord(app_.server, app_.settings.deviceCase, ifLive([this](const Answer<AppRecord>& record) {
                   if (!record) return NetworkErrorMessage(app_);
                   app_.login.APPMASTERS = *record;
                   initFunc();
                 }));
}

void SignIn::initFunc() {
  // The player's data is asked for after this reply, whatever the reply says.
  api::initAccount(app_.server, ifLive([this](const Answer<Accepted>&) {
                     api::playerData(app_.server, ifLive([this](const api::PlayerData& data) { store(data); }));
                   }));
  setTopValue(app_, Redraw::No);
  // The tables are opened before the requests whose replies refill them.
  app_.local.open();
  api::allItems(app_.server, ifLive([this](const std::vector<ItemRow>& items) {
                  app_.local.refillItems(items);
                  load_item = true;
                }));
  api::allHeroes(app_.server, ifLive([this](const Answer<std::vector<HeroRow>>& heroes) {
                   // Without heroes `load_hero` stays false, and so does `complete()`.
                   if (!heroes) return;
                   app_.local.refillHeroes(*heroes);
                   load_hero = true;
                 }));
  api::allSouls(app_.server, ifLive([this](const std::vector<SoulRow>& souls) {
                  app_.local.refillSouls(souls);
                  load_ds = true;
                }));
  app_.state<StaminaReminders>().renew();
}

void SignIn::store(const api::PlayerData& data) {
  data.storeIn(app_.player);
  campState = data.campState;
  beginningFlag = data.name.empty();
  load_init = true;
}

}  // namespace tulvex::title
