#pragma once

#include <GLES2/gl2.h>

#include <map>
#include <memory>
#include <tuple>

#include "platform/fonts.h"
#include "platform/pictures.h"

namespace tulvex {

struct Texture {
  GLuint id = 0;  ///< 0 for a damaged picture.
  int width = 0, height = 0;
  bool opaque = false;
  int64_t lastUsed = 0;
  Box part{0, 0, 1, 1};  ///< Of the GL texture, which small pictures share so that a figure is one draw call.
};

/// The pictures and texts on the graphics card. What goes undrawn for a while is dropped; the rest goes with the
/// context.
class Textures {
 public:
  Textures();

  GLuint white() const { return white_.id; }
  /// Shrunk beforehand where it is drawn at less than half its size, so that it does not shimmer.
  const Texture& picture(const std::shared_ptr<const Picture>& picture, double scale, bool alone = false);
  const Texture& text(Fonts& fonts, const TextSpec& spec, double scale);
  void endFrame();
  size_t bytes() const { return bytes_; }
  size_t textBytes() const { return textBytes_; }

 private:
  /// The weak handle keeps another picture from taking the address.
  struct PictureTexture : Texture {
    std::weak_ptr<const Picture> source;
  };
  using TextKey = std::tuple<std::string, double, double, double, Align, bool, double>;

  /// The shared texture that is being filled, row by row.
  struct Sheet {
    GLuint id = 0;
    int x = 0, y = 0, bottom = 0;
  };

  Texture upload(Bitmap bitmap);
  Texture addToSheet(const Bitmap& bitmap);
  void release(GLuint id);
  void dropUnusedFor(int64_t frames);

  std::map<std::tuple<const Picture*, int, bool>, PictureTexture> pictures_;
  std::map<TextKey, Texture, std::less<>> texts_;
  Texture white_, none_;
  GLint maxSide_ = 0;
  Sheet sheet_;
  std::map<GLuint, int> sharers_;  ///< How many pictures each sheet still holds.
  size_t bytes_ = 0, textBytes_ = 0;
  int64_t frame_ = 0;
};

}  // namespace tulvex
