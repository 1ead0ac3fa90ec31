/*
 * Shows the account's transfer password and replaces it with a newly drawn one. The constructor
 * looks the account's record up by id and keeps it in ids, from which the first button reads the
 * current password. The second button starts a chain: setPassword checks the record found by
 * device, saves the password, and confirm reads the record again before showing the result. All
 * lookups go through load, which passes on only a record of this account.
 */
#include "api/transfer.h"
#include "app/app.h"
#include "menus/message_dialog.h"
#include "scenes/mode_home/home_scene.h"
#include "scenes/mode_home/windows.h"
#include "ui/toolkit.h"

namespace tulvex::home {
namespace {

constexpr const char* kButton = "image/ui/general/button_276x78.png";
constexpr const char* kNotice =
    "[!]パスワードを設定する事で\n    違う端末へデータを引き継げます。"
    "\n[!]引継ぎの際はユーザーIDと\n    パスワードが必要になります。\n    必ずメモをとり保管をして下さい。"
    "\n[!]パスワードは絶対に\n    誰にも教えないで下さい。";

// Five digits with leading zeros, so a draw of 42 gives "00042". The password has to stay text, or
// the zeros would be lost.
std::string drawPassword() { return fmt::format("{:05}", secureRandom() % 100000); }

/// Shows and sets the password with which another device can take the account over.
class TransferSettings : public Group {
 public:
  TransferSettings(Group& parent, App& app) : Group(parent), app_(app) {
    drawText(this, "データ引継ぎ設定", {14, kBlack, Outline::FullWhite}).at(160, 70);
    drawText(this, fmt::format("アカウントID:{}", app.player.AID), {14, kWhite, Outline::None}).at(160, 130);
    makeGeneralButton(this, kButton, 160, 160, "現在のパスワード", {14, 0.5})->onTouch([this](const Touch& touch) {
      // Until the first lookup has succeeded ids is empty and a tap shows nothing. An empty
      // password in a loaded record means that none is set.
      if (touch.phase == TouchPhase::Began && ids) {
        showPassword("現在のパスワードは\n" + (ids->pass.empty() ? "設定されていません。" : ids->pass));
      }
      return true;
    });
    drawText(this, kNotice, {12, kWhite, Outline::None}).anchored(0.5, 0).at(160, 205);
    Push(app.ui, makeGeneralButton(this, kButton, 160, 370, "パスワードを設定", {14, 0.5}),
         [this] { setPassword(drawPassword()); });
    load("id", std::to_string(app.player.AID), [this](const api::IdRecord& record) { ids = record; });
  }

 private:
  /// `then` may use `this`, even when the window has been closed.
  void load(const std::string& column, const std::string& value, Then<api::IdRecord> then) {
    api::findIdRecord(app_.server, {{column, value}},
                      [this, self = Ref(this), then](const Answer<api::IdRecord>& record) {
                        // The whole comparison is the condition: without a record the id is not
                        // read, and a record with another id ends in fail like a missing one.
                        record&& toInteger(record->id) == app_.player.AID ? then(*record) : fail();
                      });
  }

  void setPassword(const std::string& password) {
    app_.gm.loading.playFunc();
    // Saving waits for this lookup, so no password is sent unless the device's record carries the
    // player's own id.
    load("oudid", app_.player.UDID, [this, password](const api::IdRecord&) {
      api::saveTransferPassword(
          app_.server, password,
          [this, self = Ref(this), password](const Answer<Accepted>& saved) { saved ? confirm(password) : fail(); });
    });
  }

  void confirm(const std::string& password) {
    load("oudid", app_.player.UDID, [this, password](const api::IdRecord& record) {
      // Refreshes the kept record, so that the button for the current password shows the new one
      // without opening the window again.
      ids = record;
      app_.gm.loading.stopFunc();
      showPassword(password + "\n\n新しいパスワードを\n上記文字列で設定しました");
    });
  }

  void fail() { NetworkErrorMessage(app_); }

  // The notice below must not show through the digits.
  void showPassword(std::string text) { makeMessage(app_, {{.souce = std::move(text)}}, {.solid = true}); }

  App& app_;
  std::optional<api::IdRecord> ids;
};

}  // namespace

void inheritingView(HomeScene& scene) {
  beginPanelWindow(scene, Box::around({160, 230}, {275, 350}), {295, 60})->add<TransferSettings>(scene.app);
}

}  // namespace tulvex::home
