// The heroes speak a wordless babble: a few vowels, sung on a tune that suits the occasion.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "chara/data_set.h"
#include "kit/random.h"

namespace tulvex::figures {
namespace {

using art::Sound;
using art::Wave;

/// How the lines of an occasion are delivered.
struct Delivery {
  const char* occasion;
  int syllables;
  double pitch;      ///< of the first syllable, as a share of the speaker's own
  double lastGlide;  ///< where the last syllable's pitch goes
  double lastLength;
};

// The order matters: makeVoice matches the groups of line numbers to these entries by index.
constexpr Delivery kDeliveries[] = {{"decide", 3, 1.0, 1.2, 0.14},  {"a.skill", 3, 1.15, 1.3, 0.28},
                                    {"skill2", 2, 1.1, 1.15, 0.16}, {"skill3", 2, 1.2, 0.9, 0.18},
                                    {"attack", 1, 1.3, 0.8, 0.16},  {"die", 2, 1.3, 0.55, 0.36}};
/// The two resonances that make each of the five vowels.
constexpr std::array<std::array<double, 2>, 5> kVowels{
    {{800, 1250}, {320, 2300}, {360, 1300}, {500, 1950}, {500, 850}}};

// What stays the same in all lines of one speaker; Delivery holds what changes with the occasion.
struct Throat {
  double hz;
  double brightness;  ///< shifts the resonances
  double syllable;    ///< seconds
};

// Seeded with the name, so a character's lines share one voice. Pitch is drawn before syllable
// length, and another draw put between them would change the tempo of each speaker.
Throat throatOf(const Character& character) {
  art::Random random(character.member().name);
  const bool aged = character.look.mark == Mark::Beard;
  const double hz = character.look.feminine ? random.between(270, 400)
                    : aged                  ? random.between(95, 115)
                                            : random.between(130, 200);
  // A larger body speaks lower: 300 Hz at size 1.5 becomes 200 Hz.
  return {hz / character.look.size, character.look.feminine ? 1.18 : 1, random.between(0.075, 0.115)};
}

// Builds a vowel by adding harmonics of the pitch and making those near the vowel's two resonances
// louder. tone serves as the pattern for each of them. Its hz must be above zero, or the loop
// would never reach kHighest. At 200 Hz it considers 15 harmonics.
void addVowel(Sound& sound, const Throat& throat, size_t vowel, art::Tone tone) {
  constexpr double kHighest = 3200, kBandwidth = 170;
  const double hz = tone.hz, toHz = tone.toHz;
  for (int harmonic = 1; harmonic * hz < kHighest; ++harmonic) {
    // The fundamental gets a share of its own, so the pitch stays audible even when both
    // resonances lie far above it.
    double gain = harmonic == 1 ? 0.7 : 0;
    for (const double resonance : kVowels[vowel]) {
      // Adds 1 at the resonance and half of that 170 Hz away. For the first vowel at brightness 1,
      // the fourth harmonic of 200 Hz hits 800 exactly and gains 1 + 0.12; its volume is 0.2 *
      // 1.12 / 2 = 0.11.
      gain += 1 / (1 + std::pow((harmonic * hz - resonance * throat.brightness) / kBandwidth, 2));
    }
    tone.hz = harmonic * hz;
    // Scaled like hz, so the harmonics stay exact multiples while the pitch glides.
    tone.toHz = harmonic * toHz;
    tone.volume = 0.2 * gain / std::sqrt(harmonic);
    if (tone.volume > 0.008) sound.add(tone);
  }
}

// Seeded with the stem, so two lines of one occasion differ in pitch and vowels though they share
// the delivery.
Sound line(const Throat& throat, const Delivery& delivery, const std::string& stem) {
  art::Random random(stem);
  Sound sound;
  for (int syllable = 0; syllable < delivery.syllables; ++syllable) {
    const bool last = syllable + 1 == delivery.syllables;
    const double at = syllable * throat.syllable, hz = throat.hz * delivery.pitch * random.between(0.92, 1.18);
    // A short puff of noise stands for the consonant. The vowel starts 0.015 seconds later,
    // halfway through it, and lasts until the next vowel starts, so the babble has no gaps.
    sound.add({.wave = Wave::Noise, .at = at, .length = 0.03, .hz = random.between(1500, 6000), .volume = 0.06});
    addVowel(sound, throat, random.below(kVowels.size()),
             {.at = at + 0.015,
              .length = last ? delivery.lastLength : throat.syllable,
              .hz = hz,
              .toHz = hz * (last ? delivery.lastGlide : 1.04),
              .attack = 0.015,
              .decay = 0.5,
              .vibrato = 0.015});
  }
  return sound;
}

void makeVoice(art::Studio& studio, const Character& character) {
  const auto numbers = wordsOf(character.lines.empty() ? "" : "1 2 3/" + character.lines + "/7", '/');
  nlohmann::json lists;
  std::set<std::string> recorded;
  const std::vector<std::string> lacking = wordsOf(character.lacksVoices);
  for (size_t i = 0; i < std::size(kDeliveries); ++i) {
    // A lacking occasion has no key at all in the voice file, unlike one with an empty list.
    if (std::ranges::find(lacking, kDeliveries[i].occasion) != lacking.end()) continue;
    nlohmann::json& list = lists[kDeliveries[i].occasion] = nlohmann::json::array();
    for (const std::string& number : wordsOf(numbers.empty() ? "" : numbers[i])) {
      // Pads to three digits, so 7 becomes 007, but a number already written with a leading zero
      // is kept as it is: 01 stays 01.
      const std::string stem = fmt::format("{}_{:0>{}}", character.id, number, number.starts_with('0') ? 1 : 3);
      list.push_back(stem);
      // A line used by two occasions is listed under both but made once, with the delivery of the
      // earlier one.
      if (!recorded.insert(stem).second) continue;
      studio.sound(fmt::format("sound/{}/{}.wav", character.id, stem), line(throatOf(character), kDeliveries[i], stem));
    }
  }
  studio.file(dataFile(character, "voicefile"), nlohmann::json{{"file", lists}}.dump());
}

const art::Recipe kVoices([](art::Studio& studio) {
  art::inParallel(static_cast<int>(characters().size()), [&](int index) { makeVoice(studio, characters()[index]); });
});

}  // namespace
}  // namespace tulvex::figures
