#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tulvex::art {

enum class Wave { Sine, Triangle, Square, Saw, Bell, Noise };

/// One note or burst. Times are in seconds.
struct Tone {
  Wave wave = Wave::Sine;
  double at = 0;
  double length = 0.2;
  /// For noise, the frequency above which it is muffled.
  double hz = 440;
  /// The pitch slides to this; 0 holds it.
  double toHz = 0;
  double volume = 0.4;
  double attack = 0.005;
  /// How steeply it dies away: 0 holds to the end, 1 fades evenly, 3 is a pluck.
  double decay = 1.5;
  /// The depth of the wobble, as a share of the pitch.
  double vibrato = 0;
};

/// The frequency of a note such as "A4", "C#5" or "Bb3".
double pitch(std::string_view note);

/// A mono sound at 22,050 Hz that grows as tones are mixed in.
class Sound {
 public:
  Sound& add(const Tone& tone);
  /// Plays `notes` in the manner of `voice`, from `voice.at`, a step every `voice.length` seconds. Steps are parted by
  /// spaces: a note, a chord ("C4+E4"), "." to hold the last, "-" to rest, or "x" for the voice's own pitch (drums).
  /// A "|" is only for the reader.
  Sound& tune(std::string_view notes, const Tone& voice);
  Sound& echo(double delay, double strength);
  /// Cuts to `seconds` and mixes the overhang into the start, so that it repeats without a seam.
  Sound& loop(double seconds);

  /// The bytes of a WAV file.
  std::string wav() const;

 private:
  std::vector<float> samples_;
};

}  // namespace tulvex::art
