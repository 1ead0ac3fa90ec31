#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>

namespace tulvex {

/// How the game will use a downloaded file, which sets the rule that it is checked by.
enum class FileUse {
  Picture,  ///< Decoded whole when it is drawn.
  Effect,   ///< A sound decoded whole at its first play.
  Music,    ///< A sound streamed as it plays.
};

/// What the check of a file found.
enum class Verdict {
  Fit,
  Unfit,       ///< It breaks the rule of its use, or does not decode.
  OverBudget,  ///< It was not checked: the run's checks had decoded all they may.
};

/// What the checks of one download may decode together, counted from each file's header before it is decoded, so that
/// a list of small files that each decode large cannot hold the start for long. The checks that run at once decode
/// at most `mostAtOnce` together, or one file alone, so that more threads take no more memory.
class DecodeBudget {
 public:
  DecodeBudget(size_t total, size_t mostAtOnce) : left_(total), mostAtOnce_(mostAtOnce) {}

  /// Waits until `bytes` fit beside those being decoded, and takes them; false, and nothing taken, when they are more
  /// than is left of the total.
  bool take(size_t bytes);
  /// Gives back what a check took once it has decoded; they stay spent from the total.
  void release(size_t bytes);

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  size_t left_, mostAtOnce_, decoding_ = 0;
};

/// Checks a downloaded file by the rule of its use, and then decodes it as that use would: a picture wholly, an effect
/// wholly, music up to a bound of samples past which a long piece is taken on what was read. Its memory does not grow
/// with the file past what the use itself would take. It may run on any thread.
Verdict checkDownloaded(const std::string& file, FileUse use, DecodeBudget& budget);

}  // namespace tulvex
