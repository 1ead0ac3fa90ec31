// What a player without a guild sees: the guilds to join, and the search for one.
#include "scenes/mode_guild/forms.h"
#include "scenes/mode_guild/panels.h"

namespace tulvex::guild {
namespace {

using api::GuildSummary;
using api::JoinMethod;

// Centre of the frame, of the scrolling list and of the single card a search finds.
constexpr Point kListCenter{160, 270};

// Only Joined reloads the scene; the other outcomes leave the open list or search as it is.
void showJoining(GuildScene& scene, api::Joining joining) {
  switch (joining) {
    case api::Joining::Nothing: return;
    case api::Joining::Requested: return scene.notice("ギルドへの参加申請を行いました");
    case api::Joining::WaitForSameGuild:
      return scene.notice("ギルドから退会後、前回と同じギルドには\n48時間参加することは出来ません");
    case api::Joining::WaitForOtherGuild:
      return scene.notice("ギルドから退会後、前回と違うギルドには\n1時間参加することは出来ません");
    case api::Joining::Joined: scene.notice("ギルドへ加入しました"); return scene.reloadGuild();
  }
}

// The join method only picks the wording. The same request is sent for both, and the server's
// answer says whether the player has joined or merely applied.
void askToJoin(GuildScene& scene, const GuildSummary& guild) {
  const bool applies = guild.viewflag == JoinMethod::Approval;
  const auto question = fmt::format("「{}」に{}", guild.name, applies ? "参加申請を出しますか？" : "参加しますか？");
  confirm(scene.app.ui, scene.popupGroup, question, applies ? "申請" : "参加", [&scene, id = guild.id] {
    scene.popupGroup->clear();
    // A refusal has its own notice. If the outcome is unknown, enterIfJoined opens the home should
    // the player's figures name a guild by now.
    api::joinGuild(scene.app.server, id,
                   scene.awaitCommand<api::Joining>([&scene](api::Joining joining) { showJoining(scene, joining); },
                                                    {{"over", "既に満員です"},
                                                     {"already", "既に参加申請中です"},
                                                     {"private", "非公開のギルドには参加できません"}},
                                                    [&scene] { scene.enterIfJoined(); }));
  });
}

const char* joinMethodOf(const GuildSummary& guild) {
  if (guild.viewflag == JoinMethod::Private) return "非公開";
  return guild.viewflag == JoinMethod::Approval ? "承認制" : "自由参加制";
}

// A pending application comes before the join method, so an approval guild already applied to
// reads as pending. A private guild gets an empty label.
const char* joinLabel(const GuildSummary& guild) {
  if (guild.request == 1) return "申請中";
  if (guild.viewflag == JoinMethod::Open) return "参加";
  return guild.viewflag == JoinMethod::Approval ? "参加申請" : "";
}

// Everything inside is placed relative to the card's centre, so the join list and the search can
// both use it at any height.
void drawCard(GuildScene& scene, Parent parent, const GuildSummary& guild, double y) {
  const auto card = parent->addGroup().at(160, y);
  setImage(card, "image/ui/general/base_5.png").stretched(272, 88);
  setImage(card, "image/ui/guild/name_bar.png", 27, -30);
  fitWidth(flexibleLengthText(card, guild.name, {12, kBlack, Outline::FullWhite}, 25).leftAt(-68, -30), 190);
  drawLogo(card, guild.logo).at(-103, -11);
  drawText(card, fmt::format("必要チームレベル : {}", guild.requestlv), darkText(9)).leftAt(-70, -13);
  drawText(card, fmt::format("メンバー : {} / {}", guild.member, guild.memberMax), darkText(9)).leftAt(-70, -1.5);
  drawText(card, joinMethodOf(guild), darkText(9)).leftAt(-70, 10);
  setImage(card, "image/ui/guild/manifest_base.png").stretched(258, 19).at(0, 28).withAlpha(0.8);
  fitWidth(flexibleLengthText(card, guild.manifest, {10}, 65).leftAt(-122, 28), 244);
  // With an application pending the action is empty. Otherwise the whole summary is copied,
  // because the question needs the name and join method after the reply is gone.
  addButton(scene.app.ui, card, "123x55", {94, -1}, joinLabel(guild), {},
            guild.request == 0 ? [&scene, guild] { askToJoin(scene, guild); } : Action{});
}

void makeSearchView(GuildScene& scene) {
  Parent view = scene.listGroup;
  view->clear();
  setImage(view, "image/ui/guild/list_frame.png", kListCenter.x, kListCenter.y);
  drawText(view, "ギルドIDを検索", {13}).at(160, 160);
  const auto field = addTextField(view, {45, 177, 160, 32});
  // A group of its own, so that a new result replaces the old card while the field keeps its text.
  const auto result = view->addGroup();
  addButton(scene.app.ui, view, "102x60", {245, 193}, "検索", {}, [&scene, field, result] {
    if (field->text().empty()) return scene.notice("IDを入力してください");
    if (!scene.accepts(field->text())) return;
    const auto show = [&scene, result](const GuildSummary& guild) {
      result->clear();
      drawCard(scene, result, guild, kListCenter.y);
    };
    // A plain await is enough: a search changes nothing on the server, so a failed one leaves
    // nothing to read again.
    api::searchGuild(scene.app.server, field->text(),
                     scene.await<GuildSummary>(show, {{"NODATA", "ギルドが見つかりません"}}));
  });
}

}  // namespace

// Draws only the window and its tabs. The caller fills the list layer itself, as guildCheck does
// by calling makeJoinList next.
void makeGuildFront(GuildScene& scene) {
  Parent front = scene.contactGroup;
  front->clear();
  makeGeneralWindow(front, 160, 240, 305, 350);
  setImage(front, "image/ui/general/title_bar.png", 160, 65);
  drawText(front, "ギルド", {16, kYellow}).at(160, 65);
  addTabs(scene.app.ui, front, 107, {"参加", "設立", "検索"}, 13.5, [&scene](int tab) {
    // Must stay in the order of the tab labels, since the tab's index picks the view; at() throws
    // on an index beyond the array. The three views all begin by clearing listGroup, so each
    // replaces the last.
    constexpr std::array kViews{makeJoinList, makeEstablishView, makeSearchView};
    kViews.at(tab)(scene);
  });
}

void makeJoinList(GuildScene& scene) {
  scene.listGroup->clear();
  // A joining whose replies were lost may have made the player a member: once the server's records or the team's
  // figures are read again, the guild's home opens if so.
  scene.app.server.onReread(scene.listGroup->addGroup(), Change::Records | Change::Team,
                            [&scene](Changes) { scene.enterIfInGuild(); });
  api::guildList(scene.app.server, scene.await<std::vector<GuildSummary>>([&scene](const auto& guilds) {
    constexpr double kPitch = 90;
    setImage(scene.listGroup, "image/ui/guild/list_frame.png", kListCenter.x, kListCenter.y);
    // Ten guilds give (10 - 2) * 90 - 65 = 655. The first card's centre at 190 puts its top edge
    // at 146, just inside the list, which begins at 145.
    const auto list =
        addList(scene.listGroup, Box::around(kListCenter, {280, 250}), (std::ssize(guilds) - 2) * kPitch - 65);
    for (int i = 0; const GuildSummary& guild : guilds) drawCard(scene, list, guild, 190 + kPitch * i++);
  }));
}

}  // namespace tulvex::guild
