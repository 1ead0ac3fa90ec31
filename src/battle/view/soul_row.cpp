/*
 * Draws a picture for each dragon soul in slot 1 or 2 of the lineup and sends a spark from it to
 * the face of each player unit that the soul applies to. showSoulRow runs the loop: makeSoulSlot
 * builds the slot and hands back the point from which soulStartEffect flies. The faces must be
 * laid out first, since each spark ends at a position read from them.
 */
#include "battle/view/soul_row.h"

#include <fmt/core.h>

#include "battle/battle.h"
#include "ui/motions.h"
#include "ui/pictures.h"

namespace tulvex::battle {
namespace {

constexpr double kRowY = 360, kSlotHeight = 72, kSlotFromCentre = 120, kSoulFromCentre = 134;
constexpr int kMaxLevel = 5;

/// Gives the place of the soul's picture on the screen.
Point makeSoulSlot(Parent layer, int slot, const Soul& soul) {
  // Slot 1 lies left of the centre, slot 2 right of it; the same sign mirrors the frame pieces.
  const int side = slot == 1 ? -1 : 1;
  double scale = 0;
  const auto piece = [&](const std::string& name) {
    const Ref<Image> image = setImage(layer, "image/document/battle/doraso/ui/" + name + ".png");
    // The first piece fixes the scale for the rest: a frame 144 high gives 72 / 144 = 0.5.
    if (scale == 0) scale = kSlotHeight / std::max(image->height(), 1.0);
    image.at(kCentreX + kSlotFromCentre * side, kRowY + 29).scaled(-side * scale, scale);
  };
  for (const char* name : {"frame", "base", "dorasoframe", "dorasoframe2", "tail"}) piece(name);
  // Levels 2 and 3 share stage 2; level 4 and above show stage 3.
  const int stage = soul.lv <= 1 ? 1 : soul.lv <= 3 ? 2 : 3;
  const Ref<Image> picture = setImage(layer, fmt::format("image/document/soul/{}_{}.png", soul.no, stage),
                                      kCentreX + kSoulFromCentre * side, kRowY + 30, scale);
  for (int level = 1; level <= std::min(soul.lv, kMaxLevel); ++level) piece("frame" + std::to_string(level));
  return {picture->x, picture->y + kFaceRowOffset};
}

void soulStartEffect(Parent layer, Point from, Point to) {
  const Ref<Image> spark = setImage(layer, "image/document/battle/dragonsoul/d_start2.png").at(from).withAlpha(0);
  spark->blend = Blend::Add;
  // The spark grows until 300 ms, flies until 1100 ms and fades until 1700 ms.
  spark->to({.time = 300, .scale = 0.2, .alpha = 1});
  spark->to({.time = 800, .delay = 300, .x = to.x, .y = to.y, .rotation = 360, .ease = Ease::InCirc});
  tweenAway(spark, {.time = 600, .delay = 1100, .scale = 0.5, .rotation = 720, .alpha = 0, .ease = Ease::OutExpo});
}

}  // namespace

void showSoulRow(Battle& battle) {
  for (const auto& [slot, soul] : battle.setup.lineup.dragonSoul) {
    if (slot != 1 && slot != 2) continue;
    const Point from = makeSoulSlot(battle.layers.soulGroup, slot, soul);
    for (const Unit* unit : battle.faces.units()) {
      if (unit->type != Side::Player || !soul.appliesTo(*unit)) continue;
      soulStartEffect(battle.layers.soulEffGroup, from, *battle.faces.positionOf(*unit));
      battle.sounds.se("common/draso");
    }
  }
}

}  // namespace tulvex::battle
