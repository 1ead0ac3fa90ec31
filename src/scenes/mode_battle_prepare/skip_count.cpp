/*
 * Lets the player pick a number of skips in a dialog. The upper limit is worked out once, when the
 * dialog opens, and `setCount` is the single way to change the count, keeping it within 1 and that
 * limit and refreshing both texts. The execute button saves the count for next time, passes it to
 * the `skip` callback and closes the dialog.
 */
#include <algorithm>

#include "core/text.h"
#include "menus/popups.h"
#include "scenes/mode_battle_prepare/skips.h"
#include "ui/toolkit.h"

namespace tulvex::prepare {
namespace {

constexpr int kMostSkips = 30;
constexpr const char* kLastCountFile = "lastRaid";

// The smallest of the fixed cap, the tickets, what the stamina pays for and, on a hard stage, the
// plays left. With 25 tickets and 100 stamina at 12 a skip it is 100 / 12 = 8; a hard stage with 2
// plays left gives 2. A free stage skips the division by zero. The floor of 1 keeps the range in
// `setCount` valid.
int mostSkips(const api::StageCard& card, int stamina) {
  int most = std::min(kMostSkips, card.raidcnt);
  if (card.stamina > 0) most = std::min(most, stamina / card.stamina);
  if (card.isHard()) most = std::min(most, card.chance);
  return std::max(most, 1);
}

/// The dialog with the count of skips and the stamina that they take.
class SkipCountView : public Group {
 public:
  SkipCountView(Group& parent, App& app, const api::StageCard& card, const Skip& skip)
      : Group(parent), app_(app), stamina_(card.stamina), most_(mostSkips(card, app.player.STAMINA)) {
    onClick(app.ui, makeContentShade(this), [this] { remove(); });
    makeGeneralWindow(this, 160, 230, 215, 220, {.fill = {51, 0, 0, 180}})->blockInput();
    drawRow(146, "チケット枚数", "image/ui/general/icon_raid.png", card.raidcnt);
    drawRow(170, "1回のスタミナ", "image/ui/general/icon_stamina.png", card.stamina);
    setImage(this, "image/ui/general/line.png").stretched(190, 5).at(160, 189);
    drawStepper();
    setImage(this, "image/ui/general/base_2.png").stretched(180, 28).at(160, 270);
    drawText(this, "合計スタミナ", {13, kBlack, Outline::None}).leftAt(82, 270);
    total_ = drawText(this, "", {15, {218, 11, 0}, Outline::None}).rightAt(236, 270);

    onClick(app.ui,
            makeGeneralButton(this, "image/ui/general/button_178x80.png", 160, 310, "スキップ実行", {13, 0.62, 0.45}),
            [this, skip] {
              app_.files.dataSaveSys(kLastCountFile, std::to_string(count_));
              skip(count_);
              remove();
            });
    makeCloseButton(app.ui, this, 263, 124, [this] { remove(); });
    // Comes last, as `setCount` writes to texts created above. A missing or unreadable saved count
    // falls back to the maximum; a saved 20 with a maximum of 8 becomes 8.
    setCount(toInteger(app.files.dataLoadSys(kLastCountFile).value_or("")).value_or(most_));
  }

 private:
  void drawRow(double y, const char* caption, const char* icon, int value) {
    drawText(this, caption, {13}).leftAt(70, y);
    setImage(this, icon).stretched(20, 20).at(192, y);
    drawText(this, std::to_string(value), {13}).rightAt(245, y);
  }

  void drawStepper() {
    constexpr const char* kSquare = "image/ui/general/button_47x47.png";
    drawText(this, "回数", {13}).leftAt(70, 205);
    countText_ = drawText(this, "", {15}).at(134, 232);
    onClick(app_.ui, makeGeneralButton(this, kSquare, 84, 232, "－", {14, 0.6}), [this] { setCount(count_ - 1); });
    onClick(app_.ui, makeGeneralButton(this, kSquare, 184, 232, "＋", {14, 0.6}), [this] { setCount(count_ + 1); });
    onClick(app_.ui, makeGeneralButton(this, "image/ui/general/button_104x61.png", 228, 232, "MAX", {12, 0.46}),
            [this] { setCount(most_); });
  }

  void setCount(int64_t count) {
    // Clamped while still 64 bits wide, so a huge number from the file cannot wrap when narrowed.
    count_ = static_cast<int>(std::clamp<int64_t>(count, 1, most_));
    countText_->setText(fmt::format("{}/{}", count_, most_));
    total_->setText(std::to_string(int64_t{stamina_} * count_));
  }

  App& app_;
  int stamina_, most_, count_ = 1;
  Ref<Text> countText_, total_;
};

}  // namespace

void makeSkipCountView(Parent countGroup, App& app, const api::StageCard& card, const Skip& skip) {
  // Clearing first keeps a second tap from stacking two dialogs.
  countGroup->clear();
  countGroup->add<SkipCountView>(app, card, skip);
}

}  // namespace tulvex::prepare
