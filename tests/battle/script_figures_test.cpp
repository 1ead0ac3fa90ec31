/*
 * Plays each skill of each scripted character in a small fixed battle and compares everything it
 * did with one line of text. Figures sets up the caster, an ally and three foes, performs the
 * skill, and watches the field step by step until the effects and any clones are over. Then it
 * writes the changes of each unit as words in a fixed order. One test holds the expected line for
 * every skill; the other plays skills with chosen draws and foe levels and asks only whether two
 * such lines differ. Both need the skill to be the sole cause of change, so the units otherwise do
 * as little as possible.
 */
#include <cmath>
#include <map>
#include <set>

#include "battle/scripts/registry.h"
#include "tests/battle/skirmish.h"
#include "tests/support/heard_audio.h"

namespace tulvex::battle {
namespace {

using tests::HeardAudio;

using enum Skill;

/// What a skill did to everyone on the field, in the order h1 h2 e1 e2 e3, for instance
/// "h1 +31 def+12/20000 | h2 | e1 -314 stun/3000 | e2 -314 | e3 -314".
class Figures : public Skirmish {
 protected:
  // Set in the constructor, so that every fight begun by play is heard.
  Figures() { sound = &heard; }

  /// The caster h1 stands at 9000 of 10000 hit points, its ally h2 at 8000, so that heals show and h2 is the weakest.
  /// Each skill has its own powers (special 11 12 13, first skill 21 22 23, second 31 32 33), level and kind, and
  /// the three foes each take 3 from a physical blow and 5 from a magic one, so that a swapped power, kind or skill
  /// shows in the numbers. The caster is of fire, and the foes of earth (weak to it), dark and light.
  static CharaParams caster(int no) {
    CharaParams record = dummy(no);
    record.atb = kFire;
    record.hp = 9000;
    record.hpRecover = 5;
    // Enters the energy a skill gives: the en+35 of 10029 is the power 31 and this 4.
    record.energyRecover = 4;
    // Gives the caster the voice lists of its own number, which expectOwnLines compares with what
    // was heard.
    record.voiceFile = no;
    record.bigUnit = no >= 20500;  // the big enemies
    if (record.bigUnit) record.sizeWidth *= 2;
    record.skill(Attack) = {.powers = {1, 2, 3}, .lv = 40, .type = DamageType::Physical};
    // For instance, the special of 10001 takes 100 + 11 - 5 = 106 from the dark and the light foe
    // and 106 x 1.5 = 159 from the earth foe.
    record.skill(Special) = {.powers = {11, 12, 13}, .lv = 41, .type = DamageType::Magic};
    // For instance, the first skill of 10012 takes (100 + 21 - 3) x 1.5 = 177. With the special's
    // power or the magic defence the number would be another.
    record.skill(Skill1) = {.powers = {21, 22, 23}, .lv = 42, .type = DamageType::Physical};
    // The level is used as a figure too: 43 stands in the buffs of several enemies, such as the
    // atk+43 of 20009, and 43 x 0.004 = 0.172 is the animSpeed of 20016.
    record.skill(Skill2) = {.powers = {31, 32, 33}, .lv = 43, .type = DamageType::Magic};
    return record;
  }
  static CharaParams foe(int atb, Gender gender = Gender::Male) {
    CharaParams record = dummy();
    record.atb = atb;
    record.gender = gender;
    // The two defences differ, so a blow of the wrong kind is off by 2 before the element counts.
    record.def = 3;
    record.mr = 5;
    // Below the level of every skill of the caster, so the chance rolls pass by level and the
    // table does not depend on the percents.
    record.lv = 1;
    return record;
  }

  using Tweak = std::function<void(CharaParams& caster, std::vector<CharaParams>& foes)>;

  // Begins a new battle, lets the caster h1 perform the skill once and returns the report. The
  // tweak may change the caster and the foes before the fight begins; the setup can bring its own
  // draws.
  std::string play(int no, Skill skill, const Tweak& tweak = {}, FightSetup setup = {}) {
    CharaParams ally = dummy(), self = caster(no);
    // Lowest of the heroes in hit points, also as a share, so a skill that helps the weakest must
    // choose h2 and not its caster.
    ally.hp = 8000;
    ally.atb = kDark;
    // The order fixes the names: e1 is weak to fire, e2 is the dark one, and e3 is the only
    // female, for skills that look at gender.
    std::vector foes{foe(kEarth), foe(kDark), foe(kLight, Gender::Female)};
    if (tweak) tweak(self, foes);
    begin({self, ally}, foes, std::move(setup));
    // One step before anything is noted, so that what the start of a battle changes does not count
    // as the skill's doing.
    steps();
    battle().field.refreshTeamList();
    // One test plays many battles on the same fixture. The maps are keyed by unit addresses, so
    // entries of the former battle must go before the new units are noted.
    start.clear();
    seen.clear();
    lives.clear();
    audio.heard.clear();
    // Every unit is noted here, since report looks each of them up and throws for one that is
    // absent.
    for (const Unit* unit : units) start[unit] = {unit->hp, unit->energy, unit->x};
    // The skill is performed directly, without the choice of a target that would come before it,
    // so the target is set by hand.
    hero().attackTarget = &enemy(1);
    // Called when the motion is over. Clearing actionMotion is what ends the first loop below, and
    // going idle keeps the last motion from staying on.
    hero().perform(skill, [](Unit& unit) {
      unit.actionMotion = false;
      unit.changeMotion(Motion::Idle);
    });
    // The limit of 2000 steps keeps a motion that never ends from hanging the test.
    for (int i = 0; i < 2000 && hero().actionMotion; ++i) watch(1);
    // Another 2.5 seconds, for shots still in flight and states given after the motion.
    watch(150);
    // Clones are watched until their time is up.
    for (int i = 0; i < 2000 && std::ranges::any_of(hero().clonPointa, &Unit::aliveFlag); ++i) watch(1);
    return report();
  }

