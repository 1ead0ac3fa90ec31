/*
 * Turns written notes into looping tunes. `kPieces` holds the notes, `perform` lays down the whole
 * melody at once and then walks through the chords, and `accompany` adds one bar of backing for
 * each of them. The number of chords alone sets the length of the loop, so a melody needs eight
 * steps for every chord, or the two drift apart.
 */
#include <sstream>

#include "kit/recipe.h"

namespace tulvex::art {
namespace {

using enum Wave;

/// A loop of bars of eight steps: a melody over one chord to the bar.
struct Piece {
  const char* path;
  // The length of one step; at 0.3 a bar takes 8 * 0.3 = 2.4.
  double step;
  Wave lead;
  bool drums;
  /// Each chord is three notes, lowest first.
  const char* chords;
  const char* melody;
};

// Adjacent literals are joined as they stand, so one that continues on the next line ends in a
// space. Without it "B4" and "C3" would fuse into a single token.
constexpr Piece kPieces[] = {
    {"bgm/M0.wav", 0.3, Saw, false,
     "D3 A3 F4  Bb2 F3 D4  F3 C4 A4  C3 G3 E4  D3 A3 F4  G3 D4 Bb4  Bb2 F3 D4  A2 E3 C#4",
     "D5 . . A4 D5 . E5 F5 | F5 . . . D5 . Bb4 . | C5 . . F5 A5 . G5 F5 | G5 . . . E5 . . . | "
     "F5 . . E5 D5 . F5 A5 | Bb5 . . A5 G5 . D5 . | F5 . G5 . F5 . D5 . | E5 . . . . . - -"},
    {"bgm/M1.wav", 0.25, Triangle, false,
     "G3 D4 B4  C3 G3 E4  G3 D4 B4  D3 A3 F#4  E3 B3 G4  C3 G3 E4  D3 A3 F#4  G3 D4 B4 "
     "C3 G3 E4  D3 A3 F#4  B2 F#3 D4  E3 B3 G4  A2 E3 C4  C3 G3 E4  D3 A3 G4  D3 A3 F#4",
     "B4 . D5 . G5 . F#5 G5 | E5 . . G5 E5 . C5 . | D5 . B4 D5 G5 . B5 . | A5 . . . F#5 . D5 . | "
     "G5 . F#5 E5 B4 . E5 . | E5 . G5 . C6 . B5 A5 | A5 . F#5 . D5 E5 F#5 . | G5 . . . . . - - | "
     "E5 . . F#5 G5 . E5 . | F#5 . . G5 A5 . D5 . | D5 . F#5 . B5 . A5 . | G5 . . . E5 . . . | "
     "C5 . E5 . A5 . G5 . | G5 . E5 . C5 . E5 . | D5 . . . G5 . . . | F#5 . . . A4 . . ."},
    {"bgm/M2.wav", 0.19, Square, true,
     "A2 E3 C4  A2 E3 C4  F2 C3 A3  G2 D3 B3  A2 E3 C4  D3 A3 F4  F2 C3 A3  E2 B2 G#3",
     "A4 . C5 E5 A5 . G5 E5 | G5 A5 . E5 . D5 C5 D5 | C5 . A4 C5 F5 . E5 C5 | D5 . . B4 G4 . B4 D5 | "
     "E5 . A5 . C6 . B5 A5 | A5 . F5 . D5 E5 F5 A5 | C6 . A5 . F5 . A5 . | G#5 . E5 . B5 . . ."},
    {"bgm/M3.wav", 0.17, Saw, true, "E2 B2 G3  F2 C3 A3  E2 B2 G3  D2 A2 F#3  C3 G3 E4  A2 E3 C4  C3 G3 E4  B2 F#3 D#4",
     "E5 . E5 G5 . E5 B5 . | C6 . A5 . F5 . A5 . | G5 . E5 B4 . E5 G5 . | F#5 . . A5 F#5 . D5 . | "
     "E5 . G5 . C6 . B5 G5 | A5 . . E5 C5 . E5 A5 | G5 . A5 . B5 . C6 . | B5 . . . D#5 . F#5 ."},
    {"bgm/M4.wav", 0.2, Saw, true, "C3 G3 E4  Bb2 F3 D4  F2 C3 A3  C3 G3 E4  Ab2 Eb3 C4  Bb2 F3 D4  F2 C3 A3  G2 D3 B3",
     "G4 . C5 . E5 . G5 . | F5 . . D5 Bb4 . D5 F5 | A5 . . G5 F5 . C5 . | E5 . G5 . . . - - | "
     "Ab5 . . G5 Eb5 . C5 . | D5 . F5 . Bb5 . . . | A5 . F5 . C6 . A5 . | B5 . G5 . D5 . . ."},
    {"bgm/M5.wav", 0.34, Bell, false,
     "F3 C4 A4  A2 E3 C4  Bb2 F3 D4  C3 G3 E4  D3 A3 F4  Bb2 F3 D4  G2 D3 Bb3  C3 G3 E4",
     "A5 . . G5 F5 . C5 . | E5 . . . C5 . . . | D5 . F5 . Bb5 . A5 . | G5 . . . . . - - | "
     "F5 . A5 . D6 . C6 . | Bb5 . . A5 F5 . D5 . | G5 . . . Bb5 . A5 . | G5 . . . E5 . . ."},
    {"bgm/M6.wav", 0.32, Bell, false,
     "C3 G3 Eb4  Ab2 Eb3 C4  F2 C3 Ab3  G2 D3 B3  C3 G3 Eb4  Db3 Ab3 F4  F2 C3 Ab3  G2 D3 B3",
     "G5 . . . Eb5 . D5 C5 | Eb5 . . . . . C5 . | Ab5 . . G5 F5 . C5 . | D5 . . . B4 . . . | "
     "C5 . Eb5 . G5 . C6 . | Db6 . . . Ab5 . F5 . | C6 . . Ab5 F5 . Ab5 . | G5 . . . . . - -"},
    {"sound/SE1_Main.wav", 0.2, Triangle, true, "C3 G3 E4  F2 C3 A3  D3 A3 F4  G2 D3 B3",
     "E5 . G5 . C6 . G5 E5 | F5 . A5 . C6 . . . | A5 . F5 D5 F5 . A5 . | G5 . D5 . B4 . D5 ."},
};

// Adds one bar that starts at `at`. Each pattern fills eight steps, or one step eight times as
// long.
void accompany(Sound& sound, const Piece& piece, double at, const std::string (&chord)[3]) {
  const auto& [root, fifth, third] = chord;
  // For "D3 A3 F4" this is "A3 F4 A3". The bar leaves steps 1 and 5 empty, where the bass plays
  // the root.
  const std::string ripple = fifth + " " + third + " " + fifth;
  sound.tune("- " + ripple + " - " + ripple, {.wave = Triangle, .at = at, .length = piece.step, .volume = 0.1});
  sound.tune(fifth + "+" + third, {.at = at, .length = 8 * piece.step, .volume = 0.05, .attack = 0.3, .decay = 0.4});
  // Half a bar, played twice; the space at its end keeps the two halves apart. With drums the root
  // A2 gives "A2 A2 - A2 ", without them it is struck once and followed by dots.
  const std::string bass = piece.drums ? root + " " + root + " - " + root + " " : root + " . . . ";
  sound.tune(bass + bass, {.wave = Triangle, .at = at, .length = piece.step, .volume = 0.2, .decay = 0.8});
  if (!piece.drums) return;
  // "x" names no note; the pitch comes from `hz` and falls from 140 to 40. The beats are on steps
  // 1, 5 and 6, and the noise below answers on 3 and 7.
  sound.tune("x - - - x x - -", {.at = at, .length = piece.step, .hz = 140, .toHz = 40, .volume = 0.3, .decay = 3});
  sound.tune("- - x - - - x -",
             {.wave = Noise, .at = at, .length = piece.step, .hz = 4000, .volume = 0.16, .decay = 5});
}

Sound perform(const Piece& piece) {
  Sound sound;
  // A square lead is set quieter than the other waves, at 0.11 instead of 0.17.
  sound.tune(piece.melody, {.wave = piece.lead,
                            .length = piece.step,
                            .volume = piece.lead == Square ? 0.11 : 0.17,
                            .attack = 0.02,
                            .decay = 0.7,
                            .vibrato = 0.004});
  std::istringstream chords(piece.chords);
  double at = 0;
  // Reads three notes per bar and stops when fewer are left, so an incomplete last chord is
  // dropped. Afterwards `at` is the length of all bars: four chords at a step of 0.2 give 6.4.
  for (std::string chord[3]; chords >> chord[0] >> chord[1] >> chord[2]; at += 8 * piece.step)
    accompany(sound, piece, at, chord);
  // The echo follows the tempo, one and a half steps behind.
  return sound.echo(piece.step * 1.5, 0.22).loop(at);
}

const Recipe kMusic([](Studio& studio) {
  for (const Piece& piece : kPieces) studio.sound(piece.path, perform(piece));
});

}  // namespace
}  // namespace tulvex::art
