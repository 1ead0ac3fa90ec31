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

/// Samples read at a time, and at most: a little over ten minutes of stereo at 48 kHz.
constexpr sf_count_t kSamplesPerRead = 1 << 16;
constexpr sf_count_t kMostSamplesRead = sf_count_t{1} << 26;

}  // namespace

bool pictureDecodes(const std::string& file) {
  try {
    const auto picture = Picture::open(file, file);
    return picture && !picture->decode().pixels.empty();
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool soundDecodes(const std::string& file) {
  SF_INFO info{};
  const Owned<SNDFILE, sf_close> sound(sf_open(file.c_str(), SFM_READ, &info));
  // A sound that the mixer would refuse at every play is no more current than one that does not decode.
  if (!sound || !playable(info)) return false;
  std::vector<float> samples(kSamplesPerRead);
  const sf_count_t framesPerRead = kSamplesPerRead / info.channels;
  const sf_count_t wanted = std::min(info.frames, kMostSamplesRead / info.channels);
  sf_count_t read = 0;
  while (read < wanted) {
    const sf_count_t got = sf_readf_float(sound.get(), samples.data(), std::min(framesPerRead, wanted - read));
    if (got <= 0) return false;
    read += got;
  }
  return sf_error(sound.get()) == SF_ERR_NO_ERROR;
}

}  // namespace tulvex
