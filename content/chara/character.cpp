/*
 * Turns the written recipes into one sorted, completed list of characters and builds a character's
 * puppet from its look, spare weapon, glow and prop. The list is made on the first call of
 * characters() and shared from then on, so character() can hand out references into it. Later
 * pieces in a puppet's list are drawn in front of earlier ones, which is why the additions care
 * where they are inserted.
 */
#include "chara/character.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "chara/sprites.h"

namespace tulvex::figures {
namespace {

// Indexed by the cast's element number less one, so the order must follow that enumeration.
constexpr Rgb kElementColors[] = {0xff7a2e, 0x46b4ff, 0x58e0a0, 0xe0a848, 0xffe868, 0xb068ff};

void complete(Character& character) {
  character.look.feminine = character.member().gender == cast::Gender::Female;
  character.look.magic = kElementColors[static_cast<int>(character.member().element) - 1];
  // A skill of length 0 takes over the first skill's style, length and cues. The assignment
  // replaces the whole action, so its show becomes an empty default.
  for (Action* action : {&character.skill2, &character.special}) {
    if (action->length == 0) *action = {character.skill1.style, character.skill1.length, character.skill1.cues};
  }
}

std::vector<Character> gatherCharacters() {
  std::vector<Character> all = firstHeroes();
  for (const auto& group : {laterHeroes(), monsters()}) all.insert(all.end(), group.begin(), group.end());
  std::ranges::sort(all, {}, &Character::id);
  std::ranges::for_each(all, complete);
  return all;
}

void addSpare(Puppet& built, const Look& look, const Spare& spare) {
  Look other = look;
  other.weapon = spare.weapon;
  // A whole second puppet is built with the spare weapon, only to take its hand and weapon pieces.
  const Puppet second = buildPuppet(other);
  if (spare.hand) {
    built.pieces.push_back(second.pieces[second.indexOf("Rhand")]);
    built.pieces.back().label = "sparehand";
  }
  built.pieces.push_back(second.pieces[second.indexOf("weapon")]);
  built.pieces.back().label = "spareweapon";
  if (spare.hand) built.pieces.back().parent = "sparehand";
}

/// Drawn just in front of the weapon, and carried by it.
void addGlow(Puppet& built, const Look& look, Point at) {
  const size_t weapon = built.indexOf("weapon");
  const Point joint = built.pieces[weapon].joint;
  Piece piece{.label = std::string(kGlowLabel), .parent = "weapon", .joint = joint};
  piece.draw = [=](Pen& pen, int) {
    pen.glow(joint.x + at.x, joint.y + at.y, 20, look.magic, 0.75);
    pen.twinkle(joint.x + at.x, joint.y + at.y, 9);
  };
  built.pieces.insert(built.pieces.begin() + static_cast<std::ptrdiff_t>(weapon) + 1, piece);
}

}  // namespace

Puppet Character::puppet() const {
  Puppet built = buildPuppet(look);
  if (spare) addSpare(built, look, *spare);
  if (glow) addGlow(built, look, *glow);
  if (!prop) return built;
  const Sprite sprite = spriteOf(prop->stem, look.magic);
  // A prop without a place of its own is nocked: it takes the weapon's joint and hangs on the
  // weapon.
  const bool nocked = !prop->at;
  const Point joint = nocked ? built.pieces[built.indexOf("weapon")].joint : *prop->at;
  const double turn = nocked && sprite.form == Form::Dart ? -90 : 0;
  Piece piece{.label = prop->stem, .parent = nocked ? "weapon" : "", .joint = joint, .spriteTurn = turn};
  piece.draw = [=](Pen& pen, int picture) {
    pen.at({joint.x, joint.y, turn, kUnitsPerPixel}, [&] { drawSprite(pen, sprite, picture); });
  };
  // Inserted right after the weapon, a nocked prop comes between it and a glow added before.
  // Another prop goes in front of everything or, at index 0, behind it.
  const size_t place = nocked ? built.indexOf("weapon") + 1 : prop->inFront ? built.pieces.size() : 0;
  built.pieces.insert(built.pieces.begin() + static_cast<std::ptrdiff_t>(place), piece);
  return built;
}

int Character::lastPicture(const std::string& stem) const {
  for (const std::string& word : wordsOf(stems)) {
    // The colon is part of the match, so that "orb" does not pick up "orbit:5"; "orb:12" gives 12.
    if (word.starts_with(stem + ":")) return std::stoi(word.substr(stem.size() + 1));
  }
  return spriteOf(stem, look.magic).last;
}

std::vector<std::string> Character::stemNames() const {
  std::vector<std::string> words = wordsOf(stems);
  for (std::string& word : words) word = word.substr(0, word.find(':'));
  return words;
}

std::vector<std::pair<std::string, const Action*>> Character::actions() const {
  return {{"attack", &attack}, {"skill1", &skill1}, {"skill2", &skill2}, {"a.skill", &special}};
}

const std::vector<Character>& characters() {
  static const std::vector<Character> all = gatherCharacters();
  return all;
}

const Character& character(int id) {
  const auto found = std::ranges::find(characters(), id, &Character::id);
  if (found == characters().end()) throw std::out_of_range("no recipe for character " + std::to_string(id));
  return *found;
}

std::vector<std::string> wordsOf(const std::string& text, char separator) {
  std::vector<std::string> words;
  std::istringstream stream(text);
  // Empty text gives no words, but two separators in a row give an empty word between them.
  for (std::string word; std::getline(stream, word, separator);) words.push_back(word);
  return words;
}

}  // namespace tulvex::figures
