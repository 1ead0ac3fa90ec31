#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace tulvex {

/// An immutable picture: a PNG or JPEG file, whose size comes from its header as its decoder reads it, or pixels made
/// at run time. A file is decoded each time it is asked for, at the size asked.
class Picture {
 public:
  /// Null when the file is missing, is no picture, or is larger than a picture may be.
  static std::shared_ptr<const Picture> open(std::string name, std::string file);
  static std::shared_ptr<const Picture> fromBitmap(std::string name, Bitmap bitmap);
  /// From the bytes of a file, which it keeps, as `open` keeps the name of the file.
  static std::shared_ptr<const Picture> fromBytes(std::string name, std::string bytes);
  /// The size that the decoder reads from the header of those bytes, before any pixel is decoded; nothing when they
  /// are no picture or one larger than a picture may be.
  static std::optional<Size> sizeOf(std::string_view bytes);

  /// The path by which the game asked for it.
  const std::string& name() const { return name_; }
  const std::string& file() const { return file_; }
  Size size() const { return size_; }
  /// Reads the pixels anew, each side halved that many times (rounded up); empty when the file is damaged.
  Bitmap decode(int halvings = 0) const;
  /// Whether the picture, as a mask, shows that point (in pixels from its centre).
  bool shows(Point p) const;

 private:
  std::string name_, file_, bytes_;
  Size size_;
  mutable Bitmap kept_;  ///< Of a picture made at run time, or of a mask that was asked.
};

/// Finds pictures by the game's paths, and remembers those it has opened.
class Pictures {
 public:
  /// Gives the file for a path, looked for in the folder where `like` would be found; "" when the path may not be read.
  std::function<std::string(const std::string& path, const std::string& like)> locate;
  /// Paths for which something else had to be drawn, for the tools to report.
  std::set<std::string> substituted;

  /// Null when there is no such picture.
  std::shared_ptr<const Picture> find(const std::string& path) { return find(path, path); }
  /// The same, from the folder of the path `like`.
  std::shared_ptr<const Picture> find(const std::string& path, const std::string& like);
  /// To be called when files have been replaced.
  void forget() { opened_.clear(); }

 private:
  std::shared_ptr<const Picture> remember(const std::string& key, const std::string& path, const std::string& file);

  std::unordered_map<std::string, std::shared_ptr<const Picture>> opened_;
};

}  // namespace tulvex
