/*
 * Draws the mercenary panel, which switches between the player's own slots and the guild's heroes
 * that are out, and runs the two commands that change them. A recall goes from a slot's button
 * through a fresh read of the slots to the command, and then to a popup with the earnings. Sending
 * a hero out goes from an empty slot through the picker to the command. After either succeeds the
 * whole panel is built anew from the server, so no row is ever patched in place.
 */
#include <algorithm>

#include "api/guild_life.h"
#include "core/text.h"
#include "menus/menu.h"
#include "menus/thumbnails.h"
#include "scenes/mode_guild/panels.h"
#include "scenes/mode_guild/widgets.h"

namespace tulvex::guild {
namespace {

using Heroes = std::vector<api::MercenaryHero>;

// Centre and size, so the list shows y 155 to 405. The scroll lengths in `showSlots` and `showAll`
// are worked out against that lower edge and must change with it.
constexpr Box kListArea = Box::around({160, 280}, {250, 250});
constexpr Point kHeader{160, 141};
constexpr TextStyle kEarnings{11, {200, 0, 0}, Outline::None};

Ref<Thumbnail> drawHero(Parent parent, const App& app, const api::MercenaryHero& hero) {
  return makeHeroThum(parent, app, hero.no, HeroBadge{hero.lv, hero.rank, hero.color});
}

// `left` is the icon's left edge. The number starts 19 further on, which is the icon's width of 16
// and a gap of 3.
void drawGold(Parent parent, int64_t amount, const TextStyle& style, Point left) {
  setImageOfWidth(parent, "image/ui/general/icon_gold.png", 16).leftAt(left.x, left.y);
  drawText(parent, std::to_string(amount), style).leftAt(left.x + 19, left.y);
}

void showReturn(GuildScene& scene, int pasttime, int64_t income) {
  Parent popup = scene.popupGroup;
  openPopup(popup);
  // The dark sheet from `openPopup` closes the popup on a tap. `blockInput` keeps taps on the
  // window from reaching it.
  makeGeneralWindow(popup, 160, 215, 240, 140, {.fill = kBlack})->blockInput();
  drawText(popup, "傭兵完了", {15, kYellow}).at(160, 166);
  drawText(popup, "経過時間", {}).leftAt(90, 197);
  drawText(popup, makeCountDownB(pasttime), {}).leftAt(165, 197);
  drawText(popup, "獲得報酬", {}).leftAt(90, 221);
  drawGold(popup, income, {}, {165, 221});
  addButton(scene.app.ui, popup, "120x40", {160, 258}, "閉じる", {13.5, 0.7}, closer(popup));
}

/// `income` is what the room, read just before, says the hero has earned. Without it, the earnings are what the
/// recall's reply adds to the gold held when it was asked.
void recall(GuildScene& scene, int64_t id, std::optional<int64_t> income) {
  // `held` is copied before the command goes out, because `collect` overwrites `MONEY` with the
  // new total and a later reading could make the difference 0. With 1000 held and a reply of 1250
  // the popup says 250; a reply of 900 gives 0 rather than a negative sum. The difference counts
  // only when `income` is empty.
  const auto show = [&scene, income, held = scene.app.player.MONEY](const api::Recall& recall) {
    // A `wait` in the reply means the hero stays out: the player is told how long, and neither the
    // panel nor the money changes.
    if (recall.wait) return scene.notice("仲間を呼び戻すにはあと\n" + makeCountDownB(*recall.wait) + "お待ちください");
    makeMercenaryView(scene);
    showReturn(scene, recall.pasttime, income.value_or(std::max<int64_t>(recall.money - held, 0)));
  };
  const auto collect = [&app = scene.app](const api::Recall& recall) {
    if (recall.wait) return;
    app.player.MONEY = recall.money;
    drawTopValue(app, {TopValue::Money});
  };
  // Without a reply the open room, which stays as it was drawn, reads itself again (`MercenaryRoom`).
  api::recallMercenary(scene.app.server, id, scene.awaitCommand<api::Recall>(show, {}, {}, collect));
}

/// The room is read again first, so that the popup tells what the hero has earned by now, even when the list shown
/// is old; when that read fails, the recall's reply tells it. A hero that is no longer out shows as such.
void recallAfterReading(GuildScene& scene, const api::MercenarySlot& listed) {
  scene.app.gm.loading.playFunc();
  api::mercenarySlots(scene.app.server,
                      [&scene, visit = scene.visit(), listed](const Answer<api::MercenarySlots>& now) {
                        // This comes before every return, so the loading display ends whichever
                        // way the read turned out.
                        scene.app.gm.loading.stopFunc();
                        if (!visit) return;
                        if (!now) return recall(scene, listed.id, std::nullopt);
                        // Looked up by id and not by row, since the slots may have changed since
                        // the list was drawn.
                        const auto slot = std::ranges::find(now->list, listed.id, &api::MercenarySlot::id);
                        // Already back: no command is sent, and rebuilding the panel drops the old
                        // row.
                        if (slot == now->list.end()) return makeMercenaryView(scene);
                        // The figure just read goes on, not the listed one. If the row showed 100
                        // and the slot now holds 120, the popup says 120.
                        recall(scene, listed.id, slot->money);
                      });
}

void dispatch(GuildScene& scene, int64_t id) {
  // Captures the scene and not the room, because `makeMercenaryView` empties the layer that holds
  // the room which started this.
  const auto show = [&scene](bool agreed) {
    if (!agreed) return;
    makeMercenaryView(scene);
    scene.notice("傭兵に出ました");
  };
  api::dispatchMercenary(scene.app.server, id,
                         scene.awaitCommand<bool>(show, {{"countover", "傭兵に派遣できる人数を超えています"}}, {}));
}

/// The player's slots for mercenaries, and all that the guild has out.
class MercenaryRoom : public Group {
 public:
  MercenaryRoom(Group& parent, GuildScene& scene) : Group(parent), scene_(scene), app_(scene.app) {
    setImage(this, "image/ui/general/line.png").stretched(285, 5).at(160, 118);
    setImage(this, "image/ui/guild/mercenary_base.png", 160, 268);
    const auto tab = [this](const char* label, double x) {
      return makeGeneralButton(this, "image/ui/general/button_120x40.png", x, 99, label, {13.5, 0.7});
    };
    makeTabRow(app_.ui, {tab("自分", 110), tab("全て", 210)}, 0,
               [this](int index) { index == 0 ? loadOwnMercenary() : loadGuildMercenary(); });
    // Two groups, so that redrawing the slots after a reread clears `body_` and leaves an open
    // picker alone. Both must exist before the first load, whose reply draws into `body_`.
    body_ = addGroup();
    picker_ = addGroup();
    loadOwnMercenary();
    // Only the player's own slots follow changes to the records. The guild's list stays as drawn
    // until its tab is chosen again.
    app_.server.onReread(this, Change::Records, [this](Changes) {
      if (showsOwn_) loadOwnMercenary();
    });
  }

