/*
 * Cuts sprite sheets into frames and plays runs of them as timed animations. A sheet has to be
 * loaded with newSpriteSet before newSprite can make sprites from it. Sprites share ownership of
 * their frames, so releasing a sheet leaves the existing ones able to play. While playing, a
 * sprite reports every step to its handlers by phase name.
 */
#include "legacy/sprite_sheets.h"

#include <algorithm>

#include "platform/stage.h"
#include "ui/pictures.h"

namespace tulvex::legacy {
namespace {

constexpr size_t kBytesPerPixel = 4;

// Copies row by row, as a frame's rows are not adjacent in the sheet. The rectangle must lie
// inside the sheet; it is not checked here.
Bitmap cut(const Bitmap& sheet, int left, int top, int width, int height) {
  Bitmap frame{width, height};
  for (int row = top; row < top + height; ++row) {
    const uint8_t* start = sheet.pixels.data() + (static_cast<size_t>(row) * sheet.width + left) * kBytesPerPixel;
    frame.pixels.insert(frame.pixels.end(), start, start + width * kBytesPerPixel);
  }
  return frame;
}

}  // namespace

SpriteInfo::Sprite::Sprite(Group& parent, std::vector<std::shared_ptr<const Picture>> frames, const Sequence& sequence)
    : Group(parent),
      image(add<Image>(frames.empty() ? nullptr : frames[0])),
      frames_(std::move(frames)),
      sequence_(sequence) {}

// A pass of 600 ms over three frames changes the picture every 200 ms. Cancelling first keeps a
// second call from running two timers, and the position is kept, so play after pause goes on from
// there.
void SpriteInfo::Sprite::play() {
  pause();
  if (!frames_.empty()) playback_ = every(sequence_.time / static_cast<double>(frames_.size()), [this] { advance(); });
}

void SpriteInfo::Sprite::advance() {
  // Four frames and two loops end at step 8, with the last picture left standing. With loops at 0
  // the product is 0, which the raised counter does not meet, so playback goes on.
  if (++shown_ == frames_.size() * sequence_.loops) {
    shown_ = 0;
    pause();
    return spListener("end");
  }
  image->picture = frames_[shown_ % frames_.size()];
  spListener(shown_ % frames_.size() == 0 ? "loop" : "next");
}

void SpriteInfo::Sprite::spListener(const std::string& phase) {
  // A copy, because the table is cleared before the "end" handler runs; that handler can therefore
  // set new ones.
  const Action handler = handlers[phase];
  if (phase == "end") handlers.clear();
  if (handler) handler();
}

void SpriteInfo::newSpriteSet(Stage& stage, const std::string& file, int frameWidth, int frameHeight, int first,
                              int count) {
  if (seekSeet(file) || frameWidth <= 0 || frameHeight <= 0) return;
  auto picture = stage.pictures.find(file);
  if (!picture) picture = loadPicture(stage, "image/ui/white_sheet.png");
  const Bitmap whole = picture ? picture->decode() : Bitmap{};
  const int columns = whole.width / frameWidth, cells = columns * (whole.height / frameHeight);
  Sheet& sheet = seet_lib.emplace_back(Sheet{.file = file});
  // First and count are from 1: first 3 and count 2 keep cells 2 and 3, counted from 0 along the
  // rows. Cells beyond the sheet are left out.
  for (int cell = std::max(first - 1, 0); cell < std::min(first - 1 + count, cells); ++cell) {
    const Bitmap frame = cut(whole, cell % columns * frameWidth, cell / columns * frameHeight, frameWidth, frameHeight);
    sheet.frames.push_back(Picture::fromBitmap(file, frame));
  }
}

Ref<SpriteInfo::Sprite> SpriteInfo::newSprite(Parent parent, const std::string& file, const std::string& name,
                                              const Sequence& sequence) {
  if (!seekSeet(file)) return {};
  Sheet& sheet = seet_lib[seekSeet(file) - 1];
  sheet.sequences[name] = sequence;
  const int total = static_cast<int>(sheet.frames.size());
  // Clamped to the frames that exist: first 2 and count 3 in a set of three give the last two.
  const int begin = std::clamp(sequence.first - 1, 0, total), end = std::clamp(begin + sequence.count, begin, total);
  return parent->add<Sprite>(std::vector(sheet.frames.begin() + begin, sheet.frames.begin() + end), sequence);
}

int SpriteInfo::seekSeet(const std::string& file) const {
  const auto found = std::ranges::find(seet_lib, file, &Sheet::file);
  return found == seet_lib.end() ? 0 : static_cast<int>(found - seet_lib.begin()) + 1;
}

void SpriteInfo::release(const std::string& file) {
  // Later sheets move up a place, so a result of seekSeet does not hold across a release.
  std::erase_if(seet_lib, [&](const Sheet& sheet) { return sheet.file == file; });
}

}  // namespace tulvex::legacy