  // Goes one step at a time, because a state or a clone that came and went between two looks would
  // be missed in the report.
  void watch(int count) {
    for (int i = 0; i < count; ++i) {
      steps();
      // Raised before the clones are looked at, so it is at least 1 there and 0 can mean not yet
      // noted.
      ++now;
      for (const Unit* clone : hero().clonPointa) {
        // The first look at a clone creates its entry with zeros and an empty text.
        auto& [born, died, looks] = lives[clone];
        if (born == 0) born = now;
        // Noted once, at the first step on which the clone is found dead; later steps leave it
        // alone.
        if (!clone->aliveFlag && died == 0) died = now;
        // Written anew at each step of its life, so the report has the last look before its death.
        // The bracket stays open, and report closes it after adding the life.
        if (clone->aliveFlag) {
          looks = std::string(clone->clonType == ClonType::Shadow ? "shadow" : "clone") + "(hp" +
                  numberText(clone->hp) + "/" + numberText(clone->getCharaParams(Stat::maxhp)) + " atk" +
                  numberText(clone->atk) + " def" + numberText(clone->getCharaParams(Stat::def));
        }
      }
      // Everyone is looked at, allies and foes alike, so a state given to the wrong unit turns up
      // in that unit's part of the line.
      for (const Unit* unit : battle().field.everyone()) {
        for (const AbnormalState& state : unit->abn) {
          // Kept as it was first seen, at its longest time.
          auto [kept, fresh] = seen[unit].try_emplace(std::pair(state.kind, state.stat), label(*unit, state), state.time);
          // A time that has grown means the state was given again, so the newer label and time
          // replace the old. While a state merely runs down its time shrinks and the entry stays.
          if (state.time > kept->second.second) kept->second = {label(*unit, state), state.time};
        }
      }
    }
  }

  inline static const std::map<StateKind, std::string> kBurns{
      {StateKind::Fire, "fire"}, {StateKind::AroundFire, "aroundFire"}, {StateKind::HpDecrease, "hpDecrease"}};

  // Names a state by its effect, with its strength where it has one. The time is added by report,
  // from the longest that watch saw.
  static std::string label(const Unit& unit, const AbnormalState& state) {
    switch (state.kind) {
      case StateKind::Buff:
      case StateKind::Debuff:
        // A negative power brings its own sign, so only the plus has to be written.
        return std::string(nameOf(state.stat)) + (state.power >= 0 ? "+" : "") + numberText(state.power);
      case StateKind::Stop:
        // One kind of state covers three stops, told apart by their type; only stun and freeze
        // have names of their own.
        return state.stopType == StopType::Stun ? "stun" : state.stopType == StopType::Freeze ? "freeze" : "stop";
      case StateKind::Fire:
      case StateKind::AroundFire:
      case StateKind::HpDecrease:
        // With its whole share of maxhp, which it spreads over its time.
        return kBurns.at(state.kind) + numberText(std::round(state.par * state.time * 100)) + "%";
      // The kind and strength of a barrier are kept on the unit and not in the state, so they are
      // read from there.
      case StateKind::MagicAbsorption: return "barrier:" + nameOf(unit.barrierType) + numberText(unit.maxbarrier);
      default: break;
    }
    // Indexed by the number of the StateKind, so the order must follow the enum. A kind added in
    // the middle would shift all names after it. Kinds named in the switch above never get here
    // and need no entry text.
    constexpr std::array kNames{"",           "",         "",          "launch",        "",
                                "",           "",         "",          "confusion",     "skillIntercept",
                                "magicIntercept", "invincible", "physicsDisabled", "magicDisabled", "maleDisabled",
                                "femaleDisabled"};
    return kNames[static_cast<size_t>(state.kind)];
  }

  /// Each motion speaks a line of its own list: the attack's, the special's, and for the two skill motions the lists
  /// "skill2" and "skill3". A few specials end with a line of the attack, and two play a line as a sound.
  void expectOwnLines(int no, Skill skill) {
    using Voice = chara::Voice;
    // The skill motions are one off from the list names: Skill1 speaks from the list Skill2, and
    // Skill2 from Skill3.
    const std::map<Skill, Voice> own{
        {Attack, Voice::Attack}, {Special, Voice::ASkill}, {Skill1, Voice::Skill2}, {Skill2, Voice::Skill3}};
    // These two specials must be heard with both lists, not with either one.
    const std::set<std::pair<int, Skill>> alsoAttacks{{10028, Special}, {10029, Special}};
    const std::set<std::string> sounds{"sound/10001/10001_009.wav", "sound/10030/10030_001.wav"};
    const chara::VoiceLists& lists = rig.characters.voices(no);
    // Files are played by their place in the content.
    const auto isClip = [](const std::string& file, const std::string& clip) { return file.ends_with("/" + clip); };
    const auto inClips = [&](const auto& clips, const std::string& file) {
      return std::ranges::any_of(clips, [&](const std::string& clip) { return isClip(file, clip); });
    };
    const auto inList = [&](Voice list, const std::string& file) { return inClips(lists[list], file); };
    // The skill's own list is always demanded, and the attack's is added for the exceptions.
    std::vector<Voice> expected{own.at(skill)};
    if (alsoAttacks.contains({no, skill})) expected.push_back(Voice::Attack);
    // First half of the check: every expected list must be heard at least once. One line of it is
    // enough, since the line is drawn.
    for (const Voice list : expected) {
      EXPECT_TRUE(std::ranges::any_of(audio.heard, [&](const std::string& file) { return inList(list, file); }))
          << chara::kVoiceNames[static_cast<size_t>(list)] << " unheard in " << join(audio.heard, " ");
    }
    for (const std::string& file : audio.heard) {
      // Second half: nothing from another list may be heard. Sounds that are in none of the
      // character's lists, such as those of blows, pass here because they are not lines.
      const bool aLine = std::ranges::any_of(lists.clips, [&](const auto& clips) { return inClips(clips, file); });
      const bool expectedLine = std::ranges::any_of(expected, [&](Voice list) { return inList(list, file); });
      EXPECT_TRUE(!aLine || expectedLine || inClips(sounds, file)) << file;
    }
  }

