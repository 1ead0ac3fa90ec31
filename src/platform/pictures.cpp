#include "platform/pictures.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cmath>
#include <fstream>
#include <iterator>
#include <new>

namespace tulvex {
namespace {

constexpr double kMaxSide = 8192;
/// Decoding takes four bytes a pixel at once, so a small file that claims a vast picture could take gigabytes. The
/// largest real picture has a little over a million pixels.
constexpr double kMaxPixels = 4096.0 * 4096;
constexpr int kMaskThreshold = 128;
/// A progressive JPEG goes over the whole picture at each scan: real ones have about ten, and a few bytes make one.
constexpr int kMostJpegScans = 100;
/// The smallest that the JPEG library decodes to, as a fraction of the side.
constexpr int kMostJpegReduction = 8;

bool withinCaps(Size size) {
  return size.width >= 1 && size.height >= 1 && size.width <= kMaxSide && size.height <= kMaxSide &&
         size.width * size.height <= kMaxPixels;
}

std::string contentsOf(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// Averages the rows given to it, premultiplied, over squares of a side of `factor` pixels, so that a picture drawn
/// small is never held at its full size.
class Shrinker {
 public:
  Shrinker(int width, int height, int factor, bool straight = true)
      : factor_(factor), width_(width), height_(height), straight_(straight),
        out_{(width + factor - 1) / factor, (height + factor - 1) / factor} {
    out_.pixels.resize(size_t{4} * out_.width * out_.height);
    if (factor_ > 1) sums_.resize(size_t{4} * out_.width);
  }

  /// Where the next row may be decoded straight into, to be given to `add`.
  uint8_t* nextRow(std::vector<uint8_t>& spare) {
    return factor_ == 1 ? &out_.pixels[size_t{4} * width_ * rows_] : spare.data();
  }

  /// A row of red, green, blue and alpha, which it premultiplies in place if they are straight.
  void add(uint8_t* row) {
    for (int x = 0; straight_ && x < width_; ++x) {
      uint8_t* pixel = row + 4 * x;
      if (pixel[3] == 255) continue;  // most are
      for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>((pixel[i] * pixel[3] + 127) / 255);
    }
    if (factor_ == 1) {
      uint8_t* out = &out_.pixels[size_t{4} * width_ * rows_++];
      if (row != out) std::copy_n(row, 4 * width_, out);
      return;
    }
    for (int x = 0; x < width_; ++x) {
      for (int i = 0; i < 4; ++i) sums_[4 * (x / factor_) + i] += row[4 * x + i];
    }
    if (++rows_ % factor_ == 0 || rows_ == height_) emitRow();
  }

  Bitmap take() { return std::move(out_); }

 private:
  void emitRow() {
    const int tall = (rows_ - 1) % factor_ + 1;
    uint8_t* out = &out_.pixels[size_t{4} * out_.width * ((rows_ - 1) / factor_)];
    for (int x = 0; x < out_.width; ++x) {
      const int wide = std::min(factor_, width_ - x * factor_), count = wide * tall;
      for (int i = 0; i < 4; ++i) out[4 * x + i] = static_cast<uint8_t>((sums_[4 * x + i] + count / 2) / count);
    }
    std::fill(sums_.begin(), sums_.end(), 0);
  }

  int factor_, width_, height_, rows_ = 0;
  bool straight_;
  Bitmap out_;
  std::vector<uint32_t> sums_;
};

// Both libraries report errors by a long jump. Each step that may jump runs in its own call of a guard, and holds
// nothing that has a destructor, so that the jump skips nothing.

/// A PNG file being read by the library that decodes it.
struct PngReader {
  explicit PngReader(std::string_view bytes) : rest(bytes) {
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failed, [](png_structp, png_const_charp) {});
    if (png) info = png_create_info_struct(png);
    if (info) png_set_read_fn(png, this, read);
  }
  ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  static void failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
  static void read(png_structp png, png_bytep to, size_t length) {
    auto& reader = *static_cast<PngReader*>(png_get_io_ptr(png));
    if (length > reader.rest.size()) png_error(png, "cut short");
    std::copy_n(reader.rest.data(), length, to);
    reader.rest.remove_prefix(length);
  }

  template <class Step>
  bool guarded(Step step) {
    if (!info) return false;
    if (setjmp(png_jmpbuf(png))) return false;
    step();
    return true;
  }

  /// The size as the library reads it, with the changes that give rows of eight-bit red, green, blue and alpha.
  std::optional<Size> readHeader() {
    int passes = 1;
    const bool read = guarded([&] {
      png_read_info(png, info);
      png_set_expand(png);
      png_set_strip_16(png);
      png_set_gray_to_rgb(png);
      png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
      passes = png_set_interlace_handling(png);
      png_read_update_info(png, info);
    });
    if (!read) return {};
    interlaced = passes > 1;
    return Size{1.0 * png_get_image_width(png, info), 1.0 * png_get_image_height(png, info)};
  }

  std::string_view rest;
  png_structp png = nullptr;
  png_infop info = nullptr;
  bool interlaced = false;
};

/// A JPEG file being read by the library that decodes it.
struct JpegReader {
  explicit JpegReader(std::string_view bytes) {
    info.err = jpeg_std_error(&errors);
    errors.error_exit = [](j_common_ptr common) { std::longjmp(static_cast<JpegReader*>(common->client_data)->jump, 1); };
    errors.output_message = [](j_common_ptr) {};
    info.client_data = this;
    progress.progress_monitor = [](j_common_ptr common) {
      const auto* decoding = reinterpret_cast<j_decompress_ptr>(common);
      if (decoding->input_scan_number > kMostJpegScans) common->err->error_exit(common);
    };
    created = guarded([&] {
      jpeg_create_decompress(&info);
      info.progress = &progress;
      jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    });
  }
  ~JpegReader() {
    if (created) jpeg_destroy_decompress(&info);
  }
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;

