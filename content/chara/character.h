#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cast/cast.h"
#include "chara/puppet.h"

namespace tulvex::figures {

/// A way of moving: a wind-up, a strike and a recovery.
enum class Style {
  Slash,
  Thrust,
  Smash,
  Sweep,
  Punch,
  Kick,
  Dash,
  Throw,
  Shoot,
  Loose,
  Lob,
  Cast,
  Raise,
  Pray,
  Dance,
  Brace,
  Roar
};

/// The frame of one step of a skill script. The body strikes on those made with `hit`.
struct Cue {
  Cue(int at, bool striking = false) : frame(at), strike(striking) {}

  int frame;
  bool strike;
};
inline Cue hit(int frame) { return {frame, true}; }

/// Where a track stands at a key of its own. What it leaves out carries on from the key before; between two keys the
/// track goes in a straight line.
struct Waypoint {
  int frame;
  std::optional<Point> at = {};
  std::optional<double> period = {};
  std::optional<double> turn = {};
  std::optional<double> scale = {};
  std::optional<int> picture = {};  ///< the still that it shows from here on
};

/// One sprite of an effect. Places are those of its foot, in half points from the figure's feet.
struct Track {
  std::string stem;
  int from;
  int to = 0;  ///< the frame that removes it; 0 leaves it to the end
  Point at{0, 14};
  std::optional<Point> toward;
  double scale = 1;  ///< negative mirrors
  double turn = 0;
  double period = 40;
  /// Shows stills in place of a flip-book: the pictures from the first number to the second, in even steps.
  std::optional<std::pair<int, int>> stills;
  /// Keys between its first and its last frame, or on its last; `toward` is where it ends unless one of them says.
  std::vector<Waypoint> via = {};
  int id = 0;  ///< 0 for its place in the list
  /// Carries the hit box that an editor once stored with it; nothing reads it.
  bool hit = false;
  /// Its first key leaves its place out, so that it comes out of the figure's feet toward its second.
  bool unplacedAtFirst = false;
  /// Every key after the one that removes it says so again.
  bool removedToTheEnd = false;
};

/// The effect timeline beside an action.
struct Show {
  int end = 1;
  int keys = 0;   ///< how many key frames it has; 0 for as many as its tracks need
  int idMax = 0;  ///< 0 for one above its tracks
  std::vector<Track> tracks;
  bool listed = true;  ///< false for one that is stored but never started
  std::vector<int> frames = {};  ///< keys that none of its tracks needs
};

struct Action {
  Style style = Style::Slash;
  int length = 0;  ///< 0 where an enemy repeats its first skill
  std::vector<Cue> cues;
  Show show;
};

/// A picture switch or, with a period, a flip-book at a key of the idle or the victory motion.
struct KeyPicture {
  std::string part;
  int frame;
  int first;
  int last = 0;
  int period = 0;
  bool stops = false;  ///< also stops a flip-book, with a period of 0
};

/// A part that shows one of the character's sprites. An arrow lies on the bow; anything else stands on the base.
struct Prop {
  std::string stem;
  std::optional<Point> at;
  bool inFront = false;
};

struct Victory {
  bool loop = false;
  std::vector<int> keys{1, 4, 8, 12, 15, 19, 22, 26, 29, 44};
  std::vector<KeyPicture> pictures;
  /// The key list as stored, where it lags behind the keys; empty for all of them.
  std::vector<int> keylist;
};

/// A second weapon, and a second hand where `hand` is set, that show only in the special, where the first ones hide.
struct Spare {
  Weapon weapon;
  bool hand = false;
};

/// How its rig is cut where that differs from the puppet's own tree. The drawing order stays the puppet's, but for
/// `drawnBehind`; the parts are hung anew until the counts hold.
struct RigShape {
  size_t onBase = 0;  ///< 0 keeps the puppet's tree
  size_t depth = 0;
  size_t behindParent = 0;  ///< parts listed before their parent, and so drawn behind it
  /// Piece label to the label of the piece that it must hang on, "" for the base.
  std::map<std::string, std::string> hangs;
  /// Piece label to the layer number that it must have.
  std::map<std::string, size_t> layers;
  /// Piece label to the label of the piece that it is drawn just behind.
  std::map<std::string, std::string> drawnBehind;
  /// Pieces drawn in front of all others, in this order.
  std::vector<std::string> drawnLast;
  /// Piece label to the turn of its pictures in the rig; they are painted turned back.
  std::map<std::string, double> turned;
  /// The pieces folded into their parents, where not those that the ranks give.
  std::vector<std::string> folds;
  /// Its editor kept fractions of a unit in joints and offsets; other rigs hold whole numbers only.
  bool fractions = false;
};

/// How the idle motion's first and last keys are written, and what it hides.
struct IdleShape {
  enum class Start { Whole, Partial, Bare } start = Start::Whole;
  enum class End { Moved, Repeated, Empty } end = End::Moved;
  /// How far into its breath the figure is at key 1, as a share of the cycle.
  double phase = 0;
  /// Where the figure settles rather than breathes: how far it sinks at each key between the first and the last. It
  /// then stays upright, and only its limbs, hair and cloth stir.
  std::map<int, double> sink;
  /// A bare first key's picture records, under names that the rig lacks.
  std::vector<std::string> strayPictures;
  /// Parts that mirror through a negative x scale as the figure flaps.
  std::vector<std::string> mirrored;
  /// Parts placed away from their rest through the idle, by how far.
  std::map<std::string, Point> shifted;
};

/// The recipe of one character, from which its data files, pictures and voice are made.
struct Character {
  int id;
  Look look;
  size_t parts;
  /// Piece label to part name, where the name is not just the part's number and the label. "{:02}" stands for the
  /// number.
  std::map<std::string, std::string> names;
  std::optional<Prop> prop;
  std::optional<Spare> spare;
  /// Where a glow shines on its weapon, from the hand with the weapon held upright. It is a part of its own, named as
  /// an effect, and goes out as the figure falls.
  std::optional<Point> glow;
  RigShape rig;
  std::vector<int> idleKeys{1, 10, 20, 30, 40};
  IdleShape idle;
  std::vector<KeyPicture> idlePictures;
  /// The sprites in its folder. "stem:n" overrides the number of a sprite's last picture.
  std::string stems;
  /// The sprites that stand for its three skills.
  std::string icons;
  /// Clip numbers of the special, the two skills and the attack, parted by "/". Empty for a silent character.
  std::string lines;
  Action attack, skill1, skill2, special;
  Victory victory;
  /// The effect timeline stored under "idle", which nothing starts; empty for all but one, that an editor left a
  /// removal in.
  Show idleEffect;
  /// The motions for which its effect module holds no timeline at all.
  std::string lacksTimelines;
  /// The occasions that its voice list has no key for.
  std::string lacksVoices;

