/*
 * Draws the damage panel from the fight's tally, each time it is opened. The highest total of
 * either side is found first and passed to both columns, so that their bars can be compared.
 * Everything goes into statisticsGroup, which a tap on the shade empties again.
 */
#include <algorithm>
#include <cmath>

#include "scenes/mode_battle/result_parts.h"
#include "ui/toolkit.h"

namespace tulvex::battle_scene {
namespace {

using Damages = std::map<std::string, double>;

constexpr double kCountSteps = 30;

// A fighter without an entry in the tally counts as 0. Fractions are cut off here, so the bars,
// the labels and the maximum rest on the same whole numbers.
double damageOf(const Damages& damages, const battle::CharaParams& record) {
  return damages.contains(record.dataIndex) ? std::floor(damages.at(record.dataIndex)) : 0;
}

// Rounding the step up makes 30 steps enough for whatever total, and the min stops the overshoot:
// 100 rises by ceil(3.33) = 4 a frame, is full after 25 frames and then stays at 100.
void countUp(const Ref<Gauge>& gauge, const Ref<Text>& label, double total, double most) {
  gauge->updateGauge(0, most);
  gauge->every(
      kFrameMs,
      [=, value = 0.0]() mutable {
        value = std::min(value + std::ceil(total / kCountSteps), total);
        gauge->updateGauge(value, most);
        label->setText(numberText(value));
      },
      static_cast<int>(kCountSteps));
}

void drawSide(Parent panel, App& app, battle::Side side, const std::vector<battle::CharaParams>& records,
              const Damages& damages, double most) {
  constexpr double kFirstRow = 110, kLastRow = 410, kRowPitch = 60;
  // The row is mirrored about x = 160: with 1 the thumbnail stands at 270 and the gauge is turned
  // round, with -1 the thumbnail stands at 50.
  const double away = -battle::signOf(side);  // From the middle towards this side's edge.
  const Color bar = side == battle::Side::Player ? Color{255, 170, 50} : Color{255, 60, 0};
  // Up to six rows keep the pitch of 60, and more are squeezed to end at 410: eleven get 300 / 10
  // = 30. The inner max keeps a single record from dividing by zero.
  const double pitch =
      std::min(kRowPitch, (kLastRow - kFirstRow) / std::max(static_cast<double>(records.size()) - 1, 1.0));
  double y = kFirstRow;
  for (const battle::CharaParams& record : records) {
    makeHeroThum(panel, app, record.no, badgeOf(app, record)).at(160 + 110 * away, y);
    const auto gauge =
        makeGauge(panel, 70, 5, {0, 0, 0, 0}, bar).at(160 + 45 * away, y + 10).rotated(away > 0 ? 180 : 0);
    const auto label = drawText(panel, "0", {.outline = Outline::None}).anchored(away > 0 ? 1 : 0, 0.5);
    countUp(gauge, label.at(160 + 75 * away, y - 5), damageOf(damages, record), most);
    y += pitch;
  }
}

}  // namespace

HeroBadge badgeOf(const App& app, const battle::CharaParams& record) {
  // Enemies, and records that carry a level, speak for themselves. The others are looked up among
  // the player's heroes, a guest under kPlayerHeroNo, and a hero who is not found gets a default
  // row.
  if (record.lv || record.no >= kFirstEnemyNo) return {record.lv, record.rank.value_or(0), record.color.value_or(1)};
  const HeroRow hero = app.local.hero(record.isGuest() ? kPlayerHeroNo : record.no).value_or(HeroRow{});
  return {hero.lv, hero.rank, hero.color};
}

void showStatistics(Session& session) {
  const Ref<Group>& panel = session.layers.statisticsGroup;
  const auto shade = makeShade(panel, {0, 0, 0, 200});
  onClick(session.app.ui, shade, [panel] { panel->clear(); });
  makeGeneralWindow(panel, 160, 250, 300, 400);
  drawText(panel, "与えたダメージ量", {.outline = Outline::Full}).at(160, 70);

  const battle::Fight& fight = *session.fight;
  const auto& heroes = fight.lineup().playerList;
  // The damage is that of the wave on which the battle ended.
  const auto& enemies = fight.lineup().enemyList.at(fight.wave() - 1);
  const auto& dealt = fight.tally().damageStats;
  double most = 0;
  // With a best of 4000 among the heroes and 1000 among the enemies, the longest enemy bar ends at
  // a quarter.
  for (const auto& hero : heroes) most = std::max(most, damageOf(dealt.player, hero));
  for (const auto& enemy : enemies) most = std::max(most, damageOf(dealt.enemy, enemy));
  drawSide(panel, session.app, battle::Side::Player, heroes, dealt.player, most);
  drawSide(panel, session.app, battle::Side::Enemy, enemies, dealt.enemy, most);
}

}  // namespace tulvex::battle_scene
