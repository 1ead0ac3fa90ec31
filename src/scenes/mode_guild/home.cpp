// The home of the player's guild.
#include "app/posts/shop_post.h"
#include "scenes/mode_guild/panels.h"
#include "scenes/mode_guild/widgets.h"

namespace tulvex::guild {
namespace {

// The question is built at once, so the name need not be kept for the callback.
void askToLeave(GuildScene& scene, const std::string& name) {
  confirm(scene.app.ui, scene.popupGroup, fmt::format("「{}」を退会しますか？", name), "退会", [&scene] {
    // The server's refusal while heroes are still out. Its two lines need more room than the
    // default size of 220 by 40.
    const Refusal heroesOut{"mercenary", "野営中の仲間を呼び戻さないと\n退会出来ません", {260, 60}};
    // On success awaitParting resets the player's guild and reloads, which clears the popup layer
    // along with the other panels.
    api::leaveGuild(scene.app.server, scene.awaitParting("ギルドを退会しました", {heroesOut}));
  });
}

void drawProfile(GuildScene& scene, const api::GuildDetail& guild) {
  Parent home = scene.homeGroup;
  setImage(home, "image/ui/guild/dis_base.png", 99, 101);
  fitWidth(drawText(home, guild.name, {12, kWhite, Outline::Full}).leftAt(25, 94), 148);
  drawText(home, fmt::format("ギルドID : {}", guild.id), {10}).leftAt(25, 109);
  drawLogo(home, guild.logo).at(43, 152);
  drawText(home, fmt::format("メンバー : {} / {}", guild.member, guild.memberMax), {10}).leftAt(75, 134);
  // Only members with a class above 0 get the officers' menu; for the rest the button has an empty
  // action. The guild is copied whole, since the menu hands its details on to the forms.
  addButton(scene.app.ui, home, "102x60", {99, 161}, "管理", {12, 0.5},
            guild.myClass > 0 ? [&scene, guild] { adminMenuPopup(scene, guild); } : Action{});
  // The guild's master can't leave this way; the officers' menu has the entry for disbanding.
  addButton(scene.app.ui, home, "102x60", {154, 161}, "退会", {12, 0.5},
            guild.myClass != api::kGuildMaster ? [&scene, name = guild.name] { askToLeave(scene, name); } : Action{});
  setImage(home, "image/ui/guild/intro_base.png", 244, 131);
  const auto intro = home->addGroup();
  // The box runs from 189, 84 and is 110 by 94. The text starts 5 to the right of that corner and
  // 2 below it, wraps at 100 and is cut off at the lower edge when it is too long.
  clipTo(intro, Box::around({244, 131}, {110, 94}));
  drawText(intro, "- ギルドの紹介 -\n" + guild.manifest, {.size = 10, .boxWidth = 100}).anchored(0, 0).at(194, 86);
}

void drawMembers(Parent home, const std::vector<api::GuildMember>& members) {
  constexpr double kPitch = 55;
  constexpr Point kCenter{116, 303};
  setImage(home, "image/ui/guild/member_frame.png", kCenter.x, kCenter.y);
  // Ten members give (10 - 3) * 55 - 30 = 355. The signed count keeps a short list from wrapping
  // round: one member gives -140.
  const auto list = addList(home, Box::around(kCenter, {200, 200}), (std::ssize(members) - 3) * kPitch - 30);
  for (int i = 0; const api::GuildMember& member : members) {
    const auto row = list->addGroup().at(kCenter.x, 232 + kPitch * i++);
    setImage(row, "image/ui/general/base_6.png").stretched(190, 53);
    drawPlayer(row, member, {-67, 0}, 44, 128, 10.5);
    if (member.guildclass == api::kGuildMaster) {
      drawText(row, "ギルドマスター", {9, kDarkRed, Outline::None}).leftAt(-35, 10);
    }
  }
}

void drawSideMenu(GuildScene& scene) {
  double y = 220;
  // Runs only within this function, so it may hold y by reference. Each call moves y on by 40,
  // which puts the buttons at 220, 260, 300 and 340 in the order of the calls below.
  const auto entry = [&](const char* icon, const char* label, Action action) {
    const auto button =
        addButton(scene.app.ui, scene.homeGroup, "178x80", {264, y}, label, {11, 0.48}, std::move(action));
    // Shifts the label to the right to make room for the icon at the button's left.
    button->label->x = 10;
    setImageOfWidth(button, icon, 20).at(-28, 0);
    y += 40;
  };
  entry("image/ui/guild/icon_mercenary.png", "傭兵派遣", [&scene] { makeMercenaryView(scene); });
  entry("image/ui/guild/icon_defense.png", "防衛戦", [&scene] { scene.notice(kNotYet); });
  entry("image/ui/guild/icon_chat.png", "掲示板", [&scene] { makeBoardView(scene); });
  // Leaves the guild screen for the shop, unlike the entries above, which stay in the scene.
  entry("image/ui/general/icon_guildCoin.png", "ギルド商店",
        [&scene] { scene.app.gm.setView("mode_shop", ShopPost{"guild"}); });
}

}  // namespace

// Clears and redraws homeGroup alone. That lets guildCheck refresh the home beneath an open panel,
// as the officers' lists do after a decision.
void makeGuildHome(GuildScene& scene, const api::GuildDetail& guild) {
  scene.homeGroup->clear();
  drawPanelWindow(scene.homeGroup, "ギルド");
  // The profile, the member list and the side menu are drawn after the window so that they lie on
  // top of it.
  drawProfile(scene, guild);
  setImage(scene.homeGroup, "image/ui/general/line.png").stretched(285, 5).at(160, 188);
  drawMembers(scene.homeGroup, guild.list);
  drawSideMenu(scene);
}

}  // namespace tulvex::guild
