#pragma once

#include "platform/drawables.h"

namespace tulvex::home {

/// A row of banners that shows one at a time and moves on by itself.
class BannerStrip : public Group {
 public:
  struct Entry {
    std::string img;
    Action onTap;
    bool flashes = false;
  };

  /// There must be at least one entry.
  BannerStrip(Group& parent, const std::vector<Entry>& entries);

 private:
  void drawArrows();
  void nudgeArrows();
  void slideTo(int index);
  void hold();

  int count_;
  int current_ = 0;
  Ref<Group> strip_;
  Ref<Image> banner_right, banner_left;
  Job banner_trans;
};

}  // namespace tulvex::home
