/*
 * Builds the short sounds of the interface and of battle from written notes and gliding tones,
 * without any recordings. Four helpers shape the recurring kinds and return a `Sound`, which a
 * caller either stores as it is or layers further with `add`, `tune` and `echo`. In a tune each
 * token between spaces takes one step, and a plus sign joins several notes into one step. The
 * recipe at the end runs both lists on the same studio.
 */
#include "kit/recipe.h"

namespace tulvex::art {
namespace {

using enum Wave;

// The length grows with the number of tokens: "C6 E6 G6 ." with a step of 0.06 spans 4 * 0.06 =
// 0.24 before the echo.
Sound chime(std::string_view notes, double step) {
  return Sound().tune(notes, {.wave = Bell, .length = step, .volume = 0.3, .decay = 1.2}).echo(0.09, 0.3);
}

// Both voices start together and share one step, so `lead` and `chords` need the same number of
// tokens to stay aligned. The win sound has ten in each, and its second chord falls on the
// seventh, together with the last G5.
Sound fanfare(std::string_view lead, std::string_view chords, double step) {
  return Sound()
      .tune(lead, {.wave = Saw, .length = step, .volume = 0.24, .attack = 0.015, .decay = 0.5})
      .tune(chords, {.wave = Triangle, .length = step, .volume = 0.14, .decay = 0.8})
      .echo(0.14, 0.25);
}

// A tone that drops to a quarter of its pitch under a burst of noise that starts twelve times
// higher. For 320 the tone falls from 320 to 80 and the noise from 3840 to 320.
Sound impact(double hz, double length) {
  return Sound()
      .add({.length = length, .hz = hz, .toHz = hz / 4, .volume = 0.5, .decay = 2})
      .add({.wave = Noise, .length = length, .hz = hz * 12, .toHz = hz, .volume = 0.35, .decay = 3});
}

// Glides up or down, depending on which of `from` and `to` is larger. The attack is a fifth of the
// length, 0.07 for 0.35, so that short sweeps keep the same shape as long ones.
Sound sweep(Wave wave, double from, double to, double length) {
  return Sound().add({.wave = wave,
                      .length = length,
                      .hz = from,
                      .toHz = to,
                      .volume = 0.3,
                      .attack = length / 5,
                      .decay = 1,
                      .vibrato = 0.03});
}

void interfaceSounds(Studio& studio) {
  studio.sound("sound/click.wav", Sound().tune("A5 E6", {.wave = Triangle, .length = 0.04, .volume = 0.45}));
  studio.sound("sound/cancel.wav", Sound().tune("E5 B4", {.wave = Triangle, .length = 0.05, .volume = 0.45}));
  studio.sound("sound/touch.wav", Sound().add({.length = 0.1, .hz = 500, .toHz = 1200}));
  studio.sound("sound/ok.wav", chime("C6 E6 G6 .", 0.06));
  studio.sound("sound/sell.wav", chime("B5 E6 - B5 E6 . .", 0.05));
  studio.sound("sound/win.wav", fanfare("G4 C5 E5 G5 . E5 G5 . . .", "C4+E4 . . . . . C4+G4 . . .", 0.1));
  // The bell enters at 0.04, while the impact of 0.12 is still sounding.
  studio.sound("sound/chest_tap.wav", impact(320, 0.12).add({.wave = Bell, .at = 0.04, .hz = 1568, .volume = 0.2}));
  // Two empty steps of 0.06 hold the first bell note back until 0.12, inside the impact of 0.2.
  studio.sound("sound/chest_open.wav",
               impact(180, 0.2)
                   .tune("- - G5 B5 D6 G6 B6 . . .", {.wave = Bell, .length = 0.06, .volume = 0.25})
                   .echo(0.1, 0.35));
  studio.sound("sound/newhero.wav",
               fanfare("D5 . A4 D5 F#5 . D5 F#5 A5 . . G5 A5 . B5 . D6 . . . . . . .",
                       "D3+A3 . . . D4+F#4 . . . F3+C4 . . . G3+D4 . . . D3+A3+F#4 . . . . . . .", 0.12));
  studio.sound("sound/SE2.wav", fanfare("E5 . D5 . C5 . B4 . A4 . . . . . . .",
                                        "A3+C4 . . . F3+A3 . E3+G#3 . A2+E3+C4 . . . . . . .", 0.18));
  studio.sound("sound/SE3.wav",
               fanfare("C5 E5 G5 C6 . G5 C6 . . . . .", "C4+G4 . . F4+A4 . . C4+E4+G4 . . . . .", 0.11));
  studio.sound("sound/SE4.wav", fanfare("E5 G#5 B5 E6 . D6 . E6 F#6 G#6 . . . . . .",
                                        "E4+B4 . . C4+G4 . D4+A4 . . . E4+G#4+B4 . . . . . .", 0.11));
  // The looping "sound/SE1_Main.wav" is made by the music recipe, not here.
  studio.sound("sound/SE1_intro.wav", fanfare("G4 . C5 E5 G5 . . E5 F5 . A5 . G5 . . .",
                                              "C3+G3 . . . C4+E4 . . . F3+C4 . . . G3+D4 . . .", 0.12));
}

void battleSounds(Studio& studio) {
  studio.sound("sound/common/slash.wav",
               Sound().add({.wave = Noise, .length = 0.18, .hz = 7000, .toHz = 900, .volume = 0.5, .attack = 0.03}));
  // The noise rises while a shorter, lower tone falls against it.
  studio.sound("sound/common/arrow.wav",
               sweep(Noise, 1500, 6000, 0.14).add({.wave = Triangle, .length = 0.1, .hz = 620, .toHz = 260}));
  studio.sound("sound/common/blow.wav", impact(170, 0.18));
  studio.sound("sound/common/shoot.wav", impact(520, 0.14));
  studio.sound("sound/common/cannon.wav", impact(110, 0.6));
  studio.sound("sound/common/break.wav",
               impact(420, 0.35).tune("B6 F6 A#6 E6", {.wave = Bell, .length = 0.04, .volume = 0.2}));
  studio.sound("sound/common/damage_magic.wav",
               impact(260, 0.25).add({.wave = Square, .hz = 1100, .toHz = 220, .volume = 0.15}));
  studio.sound("sound/common/spell.wav", sweep(Sine, 400, 1500, 0.35).echo(0.07, 0.45));
  // Three empty steps of 0.08 put the bells at 0.24, in the second half of the sweep.
  studio.sound("sound/common/askill.wav",
               sweep(Noise, 400, 7000, 0.4).tune("- - - A5+E6 . . .", {.wave = Bell, .length = 0.08, .volume = 0.25}));
  // Differs from the next sound only in its pitches: this one climbs two octaves, the other falls.
  studio.sound("sound/common/buff_up.wav", sweep(Triangle, 330, 1320, 0.35).echo(0.08, 0.3));
  studio.sound("sound/common/buff_down.wav", sweep(Triangle, 880, 200, 0.35).echo(0.08, 0.3));
  studio.sound("sound/common/heal.wav", chime("F5 A5 C6 F6 A6 . .", 0.07));
  studio.sound("sound/common/enmax.wav", chime("D6 A6 D7 . .", 0.06));
  // The noise is as long as the sweep, so both layers end together.
  studio.sound("sound/common/draso.wav", sweep(Saw, 70, 190, 0.9)
                                             .add({.wave = Noise, .length = 0.9, .hz = 900, .toHz = 300, .attack = 0.2})
                                             .echo(0.12, 0.3));
}

const Recipe kEffects([](Studio& studio) {
  interfaceSounds(studio);
  battleSounds(studio);
});

}  // namespace
}  // namespace tulvex::art
