/*
 * Starts effects directly, and music through two channels: the present track and the one coming
 * in. A change of track fills the second channel, `step` shifts the loudness across frame by
 * frame, and `fadeFinish` stops the old track and moves the new one into its place. Playlists
 * advance through the end callback of each entry.
 */
#include "core/sound.h"

#include <algorithm>
#include <utility>

#include "core/files.h"
#include "core/text.h"

namespace tulvex {
namespace {

/// The title's music plays before anything has been downloaded.
constexpr std::string_view kShippedMusic = "bgm/M0.wav";

// An absent, empty or unreadable setting counts as full volume, and a number outside 0 to 1 is
// brought to the nearer end.
double storedVolume(const Files& files, std::string_view key) {
  return std::clamp(toNumber(files.dataLoadSys(key).value_or("")).value_or(1), 0.0, 1.0);
}

}  // namespace

bool playsAsMusic(std::string_view path) {
  return path.starts_with("bgm/") || path == kVictoryFanfareOpening || path == kVictoryFanfareLoop;
}

SoundEffects::SoundEffects(Audio& audio, const Files& files)
    : volume(storedVolume(files, "seVol")), audio_(audio), files_(files) {}

Channel SoundEffects::play(const std::string& filename, int loop) {
  const std::string path = files_.documentPath(filename);
  return path.empty() ? 0 : audio_.play(path, {.loops = loop, .volume = volume});
}

Music::Music(Audio& audio, const Files& files) : volume(storedVolume(files, "bgmVol")), audio_(audio), files_(files) {}

void Music::loadPlay(const std::string& file, int frames) {
  if (file == filename) return;
  filename = file;
  changeTo(file, {.loops = -1, .volume = 0}, frames);
}

void Music::loadPlayABLoop(std::vector<std::string> intro, std::vector<std::string> loop, int frames) {
  const std::string key = join(intro, "__") + join(loop, "__");
  if (key == filename) return;
  filename = key;
  // With two intro and three loop entries this is 2, so after the entry at index 4 `playEntry`
  // gets 5 and goes back to 2.
  loopStart_ = intro.size();
  playlist_ = std::move(intro);
  playlist_.insert(playlist_.end(), loop.begin(), loop.end());
  playEntry(0, frames);
}

void Music::playEntry(size_t index, int frames) {
  if (index >= playlist_.size()) index = loopStart_;
  if (index >= playlist_.size()) return;
  // The channel is known only once playback has started, after the callback is made, so the two
  // share this holder.
  const auto channel = std::make_shared<Channel>();
  const auto onEnd = [this, index, channel](bool ended) {
    // An entry that runs out while other music fades in must not take the place back.
    if (!ended || *channel != (next_bgm_channel ? next_bgm_channel : bgm_channel)) return;
    free();
    playEntry(index + 1, 0);
  };
  changeTo(playlist_[index], {.volume = frames > 0 ? 0 : volume, .onEnd = onEnd}, frames);
  *channel = next_bgm_channel ? next_bgm_channel : bgm_channel;
}

void Music::changeTo(const std::string& file, Playback playback, int frames) {
  // Empties `next_bgm_channel` before it is overwritten below; a track still coming in would
  // otherwise lose the only hold on its channel.
  fadeFinish();
  playback.stream = true;
  const std::string path = file == kShippedMusic ? files_.resourcePath(file) : files_.documentPath(file);
  next_bgm_channel = audio_.play(path, std::move(playback));
  // When nothing starts, the present track takes the incoming place, so the end of the fade keeps
  // it instead of stopping it.
  if (!next_bgm_channel) next_bgm_channel = std::exchange(bgm_channel, 0);
  startFade(volume, frames);
}

void Music::startFade(double target, int frames) {
  // Set before the check, because `fadeFinish` does nothing without it.
  fade_start_flag = true;
  if (frames <= 0) return fadeFinish();
  fade_time = frames;
  fade_end_volume = target;
  fade_sub_volume = volume / frames;
}

void Music::step() {
  if (!fade_start_flag) return;
  // With volume 1 over 20 frames the share is 0.05, so at a `fade_time` of 5 the old track is at
  // 0.25 and the new one at 0.75.
  const double outgoing = fade_sub_volume * fade_time;
  audio_.setVolume(bgm_channel, outgoing);
  if (fade_end_volume > 0) audio_.setVolume(next_bgm_channel, fade_end_volume - outgoing);
  if (fade_time-- <= 0) fadeFinish();
}

void Music::fadeFinish() {
  if (!std::exchange(fade_start_flag, false)) return;
  audio_.setVolume(bgm_channel, 0);
  // After a fade to silence nothing is coming in, so the muted track keeps its channel.
  if (!next_bgm_channel) return;
  audio_.setVolume(next_bgm_channel, volume);
  audio_.stop(bgm_channel);
  bgm_channel = std::exchange(next_bgm_channel, 0);
}

void Music::stop(int frames) {
  fadeFinish();
  startFade(0, frames);
  if (frames <= 0) free();
}

void Music::free() {
  audio_.stop(std::exchange(bgm_channel, 0));
  audio_.stop(std::exchange(next_bgm_channel, 0));
  filename.clear();
}

void Music::volchange(double level) { audio_.setVolume(next_bgm_channel ? next_bgm_channel : bgm_channel, level); }

}  // namespace tulvex