 private:
  void loadOwnMercenary() {
    // Set when the request goes out, not when its reply is drawn, so a change of records in
    // between already goes by the new tab.
    showsOwn_ = true;
    // The callback uses `this`, and the room may be cleared while the request is under way, hence
    // `ifLive`.
    api::mercenarySlots(app_.server,
                        scene_.await<api::MercenarySlots>(ifLive([this](const auto& own) { showSlots(own); })));
  }

  void loadGuildMercenary() {
    showsOwn_ = false;
    api::guildMercenaries(app_.server, scene_.await<Heroes>(ifLive([this](const Heroes& all) { showAll(all); })));
  }

  void mercenarySelectPopup() {
    api::mercenaryCandidates(app_.server, scene_.await<Heroes>(ifLive([this](const Heroes& own) { showPicker(own); })));
  }

  void showSlots(const api::MercenarySlots& slots) {
    constexpr double kPitch = 65;
    body_->clear();
    drawText(body_, fmt::format("野営中の仲間  {}/{}", slots.merNow, slots.merMax), {11}).at(kHeader);
    // The last row's centre is at 188 + 65 * (merMax - 1). With 5 slots that is 448, the scroll
    // length is 90, and the row ends up at 358, clear of the lower edge at 405. Up to 3 slots the
    // length is negative.
    const auto list = addList(body_, kListArea, (slots.merMax - 3) * kPitch - 40);
    for (int i = 0; i < slots.merMax; ++i) {
      const auto row = list->addGroup().at(160, 188 + kPitch * i);
      setImage(row, "image/ui/guild/mercenary_bar.png", 0, 0);
      setImage(row, "image/ui/guild/mercenary_icon.png", -92, 0);
      // Heroes fill the first rows and the rest invite a new one. `merMax` sets the number of
      // rows, so a list longer than that would be cut off.
      i < std::ssize(slots.list) ? drawCamp(row, slots.list[i]) : drawEmptySlot(row);
    }
  }