  /// Steps as milliseconds, to the nearest tenth of a second, as a state may have run a step before it was seen.
  static std::string milliseconds(double steps) { return numberText(std::round(steps / 0.06 / 100) * 100); }

  // Writes one part for each unit, beginning with its name. Hit points, energy, shift, states and
  // clones follow in that order, and whatever did not change is left out, so an untouched unit is
  // its bare name.
  std::string report() {
    std::vector<std::string> parts;
    // Sorted as a copy, since the fixture finds hero() and enemy() through its own list.
    Units inOrder = units;
    // False sorts before true, so the heroes come first, and each side goes by its index.
    std::ranges::sort(inOrder, {}, [](const Unit* unit) { return std::pair(unit->type != Side::Player, unit->index); });
    for (Unit* unit : inOrder) {
      const auto& [hp, energy, x] = start.at(unit);
      std::string part = (unit->type == Side::Player ? "h" : "e") + std::to_string(unit->index);
      const auto add = [&](const std::string& word) { part += " " + word; };
      const auto signedText = [](double value) { return (value > 0 ? "+" : "") + numberText(value); };
      // Both the test and the text use the rounded difference, so no part ever says +0. Halves
      // round away from zero: 97 x 1.5 = 145.5 is written as -146.
      if (std::round(unit->hp - hp) != 0) add(signedText(std::round(unit->hp - hp)));
      // Energy is given for the heroes only; that of the foes is left out even when the blows
      // change it.
      if (unit->type == Side::Player && unit->energy != energy) add("en" + signedText(unit->energy - energy));
      // Half a point of drift is no shift. Pushes in the table are whole numbers of 25 points or
      // more.
      if (std::abs(unit->x - x) > 0.5) add("x" + signedText(std::round(unit->x - x)));
      // The map is ordered by kind and then by stat, so the words have a fixed order however the
      // skill gave the states.
      for (const auto& [key, named] : seen[unit]) {
        const auto& [name, longest] = named;
        add(name + "/" + milliseconds(longest));
      }
      for (const Unit* clone : unit->clonPointa) {
        const auto& [born, died, looks] = lives.at(clone);
        // The life is the time between the first look and the first look at the dead clone. The
        // last bracket closes the one opened in watch.
        add(looks + " life" + milliseconds(died - born) + ")");
      }
      parts.push_back(part);
    }
    return join(parts, " | ");
  }

