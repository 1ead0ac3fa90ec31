#pragma once

#include <functional>
#include <map>
#include <memory>

#include "battle/layers.h"
#include "battle/lineup.h"

namespace tulvex {
class Music;
class SoundEffects;
namespace chara {
class Library;
}
}  // namespace tulvex

namespace tulvex::battle {

/// The values of `rules` that a fight acts on. 1 to 4 give every enemy an immunity.
inline constexpr int kRulesHealerHint = 97, kRulesStoryDefeat = 99, kRulesDragon = 100;

/// All that the course of a fight depends on, besides the player's taps.
struct FightSetup {
  Lineup lineup;
  uint64_t seed = 1;
  std::string randomData;  ///< The draws of the fight to replay.
  int timeLimit = 90;      ///< Seconds for each wave.
  int rules = 0;
  bool autoFlag = false;
  bool autoLock = false;         ///< Taps on the faces fire nothing.
  bool pvpFlag = false;          ///< The enemies' specials hold the field too.
  bool tintEnemyHeroes = false;  ///< Heroes among the enemies are drawn purple.
  bool iconPlayer = true;        ///< False when the defender watches: its side has the faces, and its win is victory.
  bool uiVisible = true;         ///< False keeps uiGroup and pauseButtonGroup hidden.
};

/// What a fight uses of the app. The functions may be left empty.
struct FightServices {
  SoundEffects& sound;
  Music& bgm;
  chara::Library& characters;
  /// The name of the first skill that a motion id has in the masters, for the cut-in.
  std::function<std::string(int motionFile)> specialName;
  /// Each adds a thumbnail to the parent; the fight places and scales it.
  std::function<Ref<Node>(Parent, const CharaParams&)> heroThumbnail;
  std::function<Ref<Node>(Parent, int item)> itemThumbnail;
};

/// What a fight tells its scene. Any may be left empty; none may destroy the fight.
struct FightEvents {
  /// A wave is being set up and bgGroup has been emptied: draw its background and its label.
  std::function<void(int wave)> onWaveSetup;
  /// Its units stand in formation. Tweens tagged kBattleTag that are started here count from the start of the fight.
  std::function<void(int wave)> onWaveFormed;
  /// 250 ms later: the fight is on.
  Action onWaveStart;
  /// At each wave's set-up and then every second.
  std::function<void(int timeLeft)> onTime;
  /// Show or hide the arrow whose tap calls `Fight::nextWave`.
  std::function<void(bool shown)> onNextMove;
  /// A wave is won and left, or the last one is won. The fight waits until `proceed` is called, now or after a story.
  std::function<void(int wave, Action proceed)> onWaveEnd;
  /// A ready hero's face was tapped, before the special is tried: a hint that asks for this can resume the fight.
  Action onFaceTap;
  /// The poses are over and the field stands still: report, and show the result. Exactly one of the three comes.
  Action onVictory, onDefeat;
  /// In place of onDefeat under kRulesDragon, when the dragon has had its scene.
  Action onDragonEnd;
  /// After each step that was fought; compare `Fight::digest` here to check a replay.
  Action onStep;
};

/// The state of a fight, in the order in which it can pass through them.
enum class Mode {
  SetUp,  ///< A wave is being formed, or a story is told at its end.
  Fighting,
  Paused,
  Leaving,  ///< The heroes walk on to the next wave.
  Won,
  Posing,
  Lost,
  Mourning,  ///< The wait before the defeat screen.
  Waiting,   ///< The fade between two waves, or the dragon's scene.
  Over,
};

/// What the reports and result screens need to know.
struct Tally {
  std::map<int, int> killCount;  ///< By masterNo.
  std::map<int, int> itemCount;  ///< By item number.
  int64_t battleGold = 0;
  int clearGrade = 3;  ///< One less for each hero lost; it can fall below 0.
  /// Damage dealt in the last wave, by dataIndex.
  struct {
    std::map<std::string, double> player, enemy;
  } damageStats;
};

/// Hit points and energy in percent, rounded up.
struct Condition {
  int hp = 0, energy = 0;
};

struct Battle;

/// One battle, from the first wave to the moment its result screen is due. It makes no request and knows no screen.
///
/// The scene makes the Layers, checks the lineup with `canFight`, constructs the fight, calls `start` and then `play`
/// once a frame. The fight draws the units, gauges, numbers, faces, souls, cut-ins, chests, the counts beside the
/// chest and gold icons, the fade between waves and the time-up picture, and it fades the music at the end. The scene
/// draws the background and the controls and starts the music. Destroying the fight removes what it drew.
class Fight {
 public:
  /// Whether there are heroes, waves and enemies in each. A character that the client lacks fights as a plain figure.
  static bool canFight(const Lineup& lineup);

  Fight(FightSetup setup, const Layers& layers, FightServices services, FightEvents events = {});
  ~Fight();

  /// Sets up the first wave.
  void start();
  /// Runs the steps that the time since the last frame owes.
  void play();
  /// For when the app comes back from the background: the time away is not owed.
  void restartTiming();

  /// False, and nothing happens, unless the fight is on and no special holds the field.
  bool pause();
  void resume();
  void setAuto(bool on);
  /// Leaves a wave that has been won.
  void nextWave();
  /// Stops the fight for good, without an outcome.
  void halt();

  // For hints and the demo. Each acts on the first living hero with that number, if there is one.
  void fillEnergy(int heroNo);
  bool fireSpecial(int heroNo);
  /// The centre of the hero's face on the screen.
  [[nodiscard]] std::optional<Point> facePosition(int heroNo) const;
  /// The number of the first hero in the team list.
  [[nodiscard]] std::optional<int> firstHero() const;
  /// Runs the action after that much battle time, specials included. Forgotten when the next wave is set up.
  void afterSteps(double ms, Action action);

  [[nodiscard]] Mode mode() const;
  [[nodiscard]] int wave() const;
  [[nodiscard]] int maxwave() const;
  [[nodiscard]] int timeLeft() const;
  [[nodiscard]] bool autoFlag() const;
  /// With the souls applied; `replayUnits` of it is what an arena fight uploads.
  [[nodiscard]] const Lineup& lineup() const;
  [[nodiscard]] const Tally& tally() const;
  /// Of the living unit made from that record; 0 and 0 when there is none.
  [[nodiscard]] Condition condition(Side side, std::string_view dataIndex) const;
  /// The draws so far, joined by ",": the `randomData` of this fight's replay.
  [[nodiscard]] std::string randomLog() const;
  /// A hash of the state of the field. A replay has the same one as its fight after every step.
  [[nodiscard]] uint64_t digest() const;

  /// The workings, for tests.
  Battle& battle() { return *battle_; }

 private:
  std::unique_ptr<Battle> battle_;
};

}  // namespace tulvex::battle