  [[nodiscard]] const cast::Member& member() const { return cast::member(id); }
  [[nodiscard]] std::string folder() const { return "image/document/" + std::string(member().folder) + "/"; }
  /// Its look's puppet with the prop added.
  [[nodiscard]] Puppet puppet() const;
  [[nodiscard]] int lastPicture(const std::string& stem) const;
  /// The names of `stems`, without overrides.
  [[nodiscard]] std::vector<std::string> stemNames() const;
  /// The four actions under their motions' names.
  [[nodiscard]] std::vector<std::pair<std::string, const Action*>> actions() const;
};

/// The label of the piece that a character's `glow` makes.
constexpr std::string_view kGlowLabel = "effect";

/// In the order of the cast.
const std::vector<Character>& characters();
const Character& character(int id);

std::vector<std::string> wordsOf(const std::string& text, char separator = ' ');

// The recipes, as they are written.
std::vector<Character> firstHeroes();
std::vector<Character> laterHeroes();
std::vector<Character> monsters();

/// The glow in which most skills begin.
inline Track charge(int from, int to = 0) { return {"charge", from, to}; }
/// One that swells as it goes out.
inline Track swellingCharge(int from, int to, int id = 0) {
  Track track = charge(from, to);
  track.via = {{.frame = to, .scale = 1.25}};
  track.id = id;
  return track;
}

}  // namespace tulvex::figures
