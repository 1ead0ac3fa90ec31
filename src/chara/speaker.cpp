/*
 * Plays a random line of an occasion, stopping the earlier channel first; an occasion without
 * lines returns before that and cuts nothing off.
 */
#include "chara/speaker.h"

namespace tulvex::chara {

void Speaker::say(Voice occasion) {
  const std::vector<std::string>& lines = voices_[occasion];
  if (lines.empty()) return;
  if (channel_ != 0) sound_.stop(channel_);
  channel_ = sound_.play(lines[random_.between(0, static_cast<int>(lines.size()) - 1)]);
}

void Speaker::sayAnything() { say(static_cast<Voice>(random_.between(0, static_cast<int>(kVoiceNames.size()) - 1))); }

}  // namespace tulvex::chara
