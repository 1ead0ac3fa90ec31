/*
 * Draws the player's badge on the home and the panel that opens from it. Tapping the badge reads
 * the player's data from the server, stores it in the app's player and then draws the panel from
 * there, so badge and panel share one source. The panel's buttons lead on to the avatar, name,
 * code, support, option, transfer and credit views. The badge redraws itself when the team's
 * figures are read again.
 */
#include "api/account.h"
#include "app/app.h"
#include "menus/avatar.h"
#include "menus/web_pages.h"
#include "scenes/mode_home/home_scene.h"
#include "scenes/mode_home/windows.h"
#include "ui/toolkit.h"

namespace tulvex::home {
namespace {

constexpr const char* kDivider = "image/ui/general/line.png";
constexpr double kNameWidth = 150;  // inside the name bar

void drawFigures(Parent panel, const Player& player, int64_t MID) {
  const auto line = [&](double x, double y, const std::string& text) {
    // The width left shrinks as x grows, so that no line passes x 288: one starting at 120 has
    // 168, one at 60 has 228.
    fitWidth(drawText(panel, text, {12.5, kWhite, Outline::None}).leftAt(x, y), 288 - x);
  };
  setImage(panel, player.VIPLV > 0 ? "image/ui/mystatus/icon_vip.png" : "image/ui/mystatus/icon.png", 75, 132, 0.55);
  setImage(panel, avatarPicture(player.AVATAR), 75, 132, 0.55);
  setImage(panel, "image/ui/mystatus/name_bar.png").at(200, 92).scaled(0.35, 0.7);
  fitWidth(drawText(panel, player.NAME, {15, kWhite, Outline::None}).at(200, 92), kNameWidth);
  line(120, 115, fmt::format("チームレベル : {}", player.LEVEL));
  line(120, 130, fmt::format("チームEXP : {}/{}", player.EXP, player.NEXTEXP));
  line(120, 145, fmt::format("仲間の最大レベル : {}", player.UNITLV));
  line(120, 160, fmt::format("アカウントID : {}", MID));
  setImage(panel, kDivider, 160, 177);
  // A guild id of 0 stands for no guild; its two lines and the divider beneath them are left out.
  if (player.GUILDID == 0) return;
  line(60, 192, "ギルド名 : " + player.GUILDNAME);
  line(60, 209, fmt::format("ギルドID : {}", player.GUILDID));
  setImage(panel, kDivider, 160, 222);
}

void drawActions(HomeScene& scene, Parent panel) {
  // The helper borrows the locals by reference, which is fine as it is called only within this
  // function. The actions outlive it and therefore capture the scene alone.
  const auto button = [&](const char* label, double width, double x, double y, Action action) {
    onClick(scene.app.ui,
            makeGeneralButton(panel, "image/ui/general/button_276x78.png", x, y, label, {12.5, width, 0.35}),
            std::move(action));
  };
  button("アバター変更", 0.4, 100, 245, [&scene] { avatarView(scene); });
  button("名前変更", 0.4, 220, 245, [&scene] { inputView(scene, InputKind::Name); });
  button("特典コード", 0.3, 105, 275, [&scene] { inputView(scene, InputKind::Code); });
  button("サポート", 0.3, 215, 275, [&scene] { supportFunc(scene.app, scene.app.gm.web_view); });
  button("オプション", 0.3, 105, 305, [&scene] { optionView(scene); });
  button("引継ぎ設定", 0.3, 215, 305, [&scene] { inheritingView(scene); });
  button("クレジット", 0.3, 215, 335, [&scene] { creditView(scene); });
}

void drawBadge(HomeScene& scene, Parent badge) {
  const Player& player = scene.app.player;
  for (const double y : {50.0, 71.0}) setImage(badge, "image/ui/home/viplv_bar.png", 226, y, 0.55);
  setImage(badge, "image/ui/home/vip.png", 214, 50);
  drawText(badge, std::to_string(player.VIPLV), {12, kWhite, Outline::None}).leftAt(234, 50);
  fitWidth(drawText(badge, fmt::format("チームレベル  {}", player.LEVEL), {10.5, kWhite, Outline::None}).at(225, 71),
           84);
  auto frame =
      setImage(badge, player.VIPLV > 0 ? "image/ui/home/avatar_vip.png" : "image/ui/home/avatar.png", 295, 60, 0.55);
  // The negative x scale mirrors the avatar, unlike in the panel, where the same picture is drawn
  // unmirrored.
  setImage(badge, avatarPicture(player.AVATAR)).at(295, 60).scaled(-0.425, 0.425);
  setImage(badge, "image/ui/home/name_bar.png", 267.5, 97);
  // A player without a name is shown by number: AID 123 gives MID123.
  const std::string name = player.NAME.empty() ? fmt::format("MID{}", player.AID) : player.NAME;
  fitWidth(drawText(badge, name, {12, kWhite, Outline::Full}).at(267.5, 97), 92);

  const Action open = [&scene] { makePlayerDataView(scene); };
  onClick(scene.app.ui, frame, open);
  // An invisible area with the same action, so that more of the badge than the avatar's frame can
  // be tapped.
  onClick(scene.app.ui, newRect(badge, 215, 50, 100, 48, kInvisible), open);
}

void drawPanel(HomeScene& scene, int64_t MID) {
  auto panel = beginPopup(scene);
  const Action close = [&scene] { closePopup(scene); };
  onClick(scene.app.ui, dimTown(panel, 180), close);
  // Input stops at the window; otherwise a tap between its buttons could reach the dimmed town
  // behind, which closes the panel.
  makeGeneralWindow(panel, 160, 215, 275, 305)->blockInput();
  makeCloseButton(scene.app.ui, panel, 295, 65, close);
  drawFigures(panel, scene.app.player, MID);
  drawActions(scene, panel);
}

}  // namespace

void makePlayerDataView(HomeScene& scene) {
  api::playerData(scene.app.server, [&scene, visit = scene.visit()](const api::PlayerData& data) {
    // Stored before anything is drawn, because drawFigures reads the app's player and not the
    // reply. This happens even if the scene was left meanwhile; only the panel depends on the
    // visit.
    data.storeIn(scene.app.player);
    scene.app.masters.renamePlayerHero();
    // The reply may come without a mid; the player's AID is shown as the account ID then.
    if (visit) drawPanel(scene, data.mid.value_or(scene.app.player.AID));
  });
}

void drawPlayerBadge(HomeScene& scene) {
  auto badge = scene.buttonGroup->addGroup();
  badge->blockInput();
  drawBadge(scene, badge);
  // The team's figures may be read again after a command whose reply was lost, such as a rename.
  scene.app.server.onReread(badge, Change::Team, [&scene, badge](Changes) {
    badge->clear();
    drawBadge(scene, badge);
  });
}

}  // namespace tulvex::home
