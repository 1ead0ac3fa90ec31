#pragma once

#include <string>
#include <vector>

#include "platform/audio.h"

namespace tulvex::tests {

/// Keeps the path of every file that is played, and plays nothing.
struct HeardAudio : Audio {
  std::vector<std::string> heard;
  Channel play(const std::string& file, Playback) override {
    heard.push_back(file);
    return static_cast<Channel>(heard.size());
  }
  void stop(Channel) override {}
  void fadeOut(Channel, double) override {}
  void setVolume(Channel, double) override {}
  double volume(Channel) const override { return 1; }
  bool isPlaying(Channel) const override { return false; }
  void update(double) override {}
};

}  // namespace tulvex::tests
