/*
 * Makes textures for pictures and texts on first request, keeps them by key, and drops those long
 * unused. Each request stamps its entry with the current frame; endFrame judges ages by that and
 * trims harder while bytes_ is over budget. Small pictures are packed into shared sheets, which
 * live until release has seen the last of their sharers. A texture with id 0 means there is
 * nothing to draw, and callers must check for it.
 */
#include "platform/render/textures.h"

#include <algorithm>
#include <new>

namespace tulvex {
namespace {

constexpr int kMaxHalvings = 3;
constexpr int64_t kKeptFrames = 7200;  // longer than a fight, so that no effect is decoded twice in one
constexpr int64_t kSweepFrames = 60;
constexpr int kSheetSide = 512;
// With its border this makes 162 pixels, so three of the largest fit side by side on a sheet.
constexpr int kLargestShared = 160;
constexpr size_t kBudgetBytes = size_t{160} << 20;
/// What is drawn in one frame is kept whatever the budget. Past this, a text not yet on the card waits until the
/// texts shown take less: one frame of many large texts could otherwise take gigabytes. Pictures are not counted, so
/// that however large they are, they never keep the texts from showing.
constexpr size_t kMostTextBytes = size_t{256} << 20;

Bitmap halved(const Bitmap& from) {
  if (from.pixels.empty()) return {};
  // Rounds up, so 5 becomes 3, and an odd last row or column is averaged with itself.
  Bitmap to{(from.width + 1) / 2, (from.height + 1) / 2};
  to.pixels.resize(size_t{4} * to.width * to.height);
  uint8_t* out = to.pixels.data();
  for (int y = 0; y < from.height; y += 2) {
    const uint8_t* upper = &from.pixels[size_t{4} * from.width * y];
    const uint8_t* lower = y + 1 < from.height ? upper + 4 * from.width : upper;
    for (int x = 0; x < from.width; x += 2) {
      const int next = x + 1 < from.width ? 4 : 0;
      for (int i = 4 * x; i < 4 * x + 4; ++i)
        *out++ = (upper[i] + upper[i + next] + lower[i] + lower[i + next] + 2) / 4;
    }
  }
  return to;
}

bool isOpaque(const Bitmap& bitmap) {
  const uint8_t* pixels = bitmap.pixels.data();
  for (size_t i = 3, end = bitmap.pixels.size(); i < end; i += 4) {
    if (pixels[i] != 255) return false;
  }
  return true;
}

/// With its edges repeated once all round, so that filtering never reaches a neighbour.
Bitmap bordered(const Bitmap& from) {
  // Needs at least one pixel; picture() sends only bitmaps that have some.
  Bitmap to{from.width + 2, from.height + 2};
  to.pixels.resize(size_t{4} * to.width * to.height);
  uint8_t* out = to.pixels.data();
  for (int y = -1; y <= from.height; ++y) {
    const uint8_t* row = &from.pixels[size_t{4} * from.width * std::clamp(y, 0, from.height - 1)];
    out = std::copy_n(row, 4, out);
    out = std::copy_n(row, 4 * from.width, out);
    out = std::copy_n(row + 4 * (from.width - 1), 4, out);
  }
  return to;
}

GLuint newTexture(int width, int height, const uint8_t* pixels) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // Without mipmaps the default filter would leave the texture incomplete, and OpenGL ES 2 demands
  // clamping where sides are not powers of two.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  return id;
}

}  // namespace

Textures::Textures() {
  // Read before the first upload, which shrinks bitmaps to fit it.
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide_);
  white_ = upload({1, 1, {255, 255, 255, 255}});
}

const Texture& Textures::picture(const std::shared_ptr<const Picture>& picture, double scale, bool alone) {
  int halvings = 0;
  // Stops while the result is still at least as large as drawn: 0.2 takes two halvings, to 0.25.
  for (; scale <= 0.5 && halvings < kMaxHalvings; scale *= 2) ++halvings;
  const auto [entry, isNew] = pictures_.try_emplace({picture.get(), halvings, alone});
  if (isNew) {
    try {
      Bitmap bitmap = picture->decode(halvings);
      const bool shares = !alone && !bitmap.pixels.empty() && std::max(bitmap.width, bitmap.height) <= kLargestShared;
      entry->second = {shares ? addToSheet(bitmap) : upload(std::move(bitmap)), picture};
    } catch (const std::bad_alloc&) {
      // Stored all the same, so that decoding is not tried again each frame.
      entry->second = {{}, picture};  // drawn as a damaged picture
    }
  }
  // Comes after the assignment above, which replaces the whole entry.
  entry->second.lastUsed = frame_;
  return entry->second;
}

