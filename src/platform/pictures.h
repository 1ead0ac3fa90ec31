#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace tulvex {

/// An immutable picture: a PNG or JPEG file, whose size comes from its header, or pixels made at run time.
class Picture {
 public:
  /// Null when the file is missing or is no picture.
  static std::shared_ptr<const Picture> open(std::string name, std::string file);
  static std::shared_ptr<const Picture> fromBitmap(std::string name, Bitmap bitmap);
  /// From the bytes of a file; null when they are no picture.
  static std::shared_ptr<const Picture> fromBytes(std::string name, const std::string& bytes);
  /// The size that the header of those bytes gives, before anything is decoded; nothing when they are no picture.
  static std::optional<Size> sizeOf(const std::string& bytes);

  /// The path by which the game asked for it.
  const std::string& name() const { return name_; }
  const std::string& file() const { return file_; }
  Size size() const { return size_; }
  /// Reads the pixels anew; empty when the file is damaged.
  Bitmap decode() const;
  /// Whether the picture, as a mask, shows that point (in pixels from its centre).
  bool shows(Point p) const;

 private:
  std::string name_, file_;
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
