// The officers' menu, and their lists of applicants and members.
#include "core/dates.h"
#include "core/text.h"
#include "scenes/mode_guild/panels.h"
#include "scenes/mode_guild/widgets.h"

namespace tulvex::guild {
namespace {

// Distance between the centres of neighbouring rows. The rows' backs are 72 high, so 3 units stay
// free between them. Both lists take their row positions and their scroll lengths from it.
constexpr double kRowPitch = 75;

void drawHeadCount(Parent parent, int count, int most, double y) {
  drawText(parent, fmt::format("ギルドメンバー : {} / {}", count, most), {}).at(160, y);
}

/// The row's right end is free for buttons.
Ref<Group> drawRow(Parent list, double y, const api::PlayerCard& player, const std::string& line) {
  auto row = list->addGroup().at(160, y);
  setImage(row, "image/ui/general/base_2.png").stretched(280, 72);
  drawPlayer(row, player, {-106, 0}, 50, 138, 12);
  fitWidth(drawText(row, line, darkText(10.5)).leftAt(-73, 12), 135);
  return row;
}

// Declared ahead because the calls form a circle: the view draws the rows, and their buttons lead
// back through rereadRequests to the view.
void makeRequestView(GuildScene& scene);

/// The guild's home and the applicants, as the server has them now.
void rereadRequests(GuildScene& scene) {
  // Two separate requests. When the server still names a guild, guildCheck redraws homeGroup
  // alone, so the panel in adminGroup stays up while its own list is fetched.
  scene.guildCheck();
  makeRequestView(scene);
}

// Shared end of approving and rejecting. No row is taken out by hand: the list, its head count and
// the home's member count all come from new replies.
void afterDecision(GuildScene& scene, const char* notice) {
  scene.notice(notice);
  rereadRequests(scene);
}

void drawRequest(GuildScene& scene, Parent list, const api::JoinRequest& request, double y) {
  const LocalDate sent = localDate(request.time);
  const auto row =
      drawRow(list, y, request, fmt::format("申請時間  {} {}時{}分", sent.monthAndDay(), sent.hour, sent.minute));
  // The id is copied because the request is a reference into the reply, while the tap comes later.
  addButton(scene.app.ui, row, "123x55", {100, -15}, "承認", {12, 0.5}, [&scene, id = request.id] {
    // False is an ordinary answer here, not a refusal: the applicant has joined another guild in
    // the meantime. The list is read again in either case.
    const auto decided = [&scene](bool joined) {
      afterDecision(scene, joined ? "参加申請を承認しました" : "他のギルドに参加しています");
    };
    api::approveRequest(scene.app.server, id,
                        scene.awaitCommand<bool>(decided, {}, [&scene] { rereadRequests(scene); }));
  });
  addButton(scene.app.ui, row, "123x55_b", {100, 15}, "拒否", {12, 0.5}, [&scene, id = request.id] {
    const auto decided = [&scene](Accepted) { afterDecision(scene, "参加申請を拒否しました"); };
    api::rejectRequest(scene.app.server, id,
                       scene.awaitCommand<Accepted>(decided, {}, [&scene] { rereadRequests(scene); }));
  });
}

void makeRequestView(GuildScene& scene) {
  api::joinRequests(scene.app.server, scene.await<api::JoinRequests>([&scene](const api::JoinRequests& requests) {
    openPanel(scene.app.ui, scene.adminGroup, "申請");
    drawHeadCount(scene.adminGroup, requests.cnt, requests.maxCnt, 93);
    // Ten applicants give (10 - 4) * 75 = 450. std::ssize is signed, so an empty list gives -300,
    // where size() would wrap round to a huge number.
    const auto list = addList(scene.adminGroup, {15, 106, 290, 304}, (std::ssize(requests.list) - 4) * kRowPitch);
    for (int i = 0; const api::JoinRequest& request : requests.list)
      drawRequest(scene, list, request, 145 + kRowPitch * i++);
  }));
}

void makeMemberView(GuildScene& scene);

void askToExpel(GuildScene& scene, const api::GuildMember& member) {
  const auto question = fmt::format("「{}」をギルドから除名しますか？", member.name);
  // Only the id goes into the callback; the question already holds the name as text.
  confirm(scene.app.ui, scene.popupGroup, question, "除名", [&scene, mid = member.mid] {
    scene.popupGroup->clear();
    // Used both after a confirmed expulsion and after one whose outcome is unknown. It is copied
    // into the callbacks, since they run after this function has returned.
    const Action reread = [&scene] {
      scene.guildCheck();
      makeMemberView(scene);
    };
    api::expelMember(scene.app.server, mid,
                     scene.awaitCommand<Accepted>(
                         [reread, &scene](Accepted) {
                           reread();
                           scene.notice("除名しました");
                         },
                         {}, reread));
  });
}

void loadMembers(GuildScene& scene, Parent body) {
  api::guildRoster(scene.app.server, scene.await<api::GuildRoster>([&scene, body](const api::GuildRoster& roster) {
    App& app = scene.app;
    // Cleared when the reply arrives rather than when the tab is tapped, so two replies in a row
    // leave one list and not two on top of each other.
    body->clear();
    drawHeadCount(body, roster.member, roster.memberMax, 131);
    const auto list = addList(body, {15, 143, 290, 267}, (std::ssize(roster.list) - 3) * kRowPitch - 25);
    for (int i = 0; const api::GuildMember& member : roster.list) {
      // A login later than the clock's time counts as zero: clock 1000 and login 1030 give -30,
      // which becomes 0. Converting before subtracting lets the difference go negative whatever
      // the integer types are.
      const double away = std::max(static_cast<double>(app.clock.TimeMaster) - static_cast<double>(member.login), 0.0);
      const auto row =
          drawRow(list, 182 + kRowPitch * i++, member, fmt::format("最終ログイン  {}前", makeCountDownB(away)));
      // The player's own row is drawn but gets no button. The row counter has already moved on, so
      // the spacing stays even.
      if (member.mid == app.player.AID) continue;
      addButton(app.ui, row, "123x55", {100, 0}, "除名", {12, 0.5}, [&scene, member] { askToExpel(scene, member); });
    }
  }));
}

void makeMemberView(GuildScene& scene) {
  openPanel(scene.app.ui, scene.adminGroup, "メンバー管理");
  const auto body = scene.adminGroup->addGroup();
  // Only the first tab loads a list. The others show a notice and leave the list in body as it is.
  addTabs(scene.app.ui, scene.adminGroup, 101, {"最終ログイン", "貢献度", "防衛戦活躍"}, 12,
          [&scene, body](int tab) { tab == 0 ? loadMembers(scene, body) : scene.notice(kNotYet); });
  loadMembers(scene, body);
}

}  // namespace

void adminMenuPopup(GuildScene& scene, const api::GuildSummary& guild) {
  Parent menu = scene.popupGroup;
  openPopup(menu);
  setImage(menu, "image/ui/guild/admin_frame.png", 160, 230)->blockInput();
  makeCloseButton(scene.app.ui, menu, 235, 100, closer(menu));
  double y = 134;
  // Captures by reference because it runs only within this function. What a button keeps, choose,
  // holds copies instead.
  const auto entry = [&](const char* label, const Action& open, bool offered = true) {
    // The menu closes first, so that closing can't touch what the entry then puts up.
    const Action choose = [close = closer(menu), open] {
      close();
      open();
    };
    // An entry that is not offered keeps its place with an empty action, so the entries stand at
    // 134, 182, 230, 278 and 326 in either case.
    addButton(scene.app.ui, menu, "148x68", {160, y}, label, {14, 0.75, 0.6}, offered ? choose : Action{});
    y += 48;
  };
  // Applicants exist as a matter for the officers only where joining needs approval.
  entry(
      "申請", [&scene] { makeRequestView(scene); }, guild.viewflag == api::JoinMethod::Approval);
  entry("メンバー", [&scene] { makeMemberView(scene); });
  entry("ギルド説明", [&scene, guild] { manifestEditView(scene, guild.manifest); });
  entry("設定", [&scene, guild] { makeSettingView(scene, guild); });
  entry("解散", [&scene] { disbandPopup(scene); });
}

}  // namespace tulvex::guild
