/*
 * Draws a stage's card from top to bottom: title, stars and description, level line, enemies,
 * drops, start button. A `Layout` supplies the heights that differ between full and compact cards.
 * Nothing is decided here about starting or buying: the buttons run the caller's actions, which
 * make their own checks. Thumbnails of enemies and drops share one label group, so at most one
 * press label shows at a time.
 */
#include "scenes/mode_battle_prepare/stage_card.h"

#include "app/app.h"
#include "app/game_rules.h"
#include "menus/thumbnails.h"
#include "ui/toolkit.h"

namespace tulvex::prepare {
namespace {

constexpr int kStars = 3;
constexpr double kThumbnailWidth = 50;
constexpr double kRowPitch = 38, kGridPitch = 24;
constexpr size_t kMostInRow = 7, kGridColumns = 6;

/// Where the parts of a card stand; a compact one has neither stars nor description.
struct Layout {
  // Heights of the centres or baselines that vary. The drop line follows the enemy line, at 276 on
  // a full card and 223 on a compact one.
  double title, level, window, enemyLine;

  double dropLine() const { return enemyLine + 60; }
};
constexpr Layout kFull{55, 188, 270, 216}, kCompact{80, 137, 215, 163};

// Centres a row on x = 160: three items stand at 122, 160 and 198. `count` must be at least 1,
// since it is unsigned and `count - 1` would wrap.
double rowX(size_t index, size_t count) { return 160 + kRowPitch * index - kRowPitch / 2 * (count - 1); }

// The text is drawn first because the box takes its size from it, and then goes behind it.
void drawLabel(Parent labelGroup, const Node& thumbnail, const std::string& text, const TextStyle& style) {
  const auto label = labelGroup->addGroup();
  const auto words = drawText(label, text, style);
  const double width = words->width() + 10, height = words->height() + 8;
  newRoundedRect(label, -width / 2, -height / 2, width, height, 4, {102, 0, 0, 250})->toBack();
  // A label that would stick out on the right moves back by twice the overhang, leaving an equal
  // gap. On a screen 320 wide, a label of width 140 over x = 274 overhangs by 24 and is centred at
  // 226, ending at 296. On the left, the centre is held at half the width or more.
  const double beyond = std::max(thumbnail.x + width / 2 - kScreenWidth, 0.0);
  label.at(std::max(thumbnail.x - 2 * beyond, width / 2), thumbnail.bounds().y - height / 2 - 4);
}

void addPressLabel(Node& thumbnail, Parent labelGroup, const std::string& text, const TextStyle& style) {
  thumbnail.onTouch([&thumbnail, labelGroup, text, style](const Touch& touch) {
    // Moves are taken but change nothing, so the label stays up while the finger slides. The focus
    // taken on the press is given back on release.
    if (touch.phase == TouchPhase::Moved) return true;
    labelGroup->clear();
    if (touch.released()) {
      thumbnail.releaseFocus();
    } else {
      thumbnail.takeFocus();
      drawLabel(labelGroup, thumbnail, text, style);
    }
    return true;
  });
}

void drawEnemies(Parent group, Parent labelGroup, const App& app, const std::vector<api::Fighter>& enemies, double y) {
  for (size_t i = 0; i < enemies.size(); ++i) {
    const api::Fighter& enemy = enemies[i];
    const HeroMaster* master = app.masters.getHEROMASTER(enemy.no);
    // An enemy missing from the masters is left out, but its place stays empty, as `rowX` still
    // counts it. Drops numbered 0 leave the same kind of gap.
    if (!master) continue;
    const auto thumbnail =
        makeHeroThum(group, app, enemy.no, HeroBadge{enemy.lv, enemy.rank, enemy.color, master->atb});
    thumbnail.at(rowX(i, enemies.size()), y).scaled(kRowPitch / kThumbnailWidth);
    addPressLabel(*thumbnail, labelGroup, fmt::format("{} Lv:{}\n{}", master->name, enemy.lv, master->talent),
                  {.size = 10, .boxWidth = 130});
  }
}

void drawDrops(Parent group, Parent labelGroup, const App& app, const std::vector<api::StageDrop>& drops, double y) {
  for (size_t i = 0; i < drops.size(); ++i) {
    const api::StageDrop& drop = drops[i];
    if (drop.no == 0) continue;
    const auto thumbnail = makeItemThum(group, app, drop.no, {.rank = drop.soulRank});
    // Up to seven drops fit in one row; from eight on they shrink into a grid of six columns.
    // Index 7 then falls in row 1, column 1, at x = 124 and `y` + 15.
    if (drops.size() <= kMostInRow) {
      thumbnail.at(rowX(i, drops.size()), y).scaled(kRowPitch / kThumbnailWidth);
    } else {
      const size_t row = i / kGridColumns, column = i % kGridColumns;
      thumbnail.at(100 + kGridPitch * column, y - 10 + 25.0 * row).scaled(kGridPitch / kThumbnailWidth);
    }
    const std::string name = drop.element > 0 ? fmt::format("{}のドラゴンソウル", attributeName(drop.element))
                                              : app.masters.itemName(drop.no);
    addPressLabel(*thumbnail, labelGroup, name, {12});
  }
}

void drawCaption(Parent group, const char* caption, double y) {
  setImage(group, "image/ui/general/line.png").stretched(270, 4).at(160, y + 3);
  drawText(group, caption, {11, {255, 225, 150}}).leftAt(28, y - 4);
}

void drawStars(Parent group, int earned) {
  for (int i = 0; i < kStars; ++i) {
    setImage(group, i < earned ? "image/ui/result/star.png" : "image/ui/result/star_b.png", 115 + 45 * i, 89, 0.3);
  }
}

// An ordinary stage has the level centred. On a hard stage it moves left to make room for the
// plays left, and the plus button appears once these are used up.
void drawLevelLine(Parent group, Ui& ui, const api::StageCard& card, double y, const Action& buyPlays) {
  setImage(group, "image/ui/guild/manifest_base.png").stretched(296, 22).at(160, y);
  const auto level = drawText(group, fmt::format("必要チームレベル : {}", card.level), {13}).at(160, y);
  if (!card.isHard()) return;
  level.leftAt(20, y);
  drawText(group, fmt::format("プレイ回数   {}/3", card.chance), {13}).rightAt(276, y);
  if (!card.isPlayedOut()) return;
  const auto plus = makeGeneralButton(group, "image/ui/general/button_47x47.png", 292, y, "＋", {13, 0.5});
  // Grey but still wired: with no resets left, the tap leads to `offerPlays`, which explains why.
  plus->setGreyed(card.eliteReset <= 0);
  onClick(ui, plus, buyPlays);
}

}  // namespace

void drawStageCard(Parent cardGroup, Parent labelGroup, App& app, const api::StageCard& card, bool withStars,
                   const CardActions& actions) {
  const Layout layout = card.isCompact() ? kCompact : kFull;
  makeTitleWindow(cardGroup, 160, layout.title, 250);
  fitWidth(drawText(cardGroup, card.name, {15}).at(160, layout.title), 230);
  if (!card.isCompact()) {
    if (withStars) drawStars(cardGroup, card.star);
    setImage(cardGroup, "image/ui/general/base_2.png").stretched(280, 64).at(160, 142);
    drawText(cardGroup, card.info, {12, kBlack, Outline::None, 250}).anchored(0, 0).at(35, 116);
  }
  drawLevelLine(cardGroup, app.ui, card, layout.level, actions.buyPlays);

  setImage(cardGroup, "image/ui/stage_info/stagedata_window.png", 160, layout.window);
  drawCaption(cardGroup, "出現する敵", layout.enemyLine + 2);
  drawEnemies(cardGroup, labelGroup, app, card.enemy, layout.enemyLine + 27);
  drawCaption(cardGroup, "ドロップ", layout.dropLine() + 2);
  drawDrops(cardGroup, labelGroup, app, card.drop, layout.dropLine() + 30);

  onClick(app.ui, setImage(cardGroup, "image/ui/stage_info/qe_startbutton.png", 266, 393), actions.start);
  setImage(cardGroup, "image/ui/general/icon_stamina.png").stretched(20, 20).at(252, 355);
  drawText(cardGroup, std::to_string(card.stamina), {15}).leftAt(266, 355);
}

}  // namespace tulvex::prepare
