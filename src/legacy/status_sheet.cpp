/*
 * Draws the status sheet of one unit: portrait, name, ranges, level, values, skills and lock. The
 * constructor builds everything at once from a copy of the unit's values and the character's
 * record, and the mode decides which controls appear. After that the sheet changes through taps
 * alone: the lock key redraws itself, and the token opens a large picture. Closing is left to the
 * caller's action, which the strengthen button also runs before it changes scene.
 */
#include "legacy/status_sheet.h"

#include <algorithm>

#include "app/app.h"
#include "legacy/pieces.h"
#include "legacy/ranges.h"
#include "ui/toolkit.h"

namespace tulvex::legacy {
namespace {

constexpr int kMostStars = 5, kCutInLevel = 50;
constexpr Color kSilhouette{25, 25, 25};

class StatusSheet : public Group {
 public:
  // The order of the calls is the stacking order, so the shade and the panel, which takes the
  // closing click, must come before the rest. The lock is drawn for the player's own units,
  // outside the result and evolution modes.
  StatusSheet(Group& parent, Game& game, UnitParams unit, SheetMode mode, Action onClose)
      : Group(parent), game_(game), unit_(std::move(unit)), chara_(game.data.getCharaData(unit_.no)), mode_(mode) {
    game.app.sound.click();
    makeShade(this, mode == SheetMode::summary ? kInvisible : Color{0, 0, 0, 150});
    onClick(game.app.ui, newRect(this, 0, 0, kScreenWidth, 430, {38, 30, 48}), onClose);
    const auto piece = drawPortrait();
    drawStrengthenButton(onClose);
    drawName();
    drawRange();
    drawLevel();
    drawValues();
    drawSkills();
    if (isOwn() && mode != SheetMode::result && mode != SheetMode::evolution) drawLock();
    if (unit_.lv >= kCutInLevel) piece->onTap([this] { showCutIn(); });
  }

 private:
  bool isOwn() const { return unit_.type == UnitKind::player; }
  // A character maximum of 40 with a limit of 10 gives 50; an unset limit adds nothing.
  int levelCap() const { return chara_.lvmax + unit_.limit.value_or(0); }

  Ref<Image> art(std::string_view name, double atX, double atY) {
    return setImage(this, fmt::format("image/home/{}.png", name), atX, atY);
  }
  Ref<Text> label(std::string_view text, double size = 11) { return drawText(this, text, {.size = size}); }

  Ref<CharaPiece> drawPortrait() {
    art("status_back", 160, 108);
    const auto picture =
        setImage(this, fmt::format("image/document/chara_b/{}.png", unit_.no)).at(160, 108).stretched(256, 215);
    for (const double edge : {1, 215}) art("status_line", 160, edge);
    const auto piece = makeCharaPiece(this, game_, UnitKind::player, unit_.no).at(30, 32);
    // In the evolution mode a character not yet in the book is shown as a dark shape, in the large
    // picture and the token alike.
    if (mode_ == SheetMode::evolution && !game_.BOOKS.contains(unit_.no))
      picture->fill = piece->chara->fill = kSilhouette;
    return piece;
  }

  void drawStrengthenButton(const Action& onClose) {
    const bool offered = mode_ == SheetMode::summary || mode_ == SheetMode::simple;
    // The button needs an own unit with a limit set that is still below its cap, in the summary or
    // simple mode.
    if (!isOwn() || !offered || !unit_.limit || unit_.lv >= levelCap()) return;
    // Captures the game and copies of the index and the action instead of the sheet, since the
    // closing action may remove the sheet before the scene is opened.
    Push(game_.app.ui, art("button_str", 40, 194), [&game = game_, index = unit_.index, onClose] {
      if (onClose) onClose();
      game.data.openScene("mode_str", index);
    });
  }

  void drawName() {
    art("status_name", 160, 229);
    fitWidth(label(unit_.name, 13).leftAt(14, 229), 135);
    // Stars are set from the right: three stand at 302, 286 and 270. More than five are not drawn.
    for (int star = 0; star < std::min(chara_.rare, kMostStars); ++star) art("rare", 302 - 16 * star, 229);
  }

  void drawRange() {
    art("status_range", 270, 282);
    const auto board = addGroup().at(270, 282).scaled(0.178);
    for (int column = -4; column <= 4; ++column) {
      for (int row = -3; row <= 3; ++row) {
        // The unit's own square is the darkest and the others alternate. The remainder of a
        // negative odd sum is -1, which still counts as true, so the pattern holds on both sides
        // of zero.
        const double grey = column == 0 && row == 0 ? 150 : (column + row) % 2 ? 245 : 255;
        newRect(board, 0, 0, kPieceSize, kPieceSize, {grey, grey, grey}).at(column * kPieceSize, row * kPieceSize);
      }
    }
    // The grids need a group of their own, because rangeImageView cycles through all children of
    // the group it is given and would otherwise blink the board's squares too. They show in the
    // order attack, first skill, second skill, special.
    const auto grids = board->addGroup();
    makeRange(grids, game_, unit_.type, unit_.range);
    makeSkillRange(grids, game_, unit_.type, game_.data.getSkillData(unit_.skill1).range, 1);
    makeSkillRange(grids, game_, unit_.type, game_.data.getSkillData(unit_.skill2).range, 2);
    makeSkillRange(grids, game_, unit_.type, game_.data.getSpecialData(unit_.special).range, 3);
    rangeImageView(game_, grids);
  }

