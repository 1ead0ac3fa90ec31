/*
 * Plays back the results of a batch of skips in a scrolling list. The steps form a chain in which
 * each starts the next when its animation or delay ends: `showSkip` writes the earnings,
 * `showDrop` calls itself for one item after another, and `goOn` moves the cursor `y_` down to the
 * next skip. When the list runs out, `done_` is set and the input blocker is deleted. Only then
 * does `close` work, and it opens the windows for a level gained or a shop found.
 */
#include "menus/announcements.h"
#include "menus/hero_tab_badge.h"
#include "menus/popups.h"
#include "menus/thumbnails.h"
#include "scenes/mode_battle_prepare/skips.h"
#include "ui/toolkit.h"

namespace tulvex::prepare {
namespace {

constexpr size_t kDropsInRow = 5;
constexpr double kFirstSkipY = 150;

/// How far the list's cursor moves past a skip: a second row of drops takes more room.
double skipHeight(const api::SkipResult& skip) { return skip.drop.size() > kDropsInRow ? 150 : 100; }

/// The list of what each skip has earned, which writes itself.
class SkipResultView : public Group {
 public:
  // The reply is kept by value because the chain of callbacks reads it long after the constructor
  // returns.
  SkipResultView(Group& parent, App& app, api::SkipReply reply)
      : Group(parent), app_(app), reply_(std::move(reply)), blocker_(makeShade(app.gm.front_ui, kInvisible)) {
    makeContentShade(this)->onTap([this] { close(); });
    makeGeneralWindow(this, 160, 220, 270, 300, {.fill = kBlack});
    // The bar's travel is set once, so it is made for the range of the last skip, where the list ends.
    double lastSkipY = kFirstSkipY;
    // Leaves out the last skip, and `i + 1 <` also copes with an empty list, where `size() - 1`
    // would wrap. Three skips with 6, 3 and 2 drops give 150 + 150 + 100 = 400, so a height of
    // 160, the same range `showSkip` reaches at the last one.
    for (size_t i = 0; i + 1 < reply_.list.size(); ++i) lastSkipY += skipHeight(reply_.list[i]);
    list_ = add<ScrollView>(ScrollOptions{
        .control = Box::around({160, 220}, {262, 290}), .height = lastSkipY - 240, .scroll = ScrollBar{.x = 5}});

    const auto heading = list_->content->addGroup().at(160, 106);
    setImage(heading, "image/ui/general/base_1.png", 0, 0, 0.42);
    drawText(heading, "スキップ結果", {18, kBlack, Outline::None});
    heading->from({.time = 300, .scale = 0.1, .ease = Ease::OutSine, .onComplete = [this] { showSkip(0); }});
  }

 private:
  // The blocker hangs on `front_ui`, not on this group, so it has to be deleted by hand if the
  // view goes before the list is finished.
  void removed() override { del(blocker_); }

  void showSkip(size_t index) {
    if (index >= reply_.list.size()) {
      done_ = true;
      return del(blocker_);
    }
    const api::SkipResult& skip = reply_.list[index];
    // Grows with the cursor, keeping the newest skip in view: 0 at `y_` 150, 160 at 400.
    const double range = std::max(0.0, y_ - 240);
    list_->setViewHeight(range);
    list_->setYpos(range, 800);
    drawEarnings(index, skip);
    if (!skip.drop.empty()) {
      after(300, [this, index] { showDrop(index, 0); });
      return;
    }
    drawText(list_->content, "ドロップアイテム無し", {13})
        .at(160, y_ + 55)
        ->from({.time = 750, .scale = 0.01, .ease = Ease::OutBack, .onComplete = [this, index] { goOn(index); }});
  }

  void drawEarnings(size_t index, const api::SkipResult& skip) {
    const Ref<Group>& rows = list_->content;
    setImage(rows, "image/ui/general/red_bar.png", 160, y_ - 2, 0.45).withAlpha(0.6);
    drawText(rows, fmt::format("スキップ {}回目", index + 1), {15}).at(160, y_ - 2);
    setImage(rows, "image/ui/general/team_exp.png", 85, y_ + 22);
    drawText(rows, fmt::format("+{}", skip.exp), {13}).leftAt(106, y_ + 22);
    setImage(rows, "image/ui/general/icon_gold.png", 180, y_ + 22, 0.3);
    drawText(rows, std::to_string(skip.gold), {13}).leftAt(195, y_ + 22);
  }

  void showDrop(size_t index, size_t place) {
    const std::vector<ItemRow>& drops = reply_.list[index].drop;
    // Also ends the chain; the pause leaves the last item visible before the list scrolls on.
    if (place == drops.size()) {
      after(200, [this, index] { goOn(index); });
      return;
    }
    const bool firstRow = place < kDropsInRow;
    app_.sound.play("sound/touch.wav");
    // Five to a row, 45 apart: place 6 is second in the lower row, at x = 70 + 45 = 115 and `y_` +
    // 100. Places past the tenth would run on to the right in that lower row.
    makeItemThum(list_->content, app_, drops[place].no, {.qty = drops[place].qty})
        .at(70 + 45.0 * (firstRow ? place : place - kDropsInRow), y_ + (firstRow ? 55 : 100))
        .scaled(0.8)
        ->from({.time = 300, .scale = 0.01, .ease = Ease::OutBack, .onComplete = [this, index, place] {
                  showDrop(index, place + 1);
                }});
  }

  void goOn(size_t shown) {
    // Must use the height of the skip just shown, before the index advances, or the spacing would
    // no longer match the travel computed in the constructor.
    y_ += skipHeight(reply_.list[shown]);
    showSkip(shown + 1);
  }

  void close() {
    if (!done_) return;
    equipCheckFunc(app_);
    if (reply_.levelup) {
      // The popup takes its figures into the player's state, but the stamina has been read afresh since.
      const int stamina = app_.player.STAMINA;
      makeLevelUpView(app_, *reply_.levelup, true);
      app_.player.STAMINA = stamina;
    }
    if (reply_.rareShop) makeRareShopView(app_, "rareshop");
    remove();
  }

  App& app_;
  api::SkipReply reply_;
  Ref<Shape> blocker_;
  Ref<ScrollView> list_;
  double y_ = kFirstSkipY;
  bool done_ = false;
};

}  // namespace

void makeSkipResultView(Parent resultGroup, App& app, const api::SkipReply& reply) {
  resultGroup->clear();
  resultGroup->add<SkipResultView>(app, reply);
}

}  // namespace tulvex::prepare
