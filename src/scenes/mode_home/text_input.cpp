/*
 * Lets the player type a new name or a gift code and sends it to the server. inputView builds the
 * one window for both kinds, and its OK button starts the loading animation and calls changeName
 * or redeem. Each of these handles its answer by first calling finish, which stops the animation
 * and empties the window group, and then shows a notice for the outcome. A successful rename also
 * updates the local player and the header.
 */
#include "api/profile.h"
#include "app/app.h"
#include "menus/currency_windows.h"
#include "menus/menu.h"
#include "menus/popups.h"
#include "platform/text_field.h"
#include "scenes/mode_home/home_scene.h"
#include "scenes/mode_home/windows.h"
#include "ui/toolkit.h"

namespace tulvex::home {
namespace {

constexpr const char* kBadCharacter = "使用出来ない文字があります";
constexpr const char* kAborted = "問題が発生し中止されました";
constexpr Size kWideToast{300, 40};

// Turns the server's refusal word into a message. An answer that matches none of the words gets
// the general abort text.
const char* nameRefusal(const Answer<api::Renamed>& answer) {
  if (answer.is("name")) return "同じ名前に変更出来ません";
  if (answer.is("same")) return "すでに使われている名前です";
  if (answer.is("out")) return kBadCharacter;
  if (answer.is("limit")) return "短時間に何度も変更出来ません";
  if (answer.is("long")) return "名前は全角７文字以内です";
  return kAborted;
}

// Runs before the answer is looked at, so the input window closes on a refusal too and the player
// has to open it again for another try.
void finish(HomeScene& scene) {
  scene.app.gm.loading.stopFunc();
  scene.windowGroup->clear();
}

void changeName(HomeScene& scene, const std::string& name) {
  // The visit is taken when the request leaves and tested when the answer comes, so the home view
  // is loaded again only if it still holds.
  api::rename(scene.app.server, name, [&scene, visit = scene.visit()](const Answer<api::Renamed>& renamed) {
    App& app = scene.app;
    finish(scene);
    // Too few diamonds is an answer of its own and leads to the purchase offer instead of a
    // refusal notice.
    if (renamed.is("gem")) return offerDiamonds(app);
    if (renamed.failed()) {
      // The server may have renamed the team all the same: its name and the diamonds have been fetched again.
      showRequestFailed(app);
      if (visit) app.gm.setView("mode_home");
      return;
    }
    if (!renamed) return makeNoticeWindow(app.ui, nameRefusal(renamed));
    // Name and diamonds are taken from the answer, not computed here, and are stored before the
    // header's diamond count is drawn again.
    app.player.NAME = renamed->afterName;
    app.player.GEM = renamed->afterGem;
    app.masters.renamePlayerHero();
    drawTopValue(app, {TopValue::Gem});
    makeNoticeWindow(app.ui, "名前を変更しダイヤを消費しました");
    if (visit) app.gm.setView("mode_home");
  });
}

void redeem(HomeScene& scene, const std::string& code) {
  api::redeemCode(scene.app.server, code, [&scene, visit = scene.visit()](const Answer<Accepted>& answer) {
    Ui& ui = scene.app.ui;
    finish(scene);
    // The named refusals have to be tested before the plain check below, since a refused answer
    // also counts as false and would otherwise end in the network toast.
    if (answer.is("nocode")) return makeNoticeWindow(ui, "特典コードが見つかりません");
    if (answer.is("once")) return makeNoticeWindow(ui, "同じタイプのコードは１度だけ使用出来ます", kWideToast);
    if (answer.is("already")) return makeNoticeWindow(ui, "すでに使用されたコードです");
    if (answer.is("error")) return makeNoticeWindow(ui, kAborted);
    // Without a reply the gift may have been mailed: the code is not said to have failed.
    if (!answer) return showNetworkToast(scene.app);
    makeNoticeWindow(ui, "メールボックスにギフトが送信されました", kWideToast);
  });
}

}  // namespace

void inputView(HomeScene& scene, InputKind kind) {
  const bool isName = kind == InputKind::Name;
  auto window = beginPanelWindow(scene, Box::around({160, 190}, {275, 210}), {295, 85});
  drawText(window, isName ? "新しい名前を入力" : "特典コードを入力", {16, kWhite, Outline::None}).at(160, 130);
  if (isName) drawText(window, "(変更にはダイヤを100消費します)", {14, kWhite, Outline::None}).at(160, 220);
  auto field =
      window->add<TextField>(TextFieldOptions{.box = {50, 160, 220, 32}, .text = isName ? scene.app.player.NAME : ""});
  // Submitting on the keyboard only hides it. Nothing is sent until OK is tapped.
  field->onInput = [&scene](EditPhase phase) {
    if (phase == EditPhase::Submitted) scene.stage().keyboard.hide();
  };
  auto ok = makeGeneralButton(window, "image/ui/general/button_276x78.png", 160, 250, "OK", {15, 0.45});
  onClick(scene.app.ui, ok, [&scene, field, isName] {
    // Checked before the loading animation starts, because this early return has nothing that
    // would stop it. The window stays open with the text in it.
    if (!fitsInQuery(field->text())) return makeNoticeWindow(scene.app.ui, kBadCharacter);
    scene.app.gm.loading.playFunc();
    isName ? changeName(scene, field->text()) : redeem(scene, field->text());
  });
}

}  // namespace tulvex::home
