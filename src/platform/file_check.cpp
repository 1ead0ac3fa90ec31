#include "platform/file_check.h"

#include <sndfile.h>

#include <algorithm>
#include <new>
#include <vector>

#include "platform/mixer.h"
#include "platform/owned.h"
#include "platform/pictures.h"

namespace tulvex {
namespace {

/// Samples read at a time, and at most of music: a little over ten minutes of stereo at 48 kHz.
constexpr sf_count_t kSamplesPerRead = 1 << 16;
constexpr sf_count_t kMostSamplesRead = sf_count_t{1} << 26;
constexpr size_t kPixelBytes = 4;

/// A share of the budget, given back when the check is done with it.
class Share {
 public:
  Share(DecodeBudget& budget, size_t bytes) : budget_(budget), bytes_(bytes), taken_(budget.take(bytes)) {}
  ~Share() {
    if (taken_) budget_.release(bytes_);
  }
  Share(const Share&) = delete;
  Share& operator=(const Share&) = delete;

  explicit operator bool() const { return taken_; }

 private:
  DecodeBudget& budget_;
  size_t bytes_;
  bool taken_;
};

Verdict checkPicture(const std::string& file, DecodeBudget& budget) {
  // Null for a picture whose header the caps refuse, which would be drawn as the fallback.
  const auto picture = Picture::open(file, file);
  if (!picture) return Verdict::Unfit;
  const Share share(budget, static_cast<size_t>(picture->size().width * picture->size().height) * kPixelBytes);
  if (!share) return Verdict::OverBudget;
  try {
    return picture->decode().pixels.empty() ? Verdict::Unfit : Verdict::Fit;
  } catch (const std::bad_alloc&) {
    return Verdict::Unfit;
  }
}

Verdict checkSound(const std::string& file, FileUse use, DecodeBudget& budget) {
  SF_INFO info{};
  const Owned<SNDFILE, sf_close> sound(sf_open(file.c_str(), SFM_READ, &info));
  // A sound that the mixer would refuse at every play is no more current than one that does not decode.
  if (!sound || !(use == FileUse::Effect ? playableAsEffect(info) : playable(info))) return Verdict::Unfit;
  const sf_count_t wanted = std::min(info.frames, kMostSamplesRead / info.channels);
  const Share share(budget, static_cast<size_t>(wanted * info.channels) * sizeof(float));
  if (!share) return Verdict::OverBudget;
  std::vector<float> samples(kSamplesPerRead);
  const sf_count_t framesPerRead = kSamplesPerRead / info.channels;
  sf_count_t read = 0;
  while (read < wanted) {
    const sf_count_t got = sf_readf_float(sound.get(), samples.data(), std::min(framesPerRead, wanted - read));
    if (got <= 0) return Verdict::Unfit;
    read += got;
  }
  return sf_error(sound.get()) == SF_ERR_NO_ERROR ? Verdict::Fit : Verdict::Unfit;
}

}  // namespace

bool DecodeBudget::take(size_t bytes) {
  std::unique_lock lock(mutex_);
  if (bytes > left_) return false;
  left_ -= bytes;
  released_.wait(lock, [&] { return decoding_ == 0 || decoding_ + bytes <= mostAtOnce_; });
  decoding_ += bytes;
  return true;
}

void DecodeBudget::release(size_t bytes) {
  {
    const std::lock_guard lock(mutex_);
    decoding_ -= bytes;
  }
  released_.notify_all();
}

Verdict checkDownloaded(const std::string& file, FileUse use, DecodeBudget& budget) {
  return use == FileUse::Picture ? checkPicture(file, budget) : checkSound(file, use, budget);
}

}  // namespace tulvex
