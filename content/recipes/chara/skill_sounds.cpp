// The sounds that skill scripts take from the characters' own folders.
#include "kit/recipe.h"

namespace tulvex::art {
namespace {

// Noise whose pitch slides from one frequency to the other, so the order of the arguments decides
// whether it rises or falls. The swelling takes a quarter of the length: 0.35 seconds for a rush
// of 1.4.
Sound rush(double fromHz, double toHz, double length) {
  return Sound().add(
      {.wave = Wave::Noise, .length = length, .hz = fromHz, .toHz = toHz, .volume = 0.45, .attack = length / 4});
}

// Two layers: noise that falls to 90 Hz whatever its start, and a deep thump of half the length.
// With (5000, 1.0) the noise lasts one second and the thump half a second. A higher hz makes the
// hit sharper and leaves the thump alone.
Sound blast(double hz, double length) {
  return Sound()
      .add({.wave = Wave::Noise, .length = length, .hz = hz, .toHz = 90, .volume = 0.35, .decay = 2})
      .add({.length = length / 2, .hz = 110, .toHz = 38, .volume = 0.45});
}

// step becomes the length of the notes, so a larger one slows the tune: 0.1 instead of 0.06 makes
// it take two thirds longer.
Sound chime(std::string_view notes, double step = 0.06) {
  return Sound().tune(notes, {.wave = Wave::Bell, .length = step, .volume = 0.3}).echo(0.07, 0.3);
}

// A sustained tone, unlike the noise of rush and blast. The wave sets its character, and the
// slight vibrato keeps it from sounding flat.
Sound drone(Wave wave, double fromHz, double toHz, double length) {
  return Sound().add({.wave = wave,
                      .length = length,
                      .hz = fromHz,
                      .toHz = toHz,
                      .volume = 0.3,
                      .attack = 0.05,
                      .decay = 0.7,
                      .vibrato = 0.06});
}

const Recipe kSkillSounds([](Studio& studio) {
  // Shared layers that several entries add to their own sound. crack is a very short, bright snap;
  // growl is long and dark, with the same 1.2 seconds as the drone of 13/roar.
  const Tone crack{.wave = Wave::Noise, .length = 0.07, .hz = 8000, .volume = 0.4, .decay = 3};
  const Tone growl{
      .wave = Wave::Noise, .length = 1.2, .hz = 700, .toHz = 200, .volume = 0.3, .attack = 0.15, .decay = 0.8};
  // Each name is the path below sound/ without its ending: "13/roar" is written to
  // sound/13/roar.wav. Names must be unique, since two equal ones would go to the same file. The
  // whole table is built before the loop writes the first sound.
  const std::pair<const char*, Sound> sounds[] = {
      {"13/roar", drone(Wave::Saw, 130, 62, 1.2).add(growl)},
      {"13/shoot", rush(200, 2600, 1.4).add(growl)},
      {"10003/attack", blast(6000, 0.3).add(crack)},
      {"10003/skill1", blast(5000, 1.0).add(crack)},
      {"10004/skill1", chime("E7 B6 G6 E6 B5 G5 E5 . .")},
      {"10006/skill2", blast(1400, 0.35)},
      {"10007/skill2", rush(500, 4200, 0.6)},
      {"10009/skill1", chime("D5 A5 D6 F6 A6 . .", 0.09)},
      {"10010/skill2", chime("C5+E5 G5+C6 . .", 0.08)},
      {"10011/askill", drone(Wave::Square, 330, 990, 0.8)},
      {"10011/skill2", drone(Wave::Triangle, 240, 720, 0.25)},
      {"10014/skill1_1", chime("A6 E7 A7 . .")},
      {"10014/skill1_2", chime("B7 F7 C7 G6 .", 0.04).add(crack)},
      {"10014/skill2_2", chime("F7 B7 .", 0.05).add(crack)},
      {"10015/attack", drone(Wave::Saw, 190, 230, 0.35)},
      {"10015/skill2", drone(Wave::Triangle, 520, 150, 0.18).add(crack)},
      {"10016/skill1", drone(Wave::Saw, 160, 55, 0.6)},
      {"10017/damage_magic", blast(3600, 0.22)},
      {"10017/skill1", rush(1800, 260, 0.9)},
      {"10017/skill2", blast(2400, 0.45)},
      {"10018/skill1", chime("C5+G5 E5+C6 G5+E6 C6+G6 . .", 0.1)},
      {"10020/attack", rush(1500, 7000, 0.12).add(crack)},
      {"10020/skill2", rush(3000, 300, 0.45)},
      {"10022/skill3", chime("G6 E6 C6 G5 . .", 0.1)},
      {"10023/skill1", rush(400, 5000, 0.8)},
      {"10029/skill1", blast(3000, 0.5).add(crack)},
      {"10031/skill1", rush(6000, 700, 0.4)},
      {"10031/skill3", rush(900, 2600, 0.3).tune("C5 G5 E5 B5", {.length = 0.05, .volume = 0.2})},
  };
  for (const auto& [name, sound] : sounds) studio.sound(std::string("sound/") + name + ".wav", sound);
});

}  // namespace
}  // namespace tulvex::art
