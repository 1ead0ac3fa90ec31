/*
 * Moves an account to this device in steps that can be resumed. The form checks the account id and
 * password with the server, a new device id is written to the pending file, and the server is
 * asked to bind the account to it. Once that is confirmed, `adopt` makes the new id the device's
 * own and clears the old account's data. If the outcome stays unknown, the pending file remains
 * and `settleTransfer` takes it up at the next sign-in.
 */
#include "scenes/mode_title/transfer.h"

#include "api/transfer.h"
#include "app/app.h"
#include "app/download.h"
#include "menus/message_dialog.h"
#include "platform/text_field.h"
#include "ui/toolkit.h"

namespace tulvex::title {
namespace {

/// The new device id, from before the server is asked to bind it until the outcome is known. The present id and
/// tables are kept meanwhile, so that neither account is lost wherever the transfer is cut.
constexpr const char* kNextIdFile = "uuidNext";
constexpr const char* kFailed = "データ引継ぎに失敗しました";

/// The pending file goes last, so that a crash on the way has all of this done again.
bool adopt(App& app, const std::string& device) {
  // Nothing is reset unless the new id is written. On failure the pending file also stays, so the
  // next sign-in can try again.
  if (!app.files.dataSaveSys(kDeviceIdFile, device)) return false;
  resetMasterBookkeeping(app.files);
  app.files.dataSaveSys("lastChap", "");
  app.local.dropAccountTables();
  app.files.dataSaveSys(kNextIdFile, "");
  return true;
}

// Success and failure end alike: the title is loaded again and signs in with the id found on the
// disk.
void leaveWith(App& app, const std::string& message) {
  app.alert(
      {.title = app.getTextData(17), .message = message, .buttons = {app.getTextData(25)}, .onClose = [&app](int) {
         app.gm.loading.stopFunc();
         app.gm.setView("mode_title");
       }});
}

void rebind(App& app, const std::string& accountId) {
  const std::string device = makeDeviceId(app);
  // The id is on the disk before the server hears of it. Otherwise a crash after the binding would
  // leave the account tied to an id nobody remembers.
  if (!app.files.dataSaveSys(kNextIdFile, device)) return leaveWith(app, kFailed);
  const auto succeed = [&app, device] { leaveWith(app, adopt(app, device) ? "データ引継ぎが完了しました" : kFailed); };
  api::rebindAccount(app.server, accountId, device, [&app, device, succeed](const Answer<Accepted>& bound) {
    if (bound) return succeed();
    // Only the reply may have been lost. Short of a yes, the next title pass asks once more.
    api::findIdRecord(app.server, {{"oudid", device}}, [&app, succeed](const Answer<api::IdRecord>& record) {
      record ? succeed() : NetworkErrorMessage(app);
    });
  });
}

/// Asks for the account id and its password.
class TransferForm : public Group {
 public:
  TransferForm(Group& parent, App& app) : Group(parent), app_(app) {
    makeShade(this, {0, 0, 0, 200});
    makeGeneralWindow(this, 160, 240, 275, 350);
    id_ = addField("アカウントIDを入力して下さい", 130);
    password_ = addField("パスワードを入力して下さい", 230);
    drawText(this, "[!]データ引継ぎが完了すると\nパスワードはリセットされます", {12, kWhite, Outline::None})
        .at(160, 310);
    confirm_ = makeGeneralButton(this, "image/ui/general/button_276x78.png", 160, 380, "引継ぎ実行", {12.5, 0.5});
    fitWidth(confirm_->label, 75);
    Push(app.ui, confirm_, [this] { submit(); });
    Push(app.ui, setImage(this, "image/ui/batsu.png", 295, 60), [this] { remove(); });
    // Called last because it reads both fields and colours the button; with both empty the button
    // starts grey.
    tintConfirm();
  }

 private:
  Ref<TextField> addField(const char* caption, double top) {
    drawText(this, caption, {14, kWhite, Outline::None}).at(160, top - 20);
    auto field = add<TextField>(TextFieldOptions{.box = {50, top, 220, 32}});
    field->onInput = [this](EditPhase phase) {
      tintConfirm();
      if (phase == EditPhase::Submitted) stage().keyboard.hide();
    };
    return field;
  }

  bool filledIn() const { return !id_->text().empty() && !password_->text().empty(); }
  // Only the colour changes. A grey button still takes taps, which is why `submit` tests the
  // fields again.
  void tintConfirm() { confirm_->picture->fill = filledIn() ? kWhite : Color{150, 150, 150}; }

  void submit() {
    if (!filledIn()) return;
    const std::string id = id_->text(), password = password_->text();
    app_.gm.loading.playFunc();
    stage().keyboard.hide();
    // One test covers both texts, as neither is empty here. The overlay started above is stopped
    // when the alert closes.
    if (!isHanAlphaNum(id + password)) return leaveWith(app_, kFailed);
    // The form is hidden rather than removed, since `ifLive` would drop the reply with it.
    isVisible = false;
    api::findIdRecord(app_.server, {{"id", id}, {"pass", password}},
                      ifLive([&app = app_, id, password](const Answer<api::IdRecord>& record) {
                        // The record must carry exactly the id and password that were typed.
                        if (!record || record->id != id || record->pass != password) return NetworkErrorMessage(app);
                        // The watchdog's count starts over.
                        app.gm.loading.stopFunc();
                        app.gm.loading.playFunc();
                        rebind(app, id);
                      }));
  }

  App& app_;
  Ref<TextField> id_, password_;
  Ref<GeneralButton> confirm_;
};

}  // namespace

std::string makeDeviceId(const App& app) { return fmt::format("{}-{}", secureUuid(), app.platform.deviceTime()); }

void offerTransfer(App& app, Parent layer) {
  askYesNo(app,
           "データを引き継ぐと、現在のこの端末上の\nプレイデータは遊べなくなります。\n\n"
           "[!]データを引き継ぐと以前の端末でも\n    プレイ出来なくなります。",
           layer->ifLive([&app, layer = layer] { layer->add<TransferForm>(app); }));
}

void settleTransfer(App& app, Action then) {
  const std::string device = app.files.dataLoadSys(kNextIdFile).value_or("");
  if (device.empty()) return then();
  api::findIdRecord(app.server, {{"oudid", device}}, [&app, device, then](const Answer<api::IdRecord>& record) {
    // These answers say nothing about the binding, so they are sorted out before a missing record
    // is taken as a no. The pending file is kept and `then` is not called.
    if (record.failed() || record.is("error")) return NetworkErrorMessage(app);
    if (!record) {
      // The server does not know the new id, so the transfer never took hold and the present id
      // stays in use.
      app.files.dataSaveSys(kNextIdFile, "");
    } else if (adopt(app, device)) {
      // The sign-in had already read the old id into memory.
      app.player.UDID = device;
    } else {
      return leaveWith(app, kFailed);
    }
    then();
  });
}

}  // namespace tulvex::title
