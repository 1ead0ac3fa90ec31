#include "battle/formation.h"

namespace tulvex::battle {
namespace {

/// From the centre, by Line.
constexpr std::array kLineDepth{30.0, 85.0, 120.0};
constexpr double kEntryDistance = 180;
constexpr double kBaseY = kGroundY - 40, kRowSpacing = 40;
constexpr double kStepsBetweenRows = 40;

using LineCounts = std::array<int, kLineDepth.size()>;

size_t lineOf(const Unit& unit) { return static_cast<size_t>(unit.line); }

/// The k-th of a line, from 1: the first in the middle, the others below and above it by turns.
void place(Unit& unit, int k) {
  const double depth = kLineDepth[lineOf(unit)] + 0.2 * unit.range;
  const int row = k / 2 * (k % 2 == 0 ? 1 : -1);
  unit.x = kCentreX - kEntryDistance * unit.d() - (depth + 10) * unit.d();
  const Point stand = withinField({kCentreX - depth * unit.d(), kBaseY + row * kRowSpacing});
  unit.startXpos = stand.x;
  unit.y = stand.y;
  unit.atkInterval += kStepsBetweenRows * (k - 1) - kStepsBetweenRows;
}

/// Centres even lines, staggers single units, and closes the gap that empty lines leave.
void balance(Unit& unit, const LineCounts& counts) {
  const auto [front, middle, back] = counts;
  const int count = counts[lineOf(unit)];
  if (count % 2 == 0) unit.y -= kRowSpacing / 2;
  if (count == 1 && unit.line == Line::Middle) unit.y += kRowSpacing / 2;
  if (count == 1 && unit.line == Line::Back) unit.y -= kRowSpacing / 2;
  double advance = 0;
  if (unit.line == Line::Back && front == 0 && middle == 0) advance = 60;
  if (unit.line == Line::Middle && front == 0) advance = 42.5;
  unit.x += advance * unit.d();
  unit.startXpos += advance * unit.d();
}

}  // namespace

void formUp(Units units) {
  std::ranges::sort(units, {}, [](const Unit* unit) { return std::pair(unit->range, unit->index); });
  LineCounts counts{};
  for (Unit* unit : units) place(*unit, ++counts[lineOf(*unit)]);
  for (Unit* unit : units) balance(*unit, counts);
}

}  // namespace tulvex::battle
