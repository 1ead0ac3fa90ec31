/*
 * Synthesises sounds as mono floating-point samples and packs them into a WAV file. Samples are
 * made in add alone; tune turns a line of notes into calls to it. echo and loop rework the whole
 * buffer as it stands, so they affect only what was mixed in before them, and an echo meant to
 * carry over the seam has to come before loop. Sums may exceed 1 in the buffer, since wav does the
 * limiting.
 */
#include "kit/sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <stdexcept>

#include "kit/path.h"
#include "kit/random.h"

namespace tulvex::art {
namespace {

constexpr int kRate = 22050;

// Rounds to the nearest sample. Seconds must not be negative, as the cast would turn them into a
// huge count.
std::size_t samplesIn(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

/// Square and saw are built from a few harmonics, which is softer than the ideal shapes and does not alias.
double oscillate(Wave wave, double cycles) {
  const auto harmonic = [&](double n) { return std::sin(2 * kPi * cycles * n); };
  switch (wave) {
    // The shift of 0.75 makes the triangle start like a sine: 0 at 0 cycles, 1 at 0.25 and -1 at
    // 0.75.
    case Wave::Triangle: return 4 * std::abs(cycles + 0.75 - std::floor(cycles + 0.75) - 0.5) - 1;
    case Wave::Square: return harmonic(1) + harmonic(3) / 3 + harmonic(5) / 6;
    case Wave::Saw: return 0.7 * (harmonic(1) + harmonic(2) / 2 + harmonic(3) / 3 + harmonic(4) / 5);
    // The partial at 4.2 is not a whole multiple, which gives the metallic ring. It also means
    // that cycles must keep growing and not be wrapped to 0..1, or this term would jump.
    case Wave::Bell: return 0.7 * harmonic(1) + 0.25 * harmonic(2) + 0.12 * harmonic(4.2);
    default: return harmonic(1);
  }
}

double envelope(const Tone& tone, double time) {
  constexpr double kRelease = 0.02;
  // Ramps at both ends prevent clicks. The floor under attack avoids a division by zero.
  const double edge = std::min({1.0, time / std::max(tone.attack, 1e-4), (tone.length - time) / kRelease});
  // The time must not pass tone.length, or the base turns negative. add keeps to this, as its last
  // sample lies at least half a sample before the end.
  return edge * std::pow(1 - time / tone.length, tone.decay);
}

void appendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i & 255);
}

}  // namespace

double pitch(std::string_view note) {
  // The place in the string is the number of semitones above C, with blanks for the sharps, so A
  // is 9.
  const auto letter = note.size() < 2 ? note.npos : std::string_view("C D EF G A B").find(note.front());
  if (letter == note.npos) throw std::runtime_error("not a note: " + std::string(note));
  const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
  // The octave is the last character, a single digit. C#5 gives 0 + 1 - 9 + 12 = 4 semitones above
  // A4, about 554 Hz.
  const int fromA4 = static_cast<int>(letter) + accidental - 9 + 12 * (note.back() - '4');
  return 440 * std::pow(2, fromA4 / 12.0);
}

Sound& Sound::add(const Tone& tone) {
  const std::size_t start = samplesIn(tone.at), count = samplesIn(tone.length);
  samples_.resize(std::max(samples_.size(), start + count));
  // A constant factor for each sample, so the slide covers equal musical intervals in equal times
  // and arrives at toHz after count samples.
  const double slide = tone.toHz > 0 ? std::pow(tone.toHz / tone.hz, 1.0 / count) : 1;
  // Seeding with the start makes noise repeatable, yet different for bursts that start at
  // different samples.
  Random random(start);
  double hz = tone.hz, cycles = 0, noise = 0;
  for (std::size_t i = 0; i < count; ++i, hz *= slide) {
    const double time = static_cast<double>(i) / kRate;
    double value;
    if (tone.wave == Wave::Noise) {
      // A one-pole low-pass filter with its cutoff at hz. Dividing by the root of follow restores
      // the loudness that a low cutoff takes away.
      const double follow = 1 - std::exp(-2 * kPi * hz / kRate);
      noise += (random.between(-1, 1) - noise) * follow;
      value = noise / std::sqrt(follow);
    } else {
      // The phase is summed step by step, so slides and the 6 Hz vibrato bend the pitch without a
      // jump in the wave.
      cycles += hz / kRate * (tone.vibrato > 0 ? 1 + tone.vibrato * std::sin(2 * kPi * 6 * time) : 1);
      value = oscillate(tone.wave, cycles);
    }
    samples_[start + i] += static_cast<float>(value * tone.volume * envelope(tone, time));
  }
  return *this;
}

Sound& Sound::tune(std::string_view notes, const Tone& voice) {
  std::vector<std::string> steps;
  std::istringstream words{std::string(notes)};
  for (std::string word; words >> word;) {
    if (word != "|") steps.push_back(word);
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i] == "." || steps[i] == "-") continue;
    Tone tone = voice;
    tone.at += voice.length * i;
    // With steps of 0.25 s, "C4 . . E4" holds C4 for 0.75 s.
    for (std::size_t held = i + 1; held < steps.size() && steps[held] == "."; ++held) tone.length += voice.length;
    std::istringstream chord(steps[i]);
    for (std::string note; std::getline(chord, note, '+');) {
      if (note != "x") tone.hz = pitch(note);
      add(tone);
    }
  }
  return *this;
}

Sound& Sound::echo(double delay, double strength) {
  const std::size_t gap = samplesIn(delay);
  samples_.resize(samples_.size() + 3 * gap);
  // Going upwards reads samples that already hold echoes, so a strength of 0.5 repeats at 0.5,
  // 0.25 and 0.125. The three added gaps leave room for these.
  for (std::size_t i = gap; i < samples_.size(); ++i) samples_[i] += static_cast<float>(samples_[i - gap] * strength);
  return *this;
}

// An overhang longer than the loop wraps around several times, and a shorter sound is padded with
// silence. The length must round to at least one sample if there is an overhang.
Sound& Sound::loop(double seconds) {
  const std::size_t count = samplesIn(seconds);
  for (std::size_t i = count; i < samples_.size(); ++i) samples_[i % count] += samples_[i];
  samples_.resize(count);
  return *this;
}

std::string Sound::wav() const {
  const auto size = static_cast<std::uint32_t>(samples_.size() * 2);
  std::string bytes = "RIFF";
  // The RIFF size leaves out the first 8 bytes: 36 bytes of the remaining header plus the data.
  appendLittleEndian(bytes, 36 + size, 4);
  bytes += "WAVEfmt ";
  appendLittleEndian(bytes, 16, 4);
  appendLittleEndian(bytes, 1, 2);  // PCM
  appendLittleEndian(bytes, 1, 2);  // channels
  appendLittleEndian(bytes, kRate, 4);
  appendLittleEndian(bytes, kRate * 2, 4);
  appendLittleEndian(bytes, 2, 2);   // bytes a sample
  appendLittleEndian(bytes, 16, 2);  // bits a sample
  bytes += "data";
  appendLittleEndian(bytes, size, 4);
  for (const float sample : samples_) {
    // tanh bends loud sums smoothly into range instead of letting them wrap: a sample of 2 becomes
    // 28921. Negative values keep their two's complement in the low 16 bits.
    appendLittleEndian(bytes, static_cast<std::uint32_t>(std::lround(std::tanh(sample) * 30000)), 2);
  }
  return bytes;
}

}  // namespace tulvex::art
