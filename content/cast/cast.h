#pragma once

#include <span>
#include <string_view>

namespace tulvex::cast {

enum class Gender { Male, Female };
/// The values are the attribute numbers of the master tables.
enum class Element { Fire = 1, Water, Wind, Earth, Light, Dark };
enum class Line { Front, Middle, Back };
enum class MainStat { Strength, Agility, Intellect };
/// What the normal attack deals.
enum class Damage { Physical, Magical };

/// Who a character is, for the master tables and the painters alike. Its looks are in chara/character_*.cpp.
struct Member {
  int id;
  std::string_view name;
  std::string_view epithet;
  Gender gender;
  Element element;
  Line line;
  MainStat mainStat;
  Damage damage;
  int range;                ///< reach of the normal attack in points
  std::string_view folder;  ///< of its pictures, under "image/document/"

  [[nodiscard]] bool isHero() const { return id > 10000 && id < 20000; }
  [[nodiscard]] bool isEnemy() const { return id >= 20000; }
  /// Too large for an ordinary unit's body width.
  [[nodiscard]] bool isBig() const { return id >= 20500; }
};

constexpr int kDragon = 13;
constexpr int kPlayerHero = 10031;

/// The dragon, then the heroes, then the enemies, by rising id.
std::span<const Member> everyone();
std::span<const Member> heroes();
std::span<const Member> enemies();
/// Throws std::out_of_range for an id that is not in the cast.
const Member& member(int id);

}  // namespace tulvex::cast