  void drawLevel() {
    constexpr double kGaugeLength = 157.5, kGaugeRight = 212;
    art(fmt::format("status_atb_{}", chara_.atb), 20, 254);
    art(fmt::format("attack_{}", chara_.attackType), 44, 254);
    art("status_lv", 76, 254);
    label(unit_.limit ? fmt::format("{}/{}", unit_.lv, levelCap()) : std::to_string(unit_.lv), 13).leftAt(94, 254);

    art("status_exp", 112, 274);
    // At the cap no cover is laid over the gauge and no numbers are written.
    if (unit_.lv >= levelCap()) return;
    const bool showsOwn = isOwn() && mode_ != SheetMode::evolution && mode_ != SheetMode::result;
    // Units that are not the player's, and the result and evolution modes, show no experience.
    const int exp = showsOwn && game_.UNITS.contains(unit_.index) ? game_.UNITS.at(unit_.index).exp : 0;
    const int needed = game_.data.getExpTable(chara_.expType, unit_.lv);
    // The dark cover lies over the part still to be earned, from the right end. With 30 of 120 it
    // is 157.5 * 0.75 = 118.125 long and starts at 93.875. A needed amount of zero gives no cover
    // and avoids the division.
    const double unearned =
        kGaugeLength * (needed > 0 ? std::clamp(1 - static_cast<double>(exp) / needed, 0.0, 1.0) : 0);
    newRect(this, kGaugeRight - unearned, 270, unearned, 8, {50, 50, 50});
    label(fmt::format("{}/{}", exp, needed), 9).rightAt(kGaugeRight - 2, 274);
  }

  void drawValues() {
    const auto value = [this](std::string_view icon, const std::string& text, double atX, double atY) {
      art("status_params_base", atX, atY);
      art(icon, atX - 32, atY);
      label(text).rightAt(atX + 45, atY);
    };
    // Attack type 0 shows no hits; any other type shows at least one, even if the record's
    // quantity is 0.
    const int hits = chara_.attackType == 0 ? 0 : std::max(chara_.attackQty, 1);
    value("status_hp", std::to_string(unit_.hp), 60, 292);
    value("status_attack", fmt::format("{}×{}", unit_.attack, hits), 164, 292);
    value("status_cost", std::to_string(unit_.cost), 60, 311);
    value("status_speed", std::to_string(unit_.speed), 164, 311);
  }

  /// The three texts of a skill's row.
  struct Row {
    std::string name, aside, below;
  };

  // Skill 0 means that there is none. Below the learning level the name is hidden and the row
  // tells the level instead.
  Row skillRow(int skill, int learntAt) const {
    if (skill == 0) return {"---"};
    if (unit_.lv < learntAt) return {"？？？", "", fmt::format("Lv{}で習得", learntAt)};
    const SkillRecord record = game_.data.getSkillData(skill);
    return {record.name, record.type, getSkillDis(game_, skill)};
  }

  // Unlike a missing skill, a missing special leaves the row blank. The opening level comes from
  // getSpGetLv rather than from a field of the record.
  Row specialRow() const {
    const int opensAt = getSpGetLv(game_, unit_.no);
    if (chara_.special == 0) return {};
    if (unit_.lv < opensAt) return {"？？？", "", fmt::format("Lv{}で開放", opensAt)};
    return {game_.data.getSpecialData(chara_.special).name, fmt::format("SP{}", chara_.sp),
            getSpecialDis(game_, chara_.special)};
  }

  void drawSkills() {
    const auto draw = [this](std::string_view title, const Row& row, double atY) {
      art("status_skill_base", 160, atY);
      art(title, 40, atY - 7);
      label(row.name).leftAt(72, atY - 7);
      label(row.aside, 10).rightAt(304, atY - 7);
      fitWidth(label(row.below, 10).leftAt(18, atY + 8), 280);
    };
    draw("status_skill1", skillRow(chara_.skill1, chara_.skill1lv), 340);
    draw("status_skill2", skillRow(chara_.skill2, chara_.skill2lv), 375);
    draw("status_special", specialRow(), 410);
  }

  void drawLock() {
    if (!game_.LOCK) game_.loadLocks();
    // The number of entries for this index picks the picture, 0 for a unit that is not locked.
    const auto key = setImage(this, fmt::format("image/ui/key_{}.png", game_.LOCK->count(unit_.index)), 296, 26);
    // Outside the summary mode the key just shows the state, greyed and without a tap handler.
    if (mode_ != SheetMode::summary) {
      key->fill = {150, 150, 150, 100};
      return;
    }
    Push(game_.app.ui, key, [this, key] {
      // Erasing returns 0 when the unit was not locked, and then it is added, so one tap flips the
      // state.
      if (!game_.LOCK->erase(unit_.index)) game_.LOCK->insert(unit_.index);
      game_.saveLocks();
      // Drawing again picks the other picture and sets a new handler, so the old key has to go
      // first.
      key->remove();
      drawLock();
    });
  }

  void showCutIn() {
    const auto cutIn = addGroup();
    // Removes just the large picture; the sheet beneath stays open.
    makeShade(cutIn, {0, 0, 0, 200})->onTap([cutIn] { cutIn->remove(); });
    setImageOfWidth(cutIn, fmt::format("image/document/chara_catin/{}.png", unit_.no), 440).at(kScreenCenter);
  }

  Game& game_;
  UnitParams unit_;
  // Filled from unit_.no in the constructor, so it must stay declared after unit_.
  CharaRecord chara_;
  SheetMode mode_;
};

}  // namespace

void makeStatusWindow(Game& game, const UnitParams& unit, Parent group, SheetMode mode, Action onClose) {
  group->add<StatusSheet>(game, unit, mode, std::move(onClose));
}

}  // namespace tulvex::legacy