  HeardAudio audio;
  // Refers to audio and must be declared after it, so that it is built later and destroyed sooner.
  SoundEffects heard{audio, rig.files};
  // Hit points, energy and x of each unit just before the skill.
  std::map<const Unit*, std::tuple<double, double, double>> start;
  // Steps watched so far. It runs on from battle to battle, which does no harm because only
  // differences of it are used.
  int now = 0;
  /// When each clone was first seen and last seen alive, and how it was then.
  std::map<const Unit*, std::tuple<int, int, std::string>> lives;
  // For each unit, the label and the longest time of each state. Buffs of different stats are
  // separate entries, while two of the same kind and stat share one.
  std::map<const Unit*, std::map<std::pair<StateKind, Stat>, std::pair<std::string, double>>> seen;
};

// Every skill of every character against the figures it is written with: whom it strikes and for how much, what it
// heals and gives, and the power and time of each state; and the heroes' voice lines. Random picks take the second of a
// list.
TEST_F(Figures, EverySkillDealsItsOwnFigures) {
  // One row is one skill of one character and the exact text that play must return for it.
  struct Case {
    int no;
    Skill skill;
    const char* done;
  };
  // A figure can be checked by hand from the records above. The 10012 attack shows e1 -296: 2 x
  // 100 - 3 = 197, times 1.5 for fire against earth is 295.5. Against the dark e2, 10003 shows the
  // plain 197. Times can be powers as well: the invincible/31000 of 10020 is the second skill's
  // first power in seconds. A row with bare names says that the skill changes nothing that the
  // report shows.
  const Case cases[] = {
      {13, Attack, "h1 | h2 | e1 | e2 | e3"},
      {13, Special, "h1 | h2 | e1 | e2 | e3"},
      {13, Skill1, "h1 | h2 | e1 | e2 | e3"},
      {13, Skill2, "h1 | h2 | e1 | e2 | e3"},
      {10001, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {10001, Special, "h1 | h2 | e1 -159 stun/4000 | e2 -106 stun/4000 | e3 -106 stun/4000"},
      {10001, Skill1, "h1 mr+21/20000 | h2 | e1 | e2 | e3"},
      {10001, Skill2, "h1 | h2 | e1 atk-31/10000 | e2 | e3"},
      {10002, Attack, "h1 | h2 | e1 -296 | e2 | e3"},
      {10002, Special, "h1 | h2 | e1 -309 x+75 | e2 -206 x+75 | e3 -206 x+50"},
      {10002, Skill1, "h1 eva+21/20000 | h2 | e1 | e2 | e3"},
      {10002, Skill2, "h1 | h2 | e1 -321 | e2 -213 | e3 -213"},
      {10003, Attack, "h1 | h2 | e1 | e2 -197 | e3"},
      {10003, Special, "h1 | h2 | e1 -309 | e2 -206 | e3 -206"},
      {10003, Skill1, "h1 matk+21/20000 | h2 | e1 | e2 | e3"},
      {10003, Skill2, "h1 | h2 | e1 -339 | e2 -457 | e3"},
      {10004, Attack, "h1 | h2 | e1 -296 | e2 | e3"},
      {10004, Special, "h1 | h2 | e1 -284 | e2 -188 | e3 -188"},
      {10004, Skill1, "h1 | h2 def+21/20000 mr+22/20000 | e1 | e2 | e3"},
      {10004, Skill2, "h1 | h2 | e1 | e2 | e3 hit-31/10000"},
      {10005, Attack, "h1 | h2 | e1 -296 | e2 | e3"},
      {10005, Special, "h1 | h2 | e1 -309 stun/3000 | e2 -206 stun/3000 | e3 -206 stun/3000"},
      {10005, Skill1, "h1 def+21/20000 | h2 | e1 | e2 | e3"},
      {10005, Skill2, "h1 | h2 | e1 | e2 stun/3000 | e3"},
      {10006, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {10006, Special, "h1 +36 def+12/20000 | h2 | e1 | e2 | e3"},
      {10006, Skill1, "h1 | h2 | e1 -177 x+50 stun/2000 | e2 | e3"},
      {10006, Skill2, "h1 -36 | h2 +36 | e1 | e2 | e3"},
      {10007, Attack, "h1 | h2 | e1 -296 | e2 | e3"},
      {10007, Special, "h1 | h2 | e1 -159 | e2 -106 | e3 -106"},
      {10007, Skill1, "h1 | h2 | e1 | e2 -218 stun/2000 launch/1000 | e3"},
      {10007, Skill2, "h1 | h2 | e1 | e2 | e3 def-31/10000"},
      {10008, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {10008, Special, "h1 | h2 | e1 -300 | e2 -200 | e3 -200"},
      {10008, Skill1, "h1 mr+21/20000 | h2 | e1 | e2 | e3"},
      {10008, Skill2, "h1 atk+31/10000 | h2 atk+31/10000 | e1 | e2 | e3"},
      {10009, Attack, "h1 | h2 | e1 -296 | e2 | e3"},
      {10009, Special, "h1 eva+11/10000 | h2 eva+11/10000 | e1 | e2 | e3"},
      {10009, Skill1, "h1 | h2 | e1 | e2 skillIntercept/10000 | e3"},
      {10009, Skill2, "h1 barrier:m31/10000 | h2 barrier:m31/10000 | e1 | e2 | e3"},
      {10010, Attack, "h1 | h2 | e1 -296 | e2 | e3"},
      {10010, Special, "h1 | h2 | e1 -626 matk-12/20000 mr-13/20000 | e2 | e3"},
      {10010, Skill1, "h1 | h2 | e1 | e2 | e3"},
      {10010, Skill2, "h1 | h2 | e1 magicIntercept/20000 | e2 magicIntercept/20000 | e3 magicIntercept/20000"},
      {10011, Attack, "h1 | h2 | e1 -296 | e2 | e3"},
      {10011, Special, "h1 -8025 hpDecrease90%/6000 | h2 | e1 -1274 | e2 -847 | e3 -847"},
      {10011, Skill1, "h1 magicDisabled/21000 | h2 | e1 | e2 | e3"},
      {10011, Skill2, "h1 x+160 | h2 | e1 | e2 stun/2000 | e3 stun/2000"},
      {10012, Attack, "h1 | h2 | e1 -296 | e2 | e3"},
      {10012, Special, "h1 | h2 | e1 stun/3000 | e2 stun/3000 | e3 stun/3000"},
      {10012, Skill1, "h1 | h2 | e1 -177 stun/2000 | e2 | e3"},
      {10012, Skill2, "h1 animSpeed+0.124/10000 | h2 animSpeed+0.124/10000 | e1 | e2 | e3"},
      {10013, Attack, "h1 | h2 | e1 -296 | e2 | e3"},
      {10013, Special, "h1 | h2 | e1 | e2 -234 | e3"},
      {10013, Skill1, "h1 hit+21/10000 | h2 hit+21/10000 | e1 | e2 | e3"},
      {10013, Skill2, "h1 | h2 | e1 | e2 hit-31/20000 | e3"},
      {10014, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {10014, Special, "h1 | h2 | e1 -159 freeze/3000 | e2 -106 freeze/3000 | e3"},
      {10014, Skill1, "h1 | h2 | e1 | e2 freeze/3000 | e3"},
      {10014, Skill2, "h1 atk+31/20000 def+32/20000 | h2 | e1 | e2 | e3"},
      {10015, Attack, "h1 | h2 | e1 -296 | e2 | e3"},
      {10015, Special, "h1 +42 | h2 | e1 -276 | e2 | e3"},
      {10015, Skill1, "h1 | h2 | e1 def-21/10000 | e2 | e3"},
      {10015, Skill2, "h1 | h2 | e1 confusion/20000 | e2 | e3"},
      {10016, Attack, "h1 | h2 | e1 -296 | e2 | e3"},
      {10016, Special, "h1 | h2 | e1 -159 | e2 | e3"},
      {10016, Skill1, "h1 shadow(hp5000/5000 atk50 def0 life21000) | h2 | e1 | e2 | e3"},
      {10016, Skill2, "h1 shadow(hp5000/5032 atk100 def31 life21000) | h2 | e1 | e2 | e3"},
      {10017, Attack, "h1 | h2 | e1 -296 | e2 | e3"},
      {10017, Special, "h1 | h2 | e1 | e2 | e3 -206"},
      {10017, Skill1, "h1 | h2 | e1 | e2 -218 | e3"},
      {10017, Skill2, "h1 matk+31/20000 | h2 | e1 | e2 | e3"},
      {10018, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {10018, Special, "h1 | h2 | e1 def-11/10000 | e2 def-11/10000 | e3 def-11/10000"},
      {10018, Skill1, "h1 | h2 | e1 skillIntercept/10000 | e2 | e3"},
      {10018, Skill2, "h1 | h2 | e1 | e2 | e3 confusion/20000"},
      {10019, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {10019, Special, "h1 x+120 | h2 | e1 -159 | e2 -106 | e3 -106"},
      {10019, Skill1, "h1 atkCritical+21/20000 | h2 | e1 | e2 | e3"},
      {10019, Skill2, "h1 eva+31/20000 | h2 | e1 | e2 | e3"},
      {10020, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {10020, Special, "h1 | h2 | e1 -276 | e2 -183 | e3"},
      {10020, Skill1, "h1 | h2 | e1 -177 stun/2000 | e2 -118 stun/2000 | e3 -118 stun/2000"},
      {10020, Skill2, "h1 invincible/31000 | h2 | e1 | e2 | e3"},
      {10021, Attack, "h1 | h2 | e1 -296 | e2 | e3"},
      {10021, Special, "h1 | h2 +26 | e1 -309 | e2 | e3"},
      {10021, Skill1, "h1 | h2 | e1 -327 stun/2000 | e2 | e3"},
      {10021, Skill2, "h1 | h2 | e1 magicIntercept/20000 | e2 magicIntercept/20000 | e3 magicIntercept/20000"},
      {10022, Attack, "h1 | h2 | e1 -296 | e2 | e3"},
      {10022, Special, "h1 +36 | h2 +36 | e1 | e2 | e3"},
      {10022, Skill1, "h1 | h2 +46 | e1 | e2 | e3"},
      {10022, Skill2, "h1 | h2 | e1 animSpeed-0.124/10000 | e2 animSpeed-0.124/10000 | e3 animSpeed-0.124/10000"},
      {10023, Attack, "h1 | h2 | e1 -97 | e2 | e3"},
      {10023, Special, "h1 | h2 | e1 -309 | e2 -206 | e3 -206"},
      {10023, Skill1, "h1 | h2 | e1 | e2 -132 fire10%/21000 | e3"},
      {10023, Skill2, "h1 atk+31/20000 | h2 | e1 | e2 | e3"},
      {10024, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {10024, Special, "h1 | h2 | e1 -488 | e2 -250 | e3"},
      {10024, Skill1, "h1 | h2 | e1 -327 | e2 | e3"},
      {10024, Skill2, "h1 | h2 | e1 confusion/20000 | e2 | e3"},
      {10025, Attack, "h1 | h2 | e1 -296 | e2 | e3"},
      {10025, Special, "h1 | h2 | e1 -225 stun/4000 | e2 -150 stun/4000 | e3 -150 stun/4000"},
      {10025, Skill1, "h1 | h2 | e1 -177 stun/1000 | e2 | e3"},
      {10025, Skill2, "h1 | h2 | e1 | e2 | e3 stun/3000"},
      {10026, Attack, "h1 | h2 | e1 -296 | e2 | e3"},
      {10026, Special, "h1 atk+11/20000 | h2 atk+11/20000 | e1 | e2 | e3"},
      {10026, Skill1, "h1 aroundFire21%/21000 | h2 aroundFire21%/21000 | e1 -647 | e2 -323 | e3"},
      {10026, Skill2, "h1 atk+31/10000 | h2 atk+31/10000 | e1 | e2 | e3"},
      {10027, Attack, "h1 | h2 | e1 | e2 -197 | e3"},
      {10027, Special, "h1 | h2 | e1 matk-11/10000 | e2 matk-11/10000 | e3 matk-11/10000"},
      {10027, Skill1, "h1 | h2 | e1 eva-21/10000 | e2 | e3"},
      {10027, Skill2, "h1 matk+31/10000 | h2 matk+32/10000 | e1 | e2 | e3"},
      {10028, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {10028, Special, "h1 | h2 | e1 | e2 | e3 -156"},
      {10028, Skill1, "h1 clone(hp5000/5000 atk50 def0 life21000) | h2 | e1 | e2 | e3"},
      {10028, Skill2, "h1 clone(hp5000/5000 atk50 def0 life31000) | h2 | e1 | e2 | e3"},
      {10029, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {10029, Special, "h1 | h2 | e1 -142 stun/4000 | e2 -83 stun/4000 | e3"},
      {10029, Skill1, "h1 atk+21/20000 | h2 | e1 | e2 | e3"},
      {10029, Skill2, "h1 en+35 | h2 | e1 | e2 | e3"},
      {10030, Attack, "h1 | h2 | e1 -296 | e2 | e3"},
      {10030, Special, "h1 | h2 | e1 -309 x+50 def-12/10000 | e2 -206 x+50 def-12/10000 | e3 -206 x+50 def-12/10000"},
      {10030, Skill1, "h1 | h2 | e1 | e2 stun/2000 launch/1000 | e3"},
      {10030, Skill2, "h1 | h2 atk+31/20000 matk+32/20000 animSpeed+0.132/20000 | e1 | e2 | e3"},
      {10031, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {10031, Special, "h1 | h2 | e1 -159 | e2 -106 | e3"},
      {10031, Skill1, "h1 def+21/20000 | h2 | e1 | e2 | e3"},
      {10031, Skill2, "h1 | h2 | e1 stun/2000 | e2 | e3"},
      {10032, Attack, "h1 | h2 | e1 -296 | e2 | e3"},
      {10032, Special, "h1 | h2 | e1 -309 x+100 stun/4000 | e2 | e3"},
      {10032, Skill1, "h1 | h2 | e1 -327 | e2 -218 | e3 -218"},
      {10032, Skill2, "h1 | h2 | e1 def-31/10000 mr-32/10000 | e2 def-31/10000 mr-32/10000 | e3 def-31/10000 mr-32/10000"},
      {20001, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {20001, Special, "h1 | h2 | e1 -159 | e2 | e3"},
      {20001, Skill1, "h1 | h2 | e1 -221 | e2 | e3"},
      {20001, Skill2, "h1 | h2 | e1 -221 | e2 | e3"},
      {20002, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {20002, Special, "h1 | h2 | e1 -106 | e2 | e3"},
      {20002, Skill1, "h1 | h2 | e1 -221 | e2 | e3"},
      {20002, Skill2, "h1 | h2 | e1 -221 | e2 | e3"},
      {20003, Attack, "h1 | h2 | e1 -296 | e2 | e3"},
      {20003, Special, "h1 | h2 | e1 -293 def-50/10000 stun/2000 | e2 | e3"},
      {20003, Skill1, "h1 | h2 | e1 -296 def-50/10000 stun/2000 | e2 | e3"},
      {20003, Skill2, "h1 | h2 | e1 -293 def-50/10000 stun/2000 | e2 | e3"},
      {20004, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {20004, Special, "h1 | h2 | e1 -221 | e2 | e3"},
      {20004, Skill1, "h1 | h2 | e1 -221 | e2 | e3"},
      {20004, Skill2, "h1 | h2 | e1 -221 | e2 | e3"},
      {20005, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {20005, Special, "h1 | h2 | e1 -68 x+50 | e2 -45 x+50 | e3 -45 x+50"},
      {20005, Skill1, "h1 | h2 | e1 -71 x+50 | e2 -47 x+50 | e3 -47 x+50"},
      {20005, Skill2, "h1 | h2 | e1 -68 x+50 | e2 -45 x+50 | e3 -45 x+50"},
      {20006, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {20006, Special, "h1 | h2 | e1 -293 | e2 -195 | e3 -195"},
      {20006, Skill1, "h1 | h2 | e1 -293 | e2 -195 | e3 -195"},
      {20006, Skill2, "h1 | h2 | e1 -293 | e2 -195 | e3 -195"},
      {20008, Attack, "h1 | h2 | e1 | e2 -97 | e3 -97"},
      {20008, Special, "h1 | h2 | e1 | e2 | e3"},
      {20008, Skill1, "h1 | h2 | e1 -221 | e2 -147 | e3"},
      {20008, Skill2, "h1 | h2 | e1 -221 | e2 -147 | e3"},
      {20009, Attack, "h1 | h2 | e1 -296 | e2 | e3"},
      {20009, Special, "h1 | h2 | e1 -346 | e2 | e3"},
      {20009, Skill1, "h1 | h2 | e1 -352 | e2 | e3"},
      {20009, Skill2, "h1 atk+43/20000 | h2 | e1 | e2 | e3"},
      {20010, Attack, "h1 | h2 | e1 -296 | e2 | e3"},
      {20010, Special, "h1 | h2 | e1 -443 | e2 | e3"},
      {20010, Skill1, "h1 | h2 | e1 -446 | e2 | e3"},
      {20010, Skill2, "h1 mr+43/20000 | h2 | e1 | e2 | e3"},
      {20011, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {20011, Special, "h1 | h2 | e1 -292 | e2 | e3"},
      {20011, Skill1, "h1 | h2 | e1 -292 | e2 | e3"},
      {20011, Skill2, "h1 | h2 | e1 -292 | e2 | e3"},
      {20012, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {20012, Special, "h1 | h2 | e1 | e2 | e3"},
      {20012, Skill1, "h1 | h2 | e1 | e2 | e3"},
      {20012, Skill2, "h1 | h2 | e1 | e2 | e3"},
      {20016, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {20016, Special, "h1 | h2 | e1 -218 | e2 | e3"},
      {20016, Skill1, "h1 | h2 | e1 -221 | e2 | e3"},
      {20016, Skill2, "h1 animSpeed+0.172/10000 | h2 | e1 | e2 | e3"},
      {20017, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {20017, Special, "h1 | h2 | e1 -30 | e2 | e3"},
      {20017, Skill1, "h1 | h2 | e1 -33 | e2 | e3"},
      {20017, Skill2, "h1 | h2 | e1 -30 | e2 | e3"},
      {20020, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {20020, Special, "h1 | h2 | e1 -218 stun/2000 | e2 | e3"},
      {20020, Skill1, "h1 | h2 | e1 -218 stun/2000 | e2 | e3"},
      {20020, Skill2, "h1 | h2 | e1 -218 stun/2000 | e2 | e3"},
      {20021, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {20021, Special, "h1 | h2 | e1 -584 | e2 | e3"},
      {20021, Skill1, "h1 | h2 | e1 -584 | e2 | e3"},
      {20021, Skill2, "h1 | h2 | e1 -584 | e2 | e3"},
      {20022, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {20022, Special, "h1 | h2 | e1 -221 x+25 | e2 | e3"},
      {20022, Skill1, "h1 | h2 | e1 -221 x+25 | e2 | e3"},
      {20022, Skill2, "h1 | h2 | e1 -221 x+25 | e2 | e3"},
      {20023, Attack, "h1 | h2 | e1 -296 | e2 | e3"},
      {20023, Special, "h1 | h2 | e1 -293 hit-50/10000 stun/2000 | e2 | e3"},
      {20023, Skill1, "h1 | h2 | e1 -296 hit-50/10000 stun/2000 | e2 | e3"},
      {20023, Skill2, "h1 | h2 | e1 -293 hit-50/10000 stun/2000 | e2 | e3"},
      {20024, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {20024, Special, "h1 | h2 | e1 -293 | e2 -195 | e3 -195"},
      {20024, Skill1, "h1 | h2 | e1 -296 | e2 -197 | e3 -197"},
      {20024, Skill2, "h1 | h2 | e1 -293 | e2 -195 | e3 -195"},
      {20025, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {20025, Special, "h1 | h2 | e1 -293 | e2 -195 | e3 -195"},
      {20025, Skill1, "h1 | h2 | e1 -296 | e2 -197 | e3 -197"},
      {20025, Skill2, "h1 | h2 | e1 -293 | e2 -195 | e3 -195"},
      {20026, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {20026, Special, "h1 | h2 | e1 -221 x+50 | e2 | e3"},
      {20026, Skill1, "h1 | h2 | e1 -221 x+50 | e2 | e3"},
      {20026, Skill2, "h1 | h2 | e1 -221 x+50 | e2 | e3"},
      {20027, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {20027, Special, "h1 | h2 | e1 -221 x+75 | e2 | e3"},
      {20027, Skill1, "h1 | h2 | e1 -221 x+75 | e2 | e3"},
      {20027, Skill2, "h1 | h2 | e1 -221 x+75 | e2 | e3"},
      {20028, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {20028, Special, "h1 | h2 | e1 -584 | e2 | e3"},
      {20028, Skill1, "h1 | h2 | e1 -584 | e2 | e3"},
      {20028, Skill2, "h1 | h2 | e1 -584 | e2 | e3"},
      {20029, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {20029, Special, "h1 | h2 | e1 -584 | e2 | e3"},
      {20029, Skill1, "h1 | h2 | e1 -584 | e2 | e3"},
      {20029, Skill2, "h1 | h2 | e1 -584 | e2 | e3"},
      {20030, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {20030, Special, "h1 | h2 | e1 -218 | e2 | e3"},
      {20030, Skill1, "h1 | h2 | e1 -221 | e2 | e3"},
      {20030, Skill2, "h1 | h2 | e1 -218 | e2 | e3"},
      {20034, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {20034, Special, "h1 | h2 | e1 -68 x+50 | e2 -45 x+50 | e3 -45 x+50"},
      {20034, Skill1, "h1 | h2 | e1 -71 x+50 | e2 -47 x+50 | e3 -47 x+50"},
      {20034, Skill2, "h1 | h2 | e1 -68 x+50 | e2 -45 x+50 | e3 -45 x+50"},
      {20035, Attack, "h1 | h2 | e1 -296 | e2 | e3"},
      {20035, Special, "h1 | h2 | e1 -443 | e2 | e3"},
      {20035, Skill1, "h1 | h2 | e1 -446 | e2 | e3"},
      {20035, Skill2, "h1 eva+43/20000 | h2 | e1 | e2 | e3"},
      {20036, Attack, "h1 | h2 | e1 | e2 -97 | e3 -97"},
      {20036, Special, "h1 | h2 | e1 -221 | e2 -147 | e3"},
      {20036, Skill1, "h1 | h2 | e1 -221 | e2 -147 | e3"},
      {20036, Skill2, "h1 | h2 | e1 -221 | e2 -147 | e3"},
      {20500, Attack, "h1 | h2 | e1 -71 | e2 | e3"},
      {20500, Special, "h1 | h2 | e1 -293 | e2 -195 | e3 -195"},
      {20500, Skill1, "h1 | h2 | e1 -146 x+50 stun/2000 | e2 -97 x+50 stun/2000 | e3"},
      {20500, Skill2, "h1 +15 | h2 | e1 | e2 -95 | e3"},
      {20501, Attack, "h1 | h2 | e1 -146 | e2 | e3"},
      {20501, Special, "h1 | h2 | e1 -159 | e2 -105 | e3"},
      {20501, Skill1, "h1 | h2 | e1 -176 | e2 -117 | e3"},
      {20501, Skill2, "h1 barrier:m4300/3000 | h2 | e1 | e2 | e3"},
  };
  // A set, so a row entered twice counts once and cannot make up for one that is missing.
  std::set<std::pair<int, Skill>> listed;
  for (const Case& c : cases) {
    // A failure names the character and the skill, which the compared texts do not contain.
    SCOPED_TRACE(testing::Message() << c.no << ", skill " << static_cast<int>(c.skill));
    listed.emplace(c.no, c.skill);
    // Also fills audio.heard, which the voice check on the next line reads, so the two must stay
    // in this order.
    EXPECT_EQ(play(c.no, c.skill), c.done);
    // Both bounds are exclusive. Characters outside them have their figures checked but not their
    // lines.
    if (c.no > kFirstHero && c.no < kFirstEnemy) expectOwnLines(c.no, c.skill);
  }
  // Four skills for each script, so a new character fails here until its four rows are added.
  EXPECT_EQ(listed.size(), script::allScripts().size() * 4) << "a character that this table lacks";
}

// A chance roll passes on a draw of at most its percent, or on a foe whose level is at most the skill's. Each row is
// played four times: with the percent drawn and one more, and with every draw 100 against foes of the skill's level and
// one above it. The percent is the named power of the skill, set to 25 (the others are 1), or a constant.
TEST_F(Figures, EachChanceRollsItsOwnPowerAgainstItsOwnLevel) {
  struct Case {
    int no;
    Skill skill;
    int power;  ///< the index of the percent, or 0 for a constant percent
    // Mostly the skill itself, but the first skill of 20020 goes by the level of the special.
    Skill levelOf;
    double percent = 25;
    std::optional<Skill> powerOf = {};  ///< absent: the skill itself
  };
  // The row {10025, Skill2, 3, Skill2, 25, Skill1} reads: the second skill of 10025 rolls the
  // third power of the first skill, yet compares foes with its own level. Rows with power 0 give
  // the constant that the script uses, so the draws are placed around that number.
  const Case cases[] = {
      {10001, Special, 2, Special}, {10001, Skill2, 2, Skill2},  {10002, Skill2, 2, Skill2},
      {10004, Skill2, 2, Skill2},   {10005, Special, 2, Special}, {10005, Skill2, 1, Skill2},
      {10006, Skill1, 2, Skill1},   {10007, Skill1, 2, Skill1},  {10007, Skill2, 2, Skill2},
      {10009, Skill1, 1, Skill1},   {10010, Skill2, 0, Skill2, 99}, {10011, Skill2, 1, Skill2},
      {10012, Special, 1, Special}, {10012, Skill1, 2, Skill1},  {10013, Skill2, 2, Skill2},
      {10014, Special, 2, Special}, {10014, Skill1, 1, Skill1},  {10015, Skill2, 1, Skill2},
      {10018, Special, 2, Special}, {10018, Skill1, 1, Skill1},  {10018, Skill2, 1, Skill2},
      {10020, Skill1, 2, Skill1},   {10021, Skill1, 2, Skill1},  {10021, Skill2, 1, Skill2},
      {10022, Skill2, 2, Skill2},   {10024, Skill2, 1, Skill2},  {10025, Skill1, 2, Skill1},
      {10025, Skill2, 3, Skill2, 25, Skill1}, {10027, Special, 2, Special}, {10027, Skill1, 2, Skill1},
      {10029, Special, 2, Special}, {10030, Special, 3, Special}, {10030, Skill1, 1, Skill1},
      {10031, Skill2, 1, Skill2},   {10032, Special, 2, Special}, {10032, Skill2, 3, Skill2},
      {20003, Skill1, 0, Skill1, 33}, {20020, Skill1, 0, Special, 33}, {20023, Skill1, 0, Skill1, 33},
      {20500, Skill1, 0, Skill1, 33},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.no << ", skill " << static_cast<int>(c.skill));
    // Plays the skill with one number for every draw and with all foes at one level, and returns
    // the report. The callers compare two such reports that differ in a single input, so a
    // difference can come only from the roll.
    const auto roll = [&](int draw, std::optional<int> foeLevel) {
      const Tweak tweak = [&](CharaParams& caster, std::vector<CharaParams>& foes) {
        // If the script read another power than the row says, its percent would be 1. The draws 25
        // and 26 would then both fail, the reports would be equal and the row would not pass.
        for (const Skill skill : {Attack, Special, Skill1, Skill2}) caster.skill(skill).powers = {1, 1, 1};
        // Powers are counted from 1 in the rows and from 0 in the list. For a constant percent
        // nothing is set.
        if (c.power > 0) caster.skill(c.powerOf.value_or(c.skill)).powers[c.power - 1] = c.percent;
        // With no level given the foes are at 99, above the levels 40 to 43 of the caster's
        // skills, so only the draw can make the roll pass.
        for (CharaParams& foe : foes) foe.lv = foeLevel.value_or(99);
      };
      // The same number 500 times, so it does not matter at which draw of the battle the chance is
      // rolled.
      return play(c.no, c.skill, tweak, {.randomData = join(std::vector(500, draw), ",")});
    };
    // Taken from caster(), the record that play uses, so the two cannot drift apart.
    const int level = static_cast<int>(caster(c.no).skill(c.levelOf).lv);
    // A draw of 25 still passes a percent of 25 and 26 does not. Equal reports would mean that the
    // roll is not made or that its limit lies elsewhere.
    EXPECT_NE(roll(static_cast<int>(c.percent), {}), roll(static_cast<int>(c.percent) + 1, {})) << "the percent";
    // A draw of 100 is above every percent in the rows, the highest being 99, so only the level
    // can pass. It does at the skill's own level and not one above it.
    EXPECT_NE(roll(100, level), roll(100, level + 1)) << "the level";
  }
}

}  // namespace
}  // namespace tulvex::battle
