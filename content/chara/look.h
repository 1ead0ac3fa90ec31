#pragma once

#include <optional>

#include "chara/pen.h"
#include "chara/pose.h"

namespace tulvex::figures {

/// The skeleton that a figure is built on.
enum class Plan { Humanoid, Floater, Golem, Moth, Tank, Slime, Ghost, Dragon };
enum class Species { Human, Elf, Vampire, Goblin, Orc, Skeleton, Wolf, Lizard };
enum class Bangs { Bald, Spiky, Straight, Swept, Parted };
enum class Hairdo { Shaved, Short, Wild, Bob, Long, Wavy, Ponytail, Twintails, Braid, Buns };
enum class Mark { Plain, Beard, Moustache, Mask, Eyepatch, Glasses, Scar, Freckles };
enum class Outfit { Tunic, Coat, Robe, Dress, Apron, Armour, Bare, Dancer, Bones };
enum class Headgear {
  NoHat,
  WizardHat,
  BrimHat,
  StrawHat,
  TopHat,
  ChefHat,
  FeatherCap,
  PointedCap,
  Mitre,
  Hood,
  Veil,
  WingedHelm,
  HornedHelm,
  Bandana,
  Headband,
  Goggles,
  Tiara,
  Crown,
  Frill,
  NurseCap,
  Ribbon,
  Flower,
  Halo,
  CatEars,
  Antennae,
  Horns
};
enum class Weapon {
  Fists,
  Claws,
  Sword,
  Greatsword,
  Katana,
  Rapier,
  Dagger,
  Axe,
  Club,
  Pan,
  Whip,
  Shovel,
  Spear,
  OrbStaff,
  StarStaff,
  RingStaff,
  CrossStaff,
  Scythe,
  Net,
  Broom,
  Umbrella,
  PaperWand,
  Microphone,
  Fan,
  Cards,
  Pistol,
  WateringCan,
  Book,
  Crystal,
  Crossbar,
  Bow
};
/// A second figure in the same rig.
enum class Companion { Alone, Centipede, Shadow, Marionette };

/// Everything that tells one figure from another.
struct Look {
  Plan plan = Plan::Humanoid;
  Species species = Species::Human;
  Rgb skin = 0xffe0c4;
  Bangs bangs = Bangs::Bald;
  Hairdo hairdo = Hairdo::Shaved;
  Rgb hair = 0x6b4430;
  Rgb eyes = 0x3a78d8;
  Mark mark = Mark::Plain;
  Headgear headgear = Headgear::NoHat;
  Outfit outfit = Outfit::Tunic;
  Rgb cloth = 0x4a74c8;
  Rgb trim = kGold;
  Rgb lower = 0x3c3852;
  Rgb cape = 0;  ///< 0 for none
  Weapon weapon = Weapon::Fists;
  bool shield = false;
  /// Holds its weapon in the far hand, whose arm then leads.
  bool farGrip = false;
  /// Holds its weapon arm so at rest, on an elbow that never bends: the forearm goes with the upper arm and the hand
  /// turns at the wrist.
  std::optional<Limb> guard;
  Companion companion = Companion::Alone;
  double size = 1;
  /// These two come from the cast table.
  bool feminine = false;
  Rgb magic = kWhite;
};

}  // namespace tulvex::figures
