/*
 * Draws players for the arena screens: portraits, ranks in picture digits, the player's own team,
 * and a popup with an opponent's standing and defenders. `makePlayerDetailView` lays the popup out
 * from top to bottom with a running y, so optional lines leave no gap, and uses `drawTeam` for
 * each row of heroes. `awaitPlayerDetail` links it to a request: it raises the loading overlay and
 * returns the callback that lowers it and fills the popup.
 */
#include "menus/arena/player_detail.h"

#include "menus/avatar.h"
#include "menus/popups.h"
#include "menus/thumbnails.h"
#include "ui/toolkit.h"

namespace tulvex::arena {
namespace {

constexpr double kLinePitch = 22.5, kHeroPitch = 37.5, kTeamPitch = 36;

void drawTeam(Parent popup, const App& app, const std::vector<HeroRow>& heroes, Point first, DetailLook look) {
  const bool grand = look.league == api::League::Grand;
  const double width = grand ? 36 : 35;
  // Runs to at least five places, so a team of two gets three empty frames. A longer team is drawn
  // in full.
  for (size_t i = 0; i < std::max(heroes.size(), kTeamSize); ++i) {
    const Point center{first.x + kHeroPitch * i, first.y};
    if (i >= heroes.size()) {
      setImageOfWidth(popup, "image/ui/hero/equip_100.png", width).at(center);
      continue;
    }
    const HeroRow& hero = heroes[i];
    // Only the arena league's ranking popup passes 0 here. The grand league looks the attribute up
    // in both of its popups.
    const int attribute = grand || !look.forRanking ? attributeOf(app, hero.no) : 0;
    makeHeroThum(popup, app, hero.no, HeroBadge{hero.lv, hero.rank, hero.color, attribute})
        .at(center)
        .scaled(width / 50);
  }
}

}  // namespace

Ref<Group> drawFace(Parent parent, const api::Face& face, double size) {
  return makeAvatar(parent, face.avatar, {.size = size, .lv = face.lv, .vip = face.vip});
}

Ref<Group> drawNamedFace(Parent parent, const api::Face& face, double size) {
  const auto group = drawFace(parent, face, size);
  // The bar and the name follow the portrait's size: at 50 the bar is 66 wide and centred 30 below
  // the middle, and a name wider than 60 is narrowed.
  setImage(group, "image/ui/arena/name_bar.png").at(0, size / 2 + 5).stretched(size + 16, 14);
  fitWidth(drawText(group, face.name, {.size = 9.5}).at(0, size / 2 + 5), size + 10);
  return group;
}

Ref<Group> drawRank(Parent parent, int rank, double pitch, double scale) {
  const auto digits = parent->addGroup();
  // A negative rank is drawn as 0.
  drawNumOld(digits, std::max(rank, 0), 0, 0,
             {.align = DigitAlign::Center, .prefix = "class_", .pitch = pitch, .scale = scale});
  return digits;
}

void drawOwnTeam(Parent parent, const App& app, const std::vector<int>& heroes, Point first, double pitch,
                 double width) {
  // Always fills five places: heroes after the fifth are left out, unlike in `drawTeam`.
  for (size_t i = 0; i < kTeamSize; ++i) {
    const Point center{first.x + pitch * i, first.y};
    if (i < heroes.size()) {
      makeHeroThum(parent, app, heroes[i]).at(center).scaled(width / 50);
    } else {
      setImageOfWidth(parent, "image/ui/set_party/100.png", width).at(center);
    }
  }
}

void makePlayerDetailView(Parent popupGroup, const App& app, const api::Contender& player, DetailLook look) {
  const bool grand = look.league == api::League::Grand;
  // The grand league needs the larger window for its several teams. Its left edge is at 30 and its
  // top at 93, against 60 and 120 for the arena.
  const Box window = grand ? Box::around({160, 223}, {260, 260}) : Box::around({160, 220}, {200, 200});
  popupGroup->clear();
  // The window does not block input, so a tap on it closes the popup as well. The clear above must
  // come first, or it would remove this shade too.
  makeContentShade(popupGroup)->onTap([&layer = *popupGroup] { layer.clear(); });
  makeGeneralWindow(popupGroup, 160, window.center().y, window.width, window.height, {.fill = {28, 31, 56}});

  const api::Face& face = player.face;
  const double left = window.x + 18;
  double y = window.y + 40;
  // The rankings' popup leaves the badge off the portrait, but the level still stands in the text
  // below the name.
  makeAvatar(popupGroup, face.avatar, {.lv = look.forRanking ? std::nullopt : std::optional(face.lv), .vip = face.vip})
      .at(left + 25, y);
  fitWidth(drawText(popupGroup, face.name, {}).leftAt(left + 58, y - 10), window.width - 90);
  drawText(popupGroup, fmt::format("チームレベル : {}", face.lv), {.size = 10}).leftAt(left + 58, y + 10);

  y += 42;
  const double rankLeft = drawText(popupGroup, "ランク : ", {}).leftAt(left, y)->bounds().right();
  drawRank(popupGroup, player.rank, 20, 0.5).leftAt(rankLeft + 2, y);
  // y moves on only when the line is drawn. In the arena window the rank stands at 202, the wins
  // at 224.5 and the power at 247. With both missing, the team moves up by 45.
  if (player.wins) drawText(popupGroup, fmt::format("勝利回数 : {}", *player.wins), {}).leftAt(left, y += kLinePitch);
  if (player.power) drawText(popupGroup, fmt::format("パワー : {}", *player.power), {}).leftAt(left, y += kLinePitch);

  y += 35;
  // Rows are 36 apart. With wins and power shown, three grand teams stand at 255, 291 and 327,
  // inside a window that ends at 353.
  for (size_t team = 0; team < player.teams.size(); ++team, y += kTeamPitch) {
    if (grand) setImage(popupGroup, fmt::format("image/ui/grandArena/team{}.png", team + 1), 62, y, 0.4);
    drawTeam(popupGroup, app, player.teams[team], {grand ? 104.0 : 85.0, y}, look);
  }
}

Done<api::Contender> awaitPlayerDetail(Parent popupGroup, App& app, DetailLook look) {
  // The overlay goes up at once, so the returned callback must be handed to a request that calls
  // it, or the overlay stays.
  app.gm.loading.playFunc();
  return [&app, popup = popupGroup, look](const Answer<api::Contender>& player) {
    app.gm.loading.stopFunc();
    // The popup's group may have gone while the request was under way. The overlay is lowered in
    // that case too, but neither the popup nor the error notice is shown.
    if (popup)
      player ? makePlayerDetailView(popup, app, *player, look) : makeNoticeWindow(app.ui, "エラーが発生しました");
  };
}

}  // namespace tulvex::arena
