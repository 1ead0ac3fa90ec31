#pragma once

#include <map>

#include "platform/drawables.h"

namespace tulvex::legacy {

/// Sprite sheets by file name, each cut into equal frames with named sequences.
class SpriteInfo {
 public:
  struct Sequence {
    int first = 1, count = 1;  ///< Among the frames of the set.
    double time = 0;           ///< Of one pass, in milliseconds.
    int loops = 0;             ///< 0 is without end.
  };

  /// Shows one sequence of a sheet.
  class Sprite : public Group {
   public:
    Sprite(Group& parent, std::vector<std::shared_ptr<const Picture>> frames, const Sequence& sequence);

    /// By the event's phase: "next", "loop" or "end". After "end" none is called again.
    std::map<std::string, Action> handlers;
    Ref<Image> image;

    void play();
    void pause() { playback_.cancel(); }

   private:
    void advance();
    void spListener(const std::string& phase);

    std::vector<std::shared_ptr<const Picture>> frames_;
    Sequence sequence_;
    size_t shown_ = 0;
    Job playback_;
  };

  /// Loads a sheet, once for each file, and keeps `count` of its frames from `first` on.
  void newSpriteSet(Stage& stage, const std::string& file, int frameWidth, int frameHeight, int first, int count);
  /// Null when the file has not been loaded.
  Ref<Sprite> newSprite(Parent parent, const std::string& file, const std::string& name, const Sequence& sequence);
  /// The sheet's place in the list, from 1; 0 when it is not there.
  int seekSeet(const std::string& file) const;
  void release(const std::string& file);
  void allDelete() { seet_lib.clear(); }

 private:
  struct Sheet {
    std::string file;
    std::vector<std::shared_ptr<const Picture>> frames;
    std::map<std::string, Sequence> sequences;
  };

  std::vector<Sheet> seet_lib;
};

}  // namespace tulvex::legacy
