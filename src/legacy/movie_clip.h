#pragma once

#include <map>

#include "ui/clip.h"

namespace tulvex::legacy {

/// A frame animation that plays by itself, a picture each frame, and can be labelled and dragged.
class MovieClip : public Clip {
 public:
  struct Range {
    int startFrame = 0, endFrame = 0;  ///< Out of range means the first or the last in the direction of play.
    int loop = 0;                      ///< Passes; 0 is without end.
    bool remove = false;               ///< After the last pass.
  };
  struct Drag {
    bool drag = true;
    bool limitX = false, limitY = false;  ///< Locks that axis.
    bool transpose = false;
    std::optional<Box> bounds;
    Action onPress, onDrag, onRelease;
  };

  MovieClip(Group& parent, const std::vector<std::string>& paths);

  /// Without a range these resume with the last one.
  void play(std::optional<Range> range = {}) { run(1, range); }
  void reverse(std::optional<Range> range = {}) { run(-1, range); }
  void stop() { playback_.cancel(); }
  void nextFrame() { stopAtFrame(wrapped(current_ + 1)); }
  void previousFrame() { stopAtFrame(wrapped(current_ - 1)); }
  int currentFrame() const { return current_; }

  void stopAtFrame(int number);
  void playAtFrame(int number);
  /// A label that nobody set changes nothing.
  void stopAtFrame(const std::string& label);
  void playAtFrame(const std::string& label);
  void setLabels(std::map<std::string, int> labels) { labels_ = std::move(labels); }
  void setDrag(Drag drag) { drag_ = std::move(drag); }

 private:
  void run(int direction, std::optional<Range> range);
  void advance();
  void show(int number);
  int wrapped(int number) const;
  bool dragged(const Touch& touch);

  int current_ = 1, direction_ = 1, passes_ = 0;
  Range range_;
  Job playback_;
  std::map<std::string, int> labels_;
  Drag drag_{.drag = false};
  Point grabbedAt_;
};

}  // namespace tulvex::legacy
