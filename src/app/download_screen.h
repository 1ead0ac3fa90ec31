#pragma once

#include "app/download.h"
#include "platform/drawables.h"

namespace tulvex {

class Random;

/// The sepia title picture with a progress bar, which covers the game during a download and tells its lore.
class DownloadScreen : public Group {
 public:
  DownloadScreen(Group& parent, Random& random, Lore lore);

  /// Shows the share of the files handed over less one, so that it never reads 100.
  void showProgress(size_t handedOver, size_t count);

 private:
  void showNextLine();
  void fadeLineOut();
  const char* pickLine();

  Random& random_;
  Ref<Shape> loadingBar;
  Ref<Text> fileDLcount;
  Ref<Text> line_;
  Job wait_;  ///< Runs while a line stands still, which is when it can be skipped.
  size_t told_ = 0;
  int lastDrawn_ = -1;
};

}  // namespace tulvex
