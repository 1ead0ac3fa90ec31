/*
 * Fetches the player's recent battles and lists them in a scrolling window. `openReplayList`
 * chooses the scene to return to by the league and passes it down through `makeReplayView` to
 * `drawRow`, where a tap starts the replay with it. The scene names travel as plain pointers,
 * which works because they are string literals.
 */
#include "menus/arena/replay_list.h"

#include "app/posts/battle_post.h"
#include "menus/arena/player_detail.h"
#include "menus/home_state.h"
#include "menus/menu.h"
#include "menus/popups.h"
#include "ui/toolkit.h"

namespace tulvex::arena {
namespace {

constexpr double kRowPitch = 62.5;
constexpr TextStyle kSmall{.size = 10, .color = kInk, .outline = Outline::None};

void drawResult(Parent row, const api::ReplayEntry& entry) {
  // A battle that moved no places has only the banner, centred in the row. Otherwise the banner
  // moves up by 8 to make room for the arrow and the number.
  const double y = entry.places == 0 ? 0 : -8;
  setImage(row, entry.won ? "image/ui/arena/win_base.png" : "image/ui/arena/lose_base.png", 58, y);
  setImage(row, entry.won ? "image/ui/arena/win.png" : "image/ui/arena/lose.png", 58, y);
  if (entry.places == 0) return;
  setImage(row, entry.places > 0 ? "image/ui/arena/up_arrow.png" : "image/ui/arena/down_arrow.png", 48, 17);
  drawText(row, std::to_string(entry.places), {.color = kInk, .outline = Outline::None}).leftAt(57, 17);
}

void drawRow(Parent row, App& app, const api::ReplayEntry& entry, const char* endScene) {
  // The id is captured by value, because the entries belong to the reply and are gone by the time
  // of the tap.
  setImage(row, "image/ui/general/base_3.png").at(162, 0).stretched(260, 58)->onTap([&app, id = entry.id, endScene] {
    makeMenu(app, MenuCase::Del);
    // The battle scene is told which recorded battle to play by `replayID`, and `endScene` is
    // where it leads afterwards.
    app.gm.setView("mode_battle",
                   BattlePost{.mode = BattleKind::arena_replay, .cid = 0, .endScene = endScene, .replayID = id},
                   Transition::Right);
  });
  drawResult(row, entry);
  drawFace(row, entry.opponent, 50).at(114, 0);
  fitWidth(drawText(row, entry.opponent.name, {.size = 13, .color = kInk, .outline = Outline::None}).leftAt(146, -13),
           135);
  drawText(row, fmt::format("チームレベル : {}", entry.opponent.lv), kSmall).leftAt(146, 4);
  // Converting before subtracting lets a battle time ahead of the clock give a negative age, which
  // the next line raises to 0.
  const double age = static_cast<double>(app.clock.TimeMaster) - static_cast<double>(entry.battleTime);
  drawText(row, makeCountDownB(std::max(age, 0.0)) + "前", kSmall).rightAt(284, 18);
}

void makeReplayView(Parent popup, App& app, const std::vector<api::ReplayEntry>& entries, const char* endScene) {
  const Action close = [&layer = *popup] { layer.clear(); };
  // Empties the group before drawing, so opening the list again replaces the old one.
  close();
  onClick(app.ui, makeContentShade(popup), close);
  // Stops taps on the window from reaching the shade, which would close the list.
  makeGeneralWindow(popup, 160, 230, 280, 340, {.fill = {28, 31, 56}})->blockInput();
  setImage(popup, "image/ui/general/red_bar.png", 160, 85);
  drawText(popup, "リプレイデータ", {.size = 14}).at(160, 85);
  makeCloseButton(app.ui, popup, 295, 65, close);
  // The scroll height is what the rows need beyond the visible area: ten entries give 6 * 62.5 -
  // 30 = 345, and five give 32.5. With four or fewer it is negative.
  const auto list =
      popup->add<ScrollView>(ScrollOptions{.control = Box::around({160, 250}, {280, 290}),
                                           .height = (static_cast<double>(entries.size()) - 4) * kRowPitch - 30,
                                           .scroll = ScrollBar{.x = 6.5, .width = 3}});
  for (size_t i = 0; i < entries.size(); ++i)
    drawRow(list->content->addGroup().at(0, 140 + kRowPitch * i), app, entries[i], endScene);
}

}  // namespace

void openReplayList(Parent popupGroup, App& app, api::League league) {
  using Entries = std::vector<api::ReplayEntry>;
  // The inner callback takes a plain list, not an answer, so it deals only with a reply that has
  // arrived.
  api::replayList(app.server, league,
                  awaitReply<Entries>(app, popupGroup, [&app, popup = popupGroup, league](const Entries& entries) {
                    const bool grand = league == api::League::Grand;
                    makeReplayView(popup, app, entries, grand ? "mode_grandArena" : "mode_arena");
                    // Only the arena league clears the home screen's arena flag, and only once the
                    // list is on screen, so a failed request leaves it set.
                    if (!grand) app.state<HomeState>().HOMERELOAD.data.arena = false;
                  }));
}

}  // namespace tulvex::arena