  void drawCamp(Parent row, const api::MercenarySlot& slot) {
    drawHero(row, app_, slot).at(-92, 0).scaled(52.0 / 50);
    // Placed by its corner: 26 back from (-92, 0) each way, so the shade covers the enlarged
    // thumbnail exactly.
    newRect(row, -118, -26, 52, 52, {10, 10, 10, 100});
    setImage(row, "image/ui/guild/camp.png", -80, 12);
    drawText(row, "収入", darkText(11)).leftAt(-56, -11);
    drawGold(row, slot.money, kEarnings, {-26, -11});
    drawText(row, "時間", darkText(11)).leftAt(-56, 11);
    drawText(row, makeCountDownB(slot.pasttime), kEarnings).leftAt(-26, 11);
    // `slot` is copied, as the reply it belongs to need not outlive the drawing.
    addButton(app_.ui, row, "123x55", {85, 0}, "呼び戻す", {11, 0.5},
              [this, slot] { recallAfterReading(scene_, slot); });
  }

  void drawEmptySlot(Parent row) {
    setImage(row, "image/ui/hero/equip/plus_green.png", -92, 0);
    drawText(
        row,
        "傭兵には1時間毎にゴールドが支払われます。他のギルドメンバーはあなたの仲間を傭兵として雇うことが出来ます。",
        darkText(8.5, 165))
        .leftAt(-55, 0);
    onClick(app_.ui, row, [this] { mercenarySelectPopup(); });
  }

  void showPicker(const Heroes& heroes) {
    constexpr int kColumns = 5, kRowsInView = 6;
    constexpr double kPitch = 52.5;
    openPopup(picker_);
    makeGeneralWindow(picker_, 160, 230, 290, 340, {.fill = kBlack})->blockInput();
    // Rounded up: 11 heroes take (11 + 4) / 5 = 3 rows. Scrolling starts with the seventh row, so
    // 31 heroes give a length of 52.5.
    const auto rows = (std::ssize(heroes) + kColumns - 1) / kColumns;
    const auto list = addList(picker_, Box::around({160, 230}, {290, 325}), (rows - kRowsInView) * kPitch,
                              ScrollBar{.x = 7, .width = 3});
    for (int i = 0; const api::MercenaryHero& hero : heroes) {
      // `row` must be worked out before `column` advances `i`. The hero at index 7 gets row 1 and
      // column 2, which is the point (160, 150.5).
      const int row = i / kColumns, column = i++ % kColumns;
      onClick(app_.ui, drawHero(list, app_, hero).at(55 + column * kPitch, 98 + row * kPitch), [this, id = hero.id] {
        picker_->clear();
        dispatch(scene_, id);
      });
    }
  }

  void showAll(const Heroes& heroes) {
    constexpr double kPitch = 105;
    body_->clear();
    drawText(body_, "ギルドの全傭兵", {13, kYellow}).at(kHeader);
    const auto rows = (std::ssize(heroes) + 1) / 2;
    // For 5 heroes there are 3 rows and the length is 77. The last card's centre moves from 418 to
    // 341 and its lower edge to 390, inside the list.
    const auto list = addList(body_, kListArea, (rows - 2) * kPitch - 28);
    for (int i = 0; const api::MercenaryHero& hero : heroes) {
      const int row = i / 2, column = i++ % 2;
      const auto card = list->addGroup().at(100 + column * 120, 208 + row * kPitch);
      setImage(card, "image/ui/shop/item_base.png").stretched(114, 98);
      setImage(card, "image/ui/general/brown_230x50.png", 0, -31, 0.44);
      fitWidth(flexibleLengthText(card, hero.name, {10}, 30).at(0, -31), 94);
      drawHero(card, app_, hero).at(0, 12);
      // Captures the scene and a copy of the hero, nothing of the room, so the reply needs no
      // `ifLive`. The name goes along because the status view may put it in place of the hero's
      // own.
      onClick(app_.ui, card, [&scene = scene_, hero] {
        const auto show = [&scene, owner = hero.name](const HeroRow& row) { mercenaryStatusView(scene, row, owner); };
        api::viewMercenary(scene.app.server, hero.id, scene.await<HeroRow>(show));
      });
    }
  }

  GuildScene& scene_;
  App& app_;
  Ref<Group> body_, picker_;
  bool showsOwn_ = true;  ///< The player's own slots, rather than the guild's list.
};

}  // namespace

// Also the way to refresh: `openPanel` empties the layer, old room included, before a new room is
// added. The new room starts on the player's own tab.
void makeMercenaryView(GuildScene& scene) {
  openPanel(scene.app.ui, scene.mercenaryGroup, "傭兵の間");
  scene.mercenaryGroup->add<MercenaryRoom>(scene);
}

}  // namespace tulvex::guild
