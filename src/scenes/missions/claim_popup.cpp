/*
 * Draws the popup for a claimed mission and sets off the announcements that go with it.
 * makeReceiveView empties the layer it is given, builds the shade, the window and a line for each
 * reward, and last calls present for new heroes, opened stages and a level-up. Closing is left to
 * the caller: the shade and the button both run onClose.
 */
#include "scenes/missions/claim_popup.h"

#include "chara/staging.h"
#include "menus/announcements.h"
#include "menus/popups.h"
#include "menus/screen_parts.h"

namespace tulvex::missions {
namespace {

// An item shows its own picture and name, any other reward a currency icon and the bare quantity.
// The icon for exp keeps its own scale and place, whatever iconScale says.
void drawReward(App& app, Parent popup, const api::MissionReward& reward, double y, double iconScale) {
  std::string text = fmt::format("x {}", reward.qty);
  if (reward.isItem()) {
    setImageOfWidth(popup, fmt::format("image/document/item/{}.png", reward.no), 25).rightAt(115, y);
    text = fmt::format("{} x{}", app.masters.itemName(reward.no), reward.qty);
  } else if (reward.t == "exp") {
    setImage(popup, currencyIcon(reward)).scaled(0.5).rightAt(130, y);
  } else {
    setImage(popup, currencyIcon(reward)).scaled(iconScale).rightAt(115, y);
  }
  flexibleLengthText(popup, text, {.size = 12.5}, 30).leftAt(140, y);
}

void present(App& app, const api::MissionClaim& claim, const std::vector<int>& joined) {
  // Heroes new to the roster come first, then those the player already had; with neither, no
  // staging is started.
  std::vector<chara::StagingEntry> staging;
  for (const int no : joined) staging.push_back({.no = no});
  for (const HeroPrize& prize : claim.knownHeroes)
    staging.push_back({.no = prize.no, .type = chara::StagingEntry::Type::changeInfo});
  if (!staging.empty()) chara::stagingHeroes(app, staging);

  announceOpenedStages(app, claim.heroQuest);
  if (claim.levelup) makeLevelUpView(app, *claim.levelup);
}

}  // namespace

std::string currencyIcon(const api::MissionReward& reward) {
  // A kind that is not named here falls through to the gold icon.
  const char* name = reward.t == "exp"       ? "team_exp"
                     : reward.t == "stamina" ? "icon_stamina"
                     : reward.t == "gem"     ? "icon_gem"
                                             : "icon_gold";
  return fmt::format("image/ui/general/{}.png", name);
}

void makeReceiveView(App& app, Parent layer, api::MissionKind kind, const api::MissionClaim& claim,
                     const std::vector<int>& joined, Action onClose) {
  const bool daily = kind == api::MissionKind::Daily;
  layer->clear();
  const auto shade = makeContentShade(layer);
  daily ? shade->onTap(onClose) : onClick(app.ui, shade, onClose);
  // Blocks input so that a tap on the window does not reach the shade behind it and close the
  // popup.
  makeGeneralWindow(layer, 160, 190, 245, 150, {.fill = {0, 0, 0, 180}})->blockInput();
  fitWidth(drawText(layer, "『" + claim.name + "』", {.size = 15, .color = {255, 153, 0}}).at(160, 135), 225);
  drawText(layer, "ミッション達成！", {.size = 13}).at(160, 153);
  // exchange hands out the present y and moves it on: the first reward is at 180, the second at
  // 207.
  for (double y = 180; const api::MissionReward& reward : claim.reward) {
    drawReward(app, layer, reward, std::exchange(y, y + 27), daily ? 0.39 : 0.35);
  }
  makeButton(app, layer, "120x40", {160, 242}, "閉じる", {.fontSize = 13}, onClose);
  present(app, claim, joined);
}

}  // namespace tulvex::missions