  template <class Step>
  bool guarded(Step step) {
    if (setjmp(jump)) return false;
    step();
    return true;
  }

  std::optional<Size> readHeader() {
    if (!created || !guarded([&] { jpeg_read_header(&info, TRUE); })) return {};
    return Size{1.0 * info.image_width, 1.0 * info.image_height};
  }

  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  jpeg_progress_mgr progress{};
  std::jmp_buf jump{};
  bool created = false;
};

bool isPng(std::string_view bytes) {
  return bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}

bool isJpeg(std::string_view bytes) { return bytes.starts_with("\xFF\xD8"); }

/// The content decides, not the file's extension. The size is read by the library that decodes the picture, since any
/// other reading may be fooled into one that it does not decode.
std::optional<Size> sizeFromHeader(std::string_view bytes) {
  std::optional<Size> size;
  if (isPng(bytes)) size = PngReader(bytes).readHeader();
  else if (isJpeg(bytes)) size = JpegReader(bytes).readHeader();
  if (!size || !withinCaps(*size)) return {};
  return size;
}

Bitmap decodePng(std::string_view bytes, int factor) {
  PngReader reader(bytes);
  const auto size = reader.readHeader();
  if (!size || !withinCaps(*size)) return {};
  const int width = static_cast<int>(size->width), height = static_cast<int>(size->height);
  Shrinker shrinker(width, height, factor);
  if (reader.interlaced) {
    // Each pass fills in rows all down the picture, so they are all kept until the last.
    std::vector<uint8_t> pixels(size_t{4} * width * height);
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y) rows[y] = &pixels[size_t{4} * width * y];
    if (!reader.guarded([&] { png_read_image(reader.png, rows.data()); })) return {};
    for (png_bytep row : rows) shrinker.add(row);
  } else {
    std::vector<uint8_t> spare(factor > 1 ? size_t{4} * width : 0);
    for (int y = 0; y < height; ++y) {
      png_bytep row = shrinker.nextRow(spare);
      if (!reader.guarded([&] { png_read_row(reader.png, row, nullptr); })) return {};
      shrinker.add(row);
    }
  }
  return shrinker.take();
}

/// Four-colour JPEGs are stored inverted, as the programs that make them write them.
void cmykToRgba(uint8_t* row, int width) {
  for (int x = 0; x < width; ++x) {
    uint8_t* pixel = row + 4 * x;
    const int black = pixel[3];
    for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>((pixel[i] * black + 127) / 255);
    pixel[3] = 255;
  }
}

/// The library itself decodes at up to an eighth of the side, which saves most of the work.
Bitmap decodeJpeg(std::string_view bytes, int factor) {
  JpegReader reader(bytes);
  const auto size = reader.readHeader();
  if (!size || !withinCaps(*size)) return {};
  jpeg_decompress_struct& info = reader.info;
  const bool fourColours = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  const int reduction = std::min(factor, kMostJpegReduction);
  if (!reader.guarded([&] {
        info.out_color_space = fourColours ? JCS_CMYK : JCS_EXT_RGBA;
        info.scale_num = 1;
        info.scale_denom = static_cast<unsigned>(reduction);
        jpeg_start_decompress(&info);
      })) {
    return {};
  }
  const int width = static_cast<int>(info.output_width), height = static_cast<int>(info.output_height);
  Shrinker shrinker(width, height, factor / reduction);
  std::vector<uint8_t> spare(factor > reduction ? size_t{4} * width : 0);
  for (int y = 0; y < height; ++y) {
    JSAMPROW rows[] = {shrinker.nextRow(spare)};
    if (!reader.guarded([&] { jpeg_read_scanlines(&info, rows, 1); })) return {};
    if (fourColours) cmykToRgba(rows[0], width);
    shrinker.add(rows[0]);
  }
  return shrinker.take();
}

/// Empty when the file is damaged, or when memory runs out on the way: both draw as a damaged picture.
Bitmap decodeFrom(std::string_view bytes, int halvings) {
  const int factor = 1 << std::clamp(halvings, 0, 12);
  try {
    if (isPng(bytes)) return decodePng(bytes, factor);
    if (isJpeg(bytes)) return decodeJpeg(bytes, factor);
  } catch (const std::bad_alloc&) {
  }
  return {};
}

Bitmap shrunk(const Bitmap& from, int halvings) {
  if (halvings <= 0 || from.pixels.empty()) return from;
  Shrinker shrinker(from.width, from.height, 1 << halvings, false);
  std::vector<uint8_t> row(size_t{4} * from.width);
  for (int y = 0; y < from.height; ++y) {
    std::copy_n(&from.pixels[size_t{4} * from.width * y], row.size(), row.begin());
    shrinker.add(row.data());
  }
  return shrinker.take();
}

}  // namespace

std::shared_ptr<const Picture> Picture::open(std::string name, std::string file) {
  const std::optional<Size> size = sizeFromHeader(contentsOf(file));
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

std::shared_ptr<const Picture> Picture::fromBytes(std::string name, std::string bytes) {
  const std::optional<Size> size = sizeFromHeader(bytes);
  if (!size) return nullptr;
  auto picture = std::make_shared<Picture>();
  picture->name_ = std::move(name);
  picture->size_ = *size;
  picture->bytes_ = std::move(bytes);
  return picture;
}

std::optional<Size> Picture::sizeOf(std::string_view bytes) { return sizeFromHeader(bytes); }

Bitmap Picture::decode(int halvings) const {
  if (!kept_.pixels.empty()) return shrunk(kept_, halvings);
  if (!bytes_.empty()) return decodeFrom(bytes_, halvings);
  return file_.empty() ? Bitmap{} : decodeFrom(contentsOf(file_), halvings);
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