const Texture& Textures::text(Fonts& fonts, const TextSpec& spec, double scale) {
  // Colour is not in the key, as the tint adds it, so a text's copies and fill share one texture.
  const auto key = std::tie(spec.text, spec.size, spec.boxWidth, spec.boxHeight, spec.align, spec.bold, scale);
  auto entry = texts_.find(key);
  if (entry == texts_.end()) {
    // Spares what this frame has used, since queued triangles may still refer to it.
    if (textBytes_ > kMostTextBytes) dropUnusedFor(1);
    if (textBytes_ > kMostTextBytes) return none_;
    Texture texture;
    try {
      texture = upload(fonts.rasterise(spec, scale));
    } catch (const std::bad_alloc&) {
    }
    if (texture.id == 0) return none_;  // not kept, since memory may have run short only for a moment
    entry = texts_.emplace(key, texture).first;
    textBytes_ += size_t{4} * texture.width * texture.height;
  }
  entry->second.lastUsed = frame_;
  return entry->second;
}

Texture Textures::upload(Bitmap bitmap) {
  if (bitmap.pixels.empty()) return {};
  // Keeps the size before any halving: drawText derives its quad from it, and dropUnusedFor must
  // subtract the same number of bytes that is added here.
  Texture texture{0, bitmap.width, bitmap.height, isOpaque(bitmap)};
  while (std::max(bitmap.width, bitmap.height) > maxSide_) bitmap = halved(bitmap);
  texture.id = newTexture(bitmap.width, bitmap.height, bitmap.pixels.data());
  bytes_ += size_t{4} * texture.width * texture.height;
  return texture;
}

Texture Textures::addToSheet(const Bitmap& bitmap) {
  const Bitmap cell = bordered(bitmap);
  // The next row starts below the tallest cell so far. This must come before the height test,
  // which needs the new y. A full sheet is only left behind there, and goes with its last sharer.
  if (sheet_.x + cell.width > kSheetSide) sheet_ = {sheet_.id, 0, sheet_.bottom, sheet_.bottom};
  if (sheet_.id == 0 || sheet_.y + cell.height > kSheetSide) sheet_ = {newTexture(kSheetSide, kSheetSide, nullptr)};
  glBindTexture(GL_TEXTURE_2D, sheet_.id);
  glTexSubImage2D(GL_TEXTURE_2D, 0, sheet_.x, sheet_.y, cell.width, cell.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  cell.pixels.data());

  constexpr double kTexel = 1.0 / kSheetSide;
  Texture texture{sheet_.id, bitmap.width, bitmap.height};
  // Skips the border: the first picture on a sheet, 100 wide, starts at 1/512 and spans 100/512.
  texture.part = {(sheet_.x + 1) * kTexel, (sheet_.y + 1) * kTexel, bitmap.width * kTexel, bitmap.height * kTexel};
  sheet_.x += cell.width;
  sheet_.bottom = std::max(sheet_.bottom, sheet_.y + cell.height);
  ++sharers_[sheet_.id];
  bytes_ += bitmap.pixels.size();
  return texture;
}

void Textures::release(GLuint id) {
  // A texture of its own is not in sharers_ and goes at once; a sheet waits until its count
  // reaches 0.
  if (const auto sheet = sharers_.find(id); sheet != sharers_.end() && --sheet->second > 0) return;
  sharers_.erase(id);
  // Otherwise the next small picture would be written to a deleted texture.
  if (id == sheet_.id) sheet_ = {};
  glDeleteTextures(1, &id);
}

void Textures::endFrame() {
  if (frame_ % kSweepFrames == 0) dropUnusedFor(kKeptFrames);
  // Tries 3600 frames, then 1800, down to 1, and stops as soon as the budget is met. Even 1 spares
  // what this frame drew, so bytes_ may stay above it.
  for (int64_t frames = kKeptFrames / 2; bytes_ > kBudgetBytes && frames > 0; frames /= 2) dropUnusedFor(frames);
  // Only after the sweeps, or an age of 1 would take in what was just drawn.
  ++frame_;
}

void Textures::dropUnusedFor(int64_t frames) {
  const auto droppedFrom = [&](size_t* share) {
    // The test also frees the texture and corrects the counts, so it must run just once for an
    // entry that goes.
    return [&, share](const auto& entry) {
      const Texture& texture = entry.second;
      if (frame_ - texture.lastUsed < frames) return false;
      release(texture.id);
      bytes_ -= size_t{4} * texture.width * texture.height;
      if (share) *share -= size_t{4} * texture.width * texture.height;
      return true;
    };
  };
  std::erase_if(pictures_, droppedFrom(nullptr));  // counted in the whole alone
  std::erase_if(texts_, droppedFrom(&textBytes_));
}

}  // namespace tulvex
