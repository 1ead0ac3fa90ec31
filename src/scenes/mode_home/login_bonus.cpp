/*
 * Shows the month's login calendar, lets the player claim the waiting bonus and presents what came
 * of it. Each opening reads the calendar from the server and draws it in a popup, with the reward
 * and information views over it in the scene's windowGroup. A claim first credits the player's
 * local state, then shows the reward; dismissing that, or a failed claim, reads the calendar again
 * and redraws it without adding a step back. The home's mark and the cached login flag are cleared
 * along the way, so that both agree with the server.
 */
#include "api/login_bonus.h"

#include "app/app.h"
#include "menus/announcements.h"
#include "menus/help_view.h"
#include "menus/home_state.h"
#include "menus/menu.h"
#include "menus/thumbnails.h"
#include "scenes/mode_home/home_scene.h"
#include "scenes/mode_home/windows.h"
#include "ui/toolkit.h"

namespace tulvex::home {
namespace {

using api::Bonus;

void drawLoginBonus(HomeScene& scene, bool inPlace);

/// The calendar that is open already, read and drawn again.
void redrawLoginBonus(HomeScene& scene) { drawLoginBonus(scene, true); }

// The rows in view are what the scroll height leaves out; the grid itself draws every row.
constexpr int kColumns = 5, kRowsInView = 4;
constexpr double kPitch = 57.5;
constexpr Color kVipPink{255, 155, 155};
constexpr Color kLightShade{10, 10, 10, 150};

/// Heroes and items come as thumbnails, currencies as icons.
struct PictureScale {
  double thumbnail, icon;
};

// The count is passed on for items alone; heroes and currencies ignore withCount. An item or hero
// that the master data lacks is drawn with rank 1.
Ref<Node> drawBonus(Parent parent, const App& app, const Bonus& bonus, PictureScale scale, bool withCount = false) {
  if (bonus.isItem()) {
    const ItemMaster* item = app.masters.getITEMMASTER(bonus.no);
    const ItemLook look{.rank = item ? item->color : 1, .qty = withCount ? std::optional(bonus.qty) : std::nullopt};
    return makeItemThum(parent, app, bonus.no, look).scaled(scale.thumbnail);
  }
  if (!bonus.isHero()) return setImage(parent, "image/ui/general/icon_" + bonus.type + ".png").scaled(scale.icon);
  const HeroMaster* hero = app.masters.getHEROMASTER(bonus.no);
  return makeHeroThum(parent, app, bonus.no, HeroBadge{.rank = hero ? hero->defstar : 1}).scaled(scale.thumbnail);
}

std::string nameOf(const App& app, const Bonus& bonus) {
  if (bonus.isItem()) return app.masters.itemName(bonus.no);
  if (bonus.isHero()) return app.masters.heroName(bonus.no);
  return bonus.type == "gem" ? "ダイヤ" : "ゴールド";
}

/// A hero that the player knows already comes as its information.
Bonus received(const api::BonusClaim& claim) {
  // The last prize decides what is shown. If it is new, the hero itself is shown with the claim's
  // quantity; otherwise its sno and its own quantity stand in. A claim without hero prizes shows
  // the bonus as it came.
  if (!claim.bonus.isHero() || claim.Hero.empty()) return claim.bonus;
  const HeroPrize& last = claim.Hero.back();
  return last.isNew ? Bonus{"hero", last.no, claim.bonus.qty} : Bonus{"info", last.sno, last.qty};
}

void rewardView(HomeScene& scene, const api::BonusClaim& claim) {
  const Ref<Group>& window = scene.windowGroup;
  const bool vip = claim.bonus.vipdouble > 0;
  const Bonus bonus = received(claim);
  window->clear();
  // The handler takes the scene and not the claim, which is passed by reference and may be gone by
  // the time of the tap. The calendar is read again here because the one underneath still shows
  // the bonus as waiting.
  onClick(scene.app.ui, makeShade(window, kLightShade), [&scene] {
    scene.windowGroup->clear();
    redrawLoginBonus(scene);
  });
  // With a VIP part the window is taller and its contents move up, which leaves room for the two
  // lines drawn after the early return.
  makeGeneralWindow(window, 160, 220, 240, vip ? 180 : 130, {.style = "2"});
  drawText(window, "ログインボーナス ゲット!!", {17, {20, 50, 0}, Outline::FullWhite}).at(160, vip ? 165 : 175);
  drawBonus(window, scene.app, bonus, {1.1, 0.65}).at(160, vip ? 210 : 220);
  const std::string label =
      fmt::format("{} {}{}", nameOf(scene.app, bonus), bonus.isItem() || bonus.isHero() ? "x " : "", bonus.qty);
  drawText(window, label, {13.5}).at(160, vip ? 245 : 265);
  if (!vip) return;
  drawText(window, "VIPランクボーナス!!", {14, kVipPink}).at(165, 270);
  drawText(window, claim.doubled ? "2倍のボーナスを獲得しました!" : "ボーナス分を獲得しました!", {12.5, kVipPink})
      .at(165, 290);
}

void infoView(HomeScene& scene, const api::CalendarCell& cell) {
  const Ref<Group>& window = scene.windowGroup;
  const Bonus& bonus = cell.bonus;
  const bool vip = bonus.vipdouble > 0;
  window->clear();
  // Nothing has changed on the server, so closing merely uncovers the calendar below, with no new
  // read.
  onClick(scene.app.ui, makeShade(window, kLightShade), [window] { window->clear(); });
  makeGeneralWindow(window, 160, 220, 190, vip ? 175 : 125);
  drawBonus(window, scene.app, bonus, {0.85, 0.625}).at(95, vip ? 165 : 190);
  auto label = flexibleLengthText(window, fmt::format("{} x{}", nameOf(scene.app, bonus), bonus.qty), {13.5}, 47);
  fitWidth(label.leftAt(vip ? 125 : 123, vip ? 165 : 190), 120);
  drawText(window, fmt::format("今月{}回ログインすると\n獲得できます", cell.day), {12.5}).at(165, vip ? 220 : 245);
  if (!vip) return;
  const char* unit = bonus.isHero() ? "" : bonus.type == "gold" ? "ゴールド" : "個";
  // The cell holds the plain quantity, so the doubled one is worked out here: 50 gold with
  // vipdouble 3 reads as 100 gold from VIP rank 3 on.
  const std::string doubled =
      fmt::format("VIPランクが {}以上 で、\n2倍の{}{}獲得できます", bonus.vipdouble, 2 * bonus.qty, unit);
  fitWidth(drawText(window, doubled, {12.5, kVipPink}).at(165, 270), 170);
}

void credit(App& app, const api::BonusClaim& claim, const ItemCounts& before) {
  // The cached status may serve the next visit to the home; without this it would bring the mark
  // back for a bonus already taken.
  app.state<HomeState>().HOMERELOAD.data.login = false;
  if (claim.bonus.isItem()) {
    storeReward(app, {.items = {{claim.bonus.no, claim.bonus.qty}}, .before = before});
  } else if (claim.bonus.isHero()) {
    storeReward(app, {.heroPrizes = claim.Hero, .before = before});
  } else {
    setTopValue(app);
  }
}

void claim(HomeScene& scene) {
  api::claimLoginBonus(
      scene.app.server,
      [&scene, visit = scene.visit(), before = scene.app.local.itemCounts()](const api::BonusClaim& claim) {
        // Crediting comes before the visit check: the bonus is the player's even if the scene was
        // left while the request ran. Sound, mark and windows belong to the scene and are skipped
        // then.
        credit(scene.app, claim, before);
        if (!visit) return;
        scene.app.sound.play("sound/ok.wav");
        del(scene.loginmark);
        for (const HeroPrize& prize : claim.Hero) makeRareShopView(scene.app, prize.announcement());
        rewardView(scene, claim);
      },
      [&scene, visit = scene.visit()] {
        // The bonus may have been given all the same: the calendar shows whether it is still to be claimed, and the
        // home's status is read again on the next visit.
        scene.app.state<HomeState>().HOMERELOAD = {};
        if (visit) redrawLoginBonus(scene);
      });
}

void drawCell(HomeScene& scene, Parent grid, const api::Calendar& calendar, int day) {
  const api::CalendarCell& cell = calendar.list[day - 1];
  // Days count from 1, cells from 0. Day 7 has index 6, so column 1 and row 1, and stands at x
  // 102.5, y 237.5.
  auto group = grid->addGroup().at(45 + kPitch * ((day - 1) % kColumns), 180 + kPitch * ((day - 1) / kColumns));
  auto base = setImage(group, "image/ui/signin/item_base.png", 0, 0);
  auto reward = drawBonus(group, scene.app, cell.bonus, {0.75, 0.5}, true);
  if (cell.bonus.vipdouble > 0) setImage(group, fmt::format("image/ui/signin/vip{}.png", cell.bonus.vipdouble), 5, 5);

  // The day before calendar.day can have its VIP part still open. With calendar.day at 8 this can
  // be day 7 alone, and only if that cell has a VIP bonus.
  const bool halfRewarded = day == calendar.day - 1 && calendar.vipPartLeft && cell.bonus.vipdouble > 0;
  if (halfRewarded) {
    // A half rewarded day gets a darker base in place of the shade and the check mark that fully
    // claimed days carry.
    base->fill = {110, 110, 110};
  } else if (day < calendar.day) {
    newRect(group, 0, 0, 56.5, 56.5, kLightShade).at(0, 0);
    setImage(group, "image/ui/signin/check.png", 10, 10, 0.4);
  }
  // Two kinds of cell can be claimed: today's while it is unclaimed, and the half rewarded one
  // while its VIP part waits. Both send the same request, which names no day. Other cells, past or
  // coming, open the information view.
  if ((day == calendar.day && !calendar.claimedToday) || (halfRewarded && calendar.vipPartWaits)) {
    setImage(group, "image/ui/general/notice.png", 19.5, -19.5);
    reward->onTap([&scene] { claim(scene); });
  } else {
    // Capturing cell copies it out of the calendar, which does not outlive the reply it came with.
    onClick(scene.app.ui, reward, [&scene, cell] { infoView(scene, cell); });
  }
}

/// The calendar is the server's word on whether a bonus waits, also after a claim that was lost: the home's mark goes
/// with the last bonus, however the calendar was read.
void markWhetherBonusWaits(HomeScene& scene, const api::Calendar& calendar) {
  if (calendar.bonusWaits()) return;
  scene.app.state<HomeState>().HOMERELOAD.data.login = false;
  del(scene.loginmark);
}

void drawCalendar(HomeScene& scene, Parent window, const api::Calendar& calendar) {
  App& app = scene.app;
  markWhetherBonusWaits(scene, calendar);
  makeShade(window);
  makeGeneralWindow(window, 160, 240, 310, 340, {.fill = kBlack});
  setImage(window, "image/ui/general/title_bar.png", 160, 60);
  drawText(window, fmt::format("{}月 ログインボーナス", calendar.month), {16}).at(160, 60);
  onClick(app.ui, makeGeneralButton(window, "image/ui/general/button_120x40.png", 50, 100, "ヘルプ", {12.5, 0.5, 0.55}),
          [&app] { makeHelpView(app, "login"); });
  setImage(window, "image/ui/signin/bar.png").at(160, 127.5).scaled(0.5, 0.55);
  // calendar.day is the next day to claim, so the number of bonuses received is one less.
  drawText(window, fmt::format("今月のボーナス獲得回数 {}回", calendar.day - 1), {13.5, kBlack, Outline::None})
      .at(160, 127.5);
  makeCloseButton(app.ui, window, 300, 55, [&scene] { closePopup(scene); });

  const auto days = static_cast<int>(calendar.list.size());
  // Rounds up to whole rows: 31 days give 35 / 5 = 7 rows, three more than are in view, so the
  // scroll height is 3 * 57.5 - 15 = 157.5.
  const int rows = (days + kColumns - 1) / kColumns;
  auto grid = window->add<ScrollView>(ScrollOptions{.control = Box::around({160, 270}, {320, 260}),
                                                    .height = (rows - kRowsInView) * kPitch - 15,
                                                    .scroll = ScrollBar{.x = 11, .width = 3}});
  for (int day = 1; day <= days; ++day) drawCell(scene, grid->content, calendar, day);
}

/// Which days are claimed is the server's own: after a claim or a read that did not get through, the open calendar
/// is drawn again once a read does. Drawn again in its place, it keeps the one step back that it took on opening.
void signInView(HomeScene& scene, const api::Calendar& calendar, bool inPlace) {
  // Must be read before beginPopup: taken afterwards, it would put back whatever that call had
  // left there.
  const auto history = scene.app.gm.BACKMODEDATA;
  const Ref<Group> window = beginPopup(scene);
  if (inPlace) scene.app.gm.BACKMODEDATA = history;
  // The contents go into a group of their own, so a redraw can clear them while the window, on
  // which the reread is registered, stays.
  const Ref<Group> sheet = window->addGroup();
  drawCalendar(scene, sheet, calendar);
  scene.app.server.onReread(window, Change::Records, [&scene, sheet](Changes) {
    api::loginCalendarQuietly(scene.app.server, sheet->ifLive([&scene, sheet](const Answer<api::Calendar>& calendar) {
      // A read that fails leaves the calendar as it was drawn; the sheet is cleared once there is
      // a new one to show.
      if (!calendar) return;
      sheet->clear();
      drawCalendar(scene, sheet, *calendar);
    }));
  });
}

void drawLoginBonus(HomeScene& scene, bool inPlace) {
  api::loginCalendar(scene.app.server, scene.ifLive([&scene, inPlace](const api::Calendar& calendar) {
    signInView(scene, calendar, inPlace);
  }));
}

}  // namespace

void openLoginBonus(HomeScene& scene) { drawLoginBonus(scene, false); }

}  // namespace tulvex::home
