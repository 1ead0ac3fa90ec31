/*
 * Maps the stem of a picture row to the form that paints it, its last picture, its frame and its
 * colour. Entries leave the height or the colour at 0 where a default applies, and spriteOf fills
 * these in on a copy, so that one constant table serves characters of any element. Since 0 is
 * taken as "not given", pure black cannot be asked for as a colour.
 */
#include <map>
#include <stdexcept>

#include "chara/sprites.h"

namespace tulvex::figures {
namespace {

using enum Form;

// An entry that names one of these colours keeps it for whoever uses the sprite; an entry without
// a colour follows the character's element.
constexpr Rgb kFire = 0xff7a2e, kWater = 0x46b4ff, kIce = 0xa8e8ff, kRock = 0xb08858;
constexpr Rgb kHoly = 0xffe868, kDark = 0xb068ff, kLife = 0x7cf08c, kRose = 0xff7ab8, kBlood = 0xe02848;
constexpr Rgb kBlade = 0xcfe4ff;

// The dye defaults to white and not to 0, because spriteOf would replace 0 with the element's
// colour and the glyph would then be tinted. The height is left at 0, to become the same as the
// width. The glyph is kept as a bare pointer, so pass a string literal, which lives as long as the
// program.
constexpr Sprite emoji(const char* glyph, int last, int size, Rgb dye = kWhite) {
  return {Emoji, last, size, 0, dye, glyph};
}

// Values follow the order of Sprite's fields: form, last picture, width, height, colour, emoji,
// turn. A colour therefore needs a height before it, if only 0: "chargeB" has nine pictures, 0 to
// 8, each 96 by 96 and rose. Stems must be unique, since the map keeps just one of two equal keys
// and gives no warning. The table is built while the program starts, so a global initialiser in
// another file must not rely on it.
const std::map<std::string, Sprite> kSprites{
    // Auras.
    {"charge", {Charge, 8, 96}},
    {"chargeB", {Charge, 8, 96, 0, kRose}},
    {"ice_charge", {Charge, 9, 96, 0, kIce}},
    {"contraction", {Charge, 4, 120}},
    {"suckbloodA", {Charge, 7, 64, 0, kBlood}},
    {"heal", {Heal, 9, 88, 112, kLife}},
    {"regain", {Heal, 14, 72, 92}},
    {"shield", {Shield, 8, 72, 88}},
    {"ref", {Shield, 10, 80, 100}},
    {"refB", {Shield, 10, 80, 100, kBlood}},
    {"encourage", {Rise, 7, 80, 112, kFire}},
    {"physicalup", {Rise, 7, 80, 112, kFire}},
    {"down", {Fall, 7, 80, 112, kDark}},
    {"circle", {Circle, 9, 84}},
    {"counterspell", {Circle, 11, 56}},
    {"magicsealed", {Circle, 7, 84, 0, kRose}},
    {"emit", {Light, 0, 120}},
    {"emitB", {Light, 0, 120, 0, kBlood}},
    {"light", {Light, 14, 64}},
    {"kira", {Sparkle, 3, 88, 0, kHoly}},
    {"kirakira", {Sparkle, 5, 88}},
    {"14_effect", {Sparkle, 4, 60}},
    {"orchestra", {Sparkle, 9, 128, 0, kRose}},
    {"powder", {Cloud, 22, 44}},
    {"mist", {Cloud, 10, 88, 0, kIce}},
    {"breath", {Cloud, 5, 80}},
    {"poison", {Cloud, 2, 64, 0, kDark}},
    {"pheromone", {Cloud, 16, 64, 0, kRose}},
    {"shadowA", {Cloud, 11, 88}},
    // Cuts and blows.
    {"slash", {Arc, 7, 112}},
    {"fslash", {Arc, 9, 96}},
    {"d_slash", {Arc, 6, 88, 0, kBlade}},
    {"E.slash", {Arc, 0, 104, 0, kBlade}},
    {"fireslash", {Arc, 11, 72}},
    {"waterslash", {Arc, 7, 132}},
    {"darkslash", {Arc, 2, 132}},
    {"ds_round", {Arc, 5, 96}},
    {"afimage", {Arc, 3, 120}},
    {"firekick", {Arc, 4, 96}},
    {"sword", {Arc, 5, 96, 0, kBlade}},
    {"attack", {Sparkle, 2, 72}},
    {"hit", {Burst, 5, 64}},
    {"E.thrust", {Crescent, 0, 72, 0, kBlade}},
    {"windshear", {Crescent, 6, 56}},
    {"windshearB", {Crescent, 0, 96, 0, kBlood}},
    {"shockwave", {Crescent, 9, 64}},
    {"highspeed", {Crescent, 3, 104}},
    {"tackleA", {Crescent, 2, 88}},
    {"tackleB", {Crescent, 2, 132}},
    {"tackleC", {Burst, 4, 88}},
    {"sonic", {Echo, 4, 28}},
    {"afterimage", {Crescent, 2, 88, 0, kRose}},
    {"afterimageB", {Crescent, 2, 88}},
    {"poisonecho", {Crescent, 3, 72, 0, kDark}},
    {"firing", {Burst, 8, 80, 0, kFire}},
    {"darkfiring", {Burst, 14, 64}},
    {"suckbloodC", {Burst, 7, 56, 0, kBlood}},
    // What flies.
    {"waterbullet", {Orb, 4, 72, 44}},
    {"waterspell", {Orb, 7, 36, 22}},
    {"darkspell", {Orb, 7, 32, 20}},
    {"darklight", {Orb, 7, 80, 50}},
    {"fireball", {Orb, 4, 72, 40}},
    {"meteo", {Orb, 5, 128, 80, kFire}},
    {"blfire", {Orb, 7, 40, 24, kWater}},
    {"suckblood", {Orb, 1, 40, 24, kBlood}},
    {"firebird", {Bird, 11, 64}},
    {"waterarrow", {Dart, 1, 48, 18}},
    {"waterspear", {Dart, 4, 112, 40}},
    {"msword", {Dart, 3, 96, 36}},
    {"13_arrow", {Dart, 8, 64, 22}},
    {"11_arrow", {Arrow, 1, 20, 56}},
    {"09_arrow", {Arrow, 0, 14, 40}},
    {"beam", {Beam, 1, 112, 36}},
    // The dragon turns it by 172 degrees, down onto the field.
    {"firebeam", {Beam, 14, 128, 48, kFire, "", -140}},
    {"watergun", {Beam, 3, 112, 28}},
    {"suckbloodB", {Beam, 7, 48, 0, kBlood}},
    // Weather and ground.
    {"firewall", {Flames, 9, 88, 104}},
    {"firecrawl", {Flames, 9, 64}},
    {"darkcrawl", {Flames, 9, 72, 64}},
    {"firestart", {Flames, 10, 88}},
    {"cfire", {Flames, 7, 64, 0, kWater}},
    {"firefirefire", {Flames, 14, 104, 88, kFire}},
    {"pillarofflame", {Column, 14, 64, 160}},
    {"pump", {Column, 2, 36, 148}},
    {"holylight", {Column, 5, 64, 160}},
    {"sunlight", {Column, 5, 64, 160}},
    {"lightning", {Bolt, 13, 56, 112}},
    {"thunder", {Bolt, 15, 56, 136}},
    {"tornade", {Tornado, 2, 72, 88}},
    {"updraft", {Tornado, 3, 88, 112}},
    {"99_effect", {Tornado, 3, 60, 52}},
    {"tsunami", {Surf, 0, 240, 200}},
    {"rain", {Rain, 3, 128}},
    {"shower", {Rain, 4, 88, 0, kWater}},
    {"raindust", {Sparkle, 5, 120}},
    {"quake", {Spikes, 7, 96, 64, kRock}},
    {"quakeB", {Spikes, 11, 112, 88, kRock}},
    {"earthquake", {Spikes, 7, 112, 72, kRock}},
    {"rockrock", {Spikes, 11, 96, 72, 0x80605c}},
    {"ice", {Spikes, 2, 88, 0, kIce}},
    {"Frozen.H_a.skill", {Spikes, 15, 128, 104, kIce}},
    {"rockA", {Boulder, 0, 48, 64, kRock}},
    {"rockB", {Boulder, 0, 48, 64, 0x94744c}},
    {"rockC", {Boulder, 0, 84, 60, kRock}},
    {"soilshield", {Boulder, 0, 30, 72, 0xd0a868}},
    {"soil", {Boulder, 5, 36, 30, 0x94744c}},
    // Things.
    {"card", emoji("🃏", 1, 24)},
    {"bigcard", emoji("🃏", 1, 132)},
    {"note", emoji("🎼", 0, 40, kHoly)},
    {"noteA", emoji("🎵", 2, 72, kRose)},
    {"noteB", emoji("🎶", 2, 72, kIce)},
    {"14_coin", emoji("🪙", 1, 24)},
    {"plant", emoji("🌱", 1, 48)},
    {"plantB", emoji("🌻", 1, 72)},
    {"seed", emoji("🌰", 0, 40)},
    {"seedB", emoji("🍉", 2, 48)},
    {"ivy", emoji("🌿", 3, 56)},
    {"beetle", emoji("🐞", 0, 40)},
    {"heart", emoji("💖", 2, 56)},
    {"rose", emoji("🌹", 2, 56)},
    {"skull", emoji("💀", 2, 56)},
    {"puppet", emoji("🎭", 1, 56)},
    {"trap", emoji("⚙️", 1, 56)},
    {"dynamight", emoji("🧨", 1, 48)},
    {"rocketpunch", emoji("🤜", 1, 64, 0xa89480)},
    {"ball", emoji("💣", 0, 44)},
};

}  // namespace

Sprite spriteOf(const std::string& stem, Rgb element) {
  // The match is exact, including case and any suffix: "rockA" is found, "rocka" and "rock" are
  // not.
  const auto found = kSprites.find(stem);
  // An unknown stem throws instead of yielding a blank sprite, so a misspelt name shows up at its
  // first use.
  if (found == kSprites.end()) throw std::out_of_range("no sprite " + stem);
  // A copy, because the defaults below depend on the caller's element and the table must stay as
  // it is for the next one.
  Sprite sprite = found->second;
  // "light" gives only 64 and becomes 64 by 64, while "regain" keeps its 72 by 92. drawSprite
  // scales by this height, so it has to be set before drawing.
  if (sprite.height == 0) sprite.height = sprite.width;
  // Only 0 is replaced: "heal" stays green for a character of any element, "regain" takes the
  // element's colour, and undyed emoji stay white.
  if (sprite.color == 0) sprite.color = element;
  return sprite;
}

}  // namespace tulvex::figures
