#include "platform/pictures.h"

#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <new>
#include <optional>
#include <sstream>

#include "platform/owned.h"

namespace tulvex {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr double kMaxSide = 8192;
/// Decoding takes about three times four bytes a pixel at once, so a small file that claims a vast picture could take
/// gigabytes. The largest real picture has a little over a million pixels.
constexpr double kMaxPixels = 4096.0 * 4096;
constexpr int kMaskThreshold = 128;

uint32_t readBigEndian(std::istream& in, int bytes) {
  uint32_t value = 0;
  while (bytes-- > 0) value = value << 8 | static_cast<uint8_t>(in.get());
  return value;
}

Size jpegSize(std::istream& in) {
  while (in.get() == 0xFF) {
    while (in.peek() == 0xFF) in.get();
    const int marker = in.get();
    const uint32_t length = readBigEndian(in, 2);
    const bool startsFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startsFrame) {
      in.ignore(1);
      const double height = readBigEndian(in, 2), width = readBigEndian(in, 2);
      return {width, height};
    }
    if (length < 2) break;
    in.ignore(length - 2);
  }
  return {};
}

/// The content decides, not the file's extension.
std::optional<Size> sizeFromHeader(std::istream& in) {
  constexpr uint32_t kJpegStart = 0xFFD8, kPngStart = 0x8950;
  constexpr int kPngSizeOffset = 16;
  Size size;
  const uint32_t start = readBigEndian(in, 2);
  if (start == kJpegStart) {
    size = jpegSize(in);
  } else if (start == kPngStart) {
    in.seekg(kPngSizeOffset);
    size.width = readBigEndian(in, 4);
    size.height = readBigEndian(in, 4);
  }
  if (!in || size.width < 1 || size.height < 1 || size.width > kMaxSide || size.height > kMaxSide ||
      size.width * size.height > kMaxPixels)
    return {};
  return size;
}

/// Empty when the file is damaged, or when memory runs out on the way: both draw as a damaged picture.
Bitmap decodeFrom(SDL_RWops* source) {
  const Surface loaded(source ? IMG_Load_RW(source, 1) : nullptr);
  const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!rgba) return {};
  try {
    Bitmap bitmap{rgba->w, rgba->h, std::vector<uint8_t>(size_t{4} * rgba->w * rgba->h)};
    SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                         4 * rgba->w);  // The only format it takes; alpha is the last byte in both.
    return bitmap;
  } catch (const std::bad_alloc&) {
    return {};
  }
}

}  // namespace

std::shared_ptr<const Picture> Picture::open(std::string name, std::string file) {
  std::ifstream in(file, std::ios::binary);
  const std::optional<Size> size = sizeFromHeader(in);
  if (!size) return nullptr;
  auto picture = std::make_shared<Picture>();
  picture->name_ = std::move(name);
  picture->file_ = std::move(file);
  picture->size_ = *size;
  return picture;
}

std::shared_ptr<const Picture> Picture::fromBitmap(std::string name, Bitmap bitmap) {
  auto picture = std::make_shared<Picture>();
  picture->name_ = std::move(name);
  picture->size_ = {static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
  picture->kept_ = std::move(bitmap);
  return picture;
}

std::shared_ptr<const Picture> Picture::fromBytes(std::string name, const std::string& bytes) {
  std::istringstream in(bytes);
  if (!sizeFromHeader(in)) return nullptr;
  Bitmap bitmap = decodeFrom(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  return bitmap.pixels.empty() ? nullptr : fromBitmap(std::move(name), std::move(bitmap));
}

std::optional<Size> Picture::sizeOf(const std::string& bytes) {
  std::istringstream in(bytes);
  return sizeFromHeader(in);
}

Bitmap Picture::decode() const {
  return file_.empty() || !kept_.pixels.empty() ? kept_ : decodeFrom(SDL_RWFromFile(file_.c_str(), "rb"));
}

bool Picture::shows(Point p) const {
  if (kept_.pixels.empty()) kept_ = decode();
  const double x = std::floor(p.x + size_.width / 2), y = std::floor(p.y + size_.height / 2);
  if (!(x >= 0 && y >= 0 && x < kept_.width && y < kept_.height)) return false;
  return kept_.pixels[4 * static_cast<size_t>(y * kept_.width + x)] >= kMaskThreshold;
}

std::shared_ptr<const Picture> Pictures::find(const std::string& path, const std::string& like) {
  if (like != path) {
    // Known by its file, since another path's folder may hold another picture of the same path.
    const std::string file = locate ? locate(path, like) : path;
    const auto known = opened_.find(path);
    if (known != opened_.end() && known->second->file() == file) return known->second;
    return file.empty() ? nullptr : remember('\n' + file, path, file);
  }
  if (const auto known = opened_.find(path); known != opened_.end()) return known->second;
  return remember(path, path, locate ? locate(path, path) : path);
}

std::shared_ptr<const Picture> Pictures::remember(const std::string& key, const std::string& path,
                                                  const std::string& file) {
  if (const auto known = opened_.find(key); known != opened_.end()) return known->second;
  auto picture = file.empty() ? nullptr : Picture::open(path, file);
  // A miss is not remembered: the file may yet be downloaded.
  if (picture) opened_.emplace(key, picture);
  return picture;
}

}  // namespace tulvex
