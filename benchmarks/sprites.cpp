/*
 * Draws the same moving picture, a background with 400 rotated translucent sprites, through the
 * game's own stage and renderer and through SDL_Renderer, and compares the times. Both scenes
 * compute positions from the same function of sprite and frame number and fill the same 640 by 960
 * pixels, so they must be kept alike for the comparison to mean anything.
 */
#include <cmath>
#include <stdexcept>

#include "benchmarks/bench.h"
#include "platform/owned.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/stage.h"

namespace tulvex::bench {
namespace {

constexpr int kWidth = 640, kHeight = 960, kSprites = 400, kSide = 64;
constexpr int kRounds = 9, kFramesPerRound = 20;
constexpr Uint8 kAlpha = 180;

struct Pose {
  double x, y, angle;
};

// Gives the centre in pixels and the angle in degrees, without any random numbers. Sprite 10 at
// frame 20 lies at x = 1000 mod 640 = 360 and y = 660, turned by 70 degrees.
Pose poseOf(int sprite, int frame) {
  return {std::fmod(sprite * 97 + frame * 1.5, kWidth), std::fmod(sprite * 61 + frame * 2.5, kHeight),
          sprite + 3.0 * frame};
}

// Fills rows of RGBA pixels, four bytes each. Pixel 200, for example, gets red 0, green 50 and
// blue 90.
Bitmap pattern(int width, int height, uint8_t alpha) {
  Bitmap bitmap{width, height};
  for (int i = 0; i < width * height; ++i) {
    bitmap.pixels.insert(bitmap.pixels.end(),
                         {static_cast<uint8_t>(i % 200), static_cast<uint8_t>(i % 150), 90, alpha});
  }
  return bitmap;
}

class TreeScene {
 public:
  TreeScene() {
    stage_.content->add<Image>(Picture::fromBitmap("back", pattern(kWidth, kHeight, 255)))
        .at(kScreenCenter)
        .scaled(0.5);
    // All sprites share this one picture. The scale of 0.5 here and the factor of 2 in draw cancel
    // out, so 64 picture pixels cover 64 window pixels.
    const auto picture = Picture::fromBitmap("sprite", pattern(kSide, kSide, 220));
    for (auto& sprite : sprites_) sprite = stage_.content->add<Image>(picture).scaled(0.5).withAlpha(kAlpha / 255.0);
  }

  void frame() {
    // The other scene has a window and a context of its own, so this one must be made current
    // again before drawing.
    window_.makeCurrent();
    ++frame_;
    for (int i = 0; i < kSprites; ++i) {
      const Pose pose = poseOf(i, frame_);
      sprites_[i].at(pose.x / 2, pose.y / 2).rotated(pose.angle);
    }
    stage_.step();
    renderer_.draw(*stage_.root, {0, 0, kScreenWidth, kScreenHeight}, {2, 0, 0, 2}, kWidth, kHeight);
    // Waits for the drawing to finish, so its cost is part of the frame time here and in the other
    // scene.
    glFinish();
  }

 private:
  Window window_{Window::Kind::Offscreen, ""};
  Renderer renderer_;
  Stage stage_;
  Ref<Image> sprites_[kSprites];
  int frame_ = 0;
};

class SdlScene {
 public:
  SdlScene() {
    // Hints come before the renderer and the textures, which read them when they are created.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer_.reset(SDL_CreateRenderer(window_.handle(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer_) throw std::runtime_error(SDL_GetError());
    back_ = upload(pattern(kWidth, kHeight, 255));
    sprite_ = upload(pattern(kSide, kSide, 220));
    SDL_SetTextureBlendMode(sprite_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(sprite_, kAlpha);
  }

  void frame() {
    ++frame_;
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), back_, nullptr, nullptr);
    for (int i = 0; i < kSprites; ++i) {
      const Pose pose = poseOf(i, frame_);
      // SDL wants the top left corner while the pose is the centre, so x = 360 becomes 328. The
      // null centre in the call below turns the sprite about its middle.
      const SDL_FRect place{static_cast<float>(pose.x - kSide / 2), static_cast<float>(pose.y - kSide / 2), kSide,
                            kSide};
      SDL_RenderCopyExF(renderer_.get(), sprite_, nullptr, &place, pose.angle, nullptr, SDL_FLIP_NONE);
    }
    // Batched commands must reach OpenGL first, or glFinish would not wait for them.
    SDL_RenderFlush(renderer_.get());
    glFinish();
  }

 private:
  SDL_Texture* upload(const Bitmap& bitmap) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             bitmap.width, bitmap.height);
    // The pitch is in bytes per row: 256 for a sprite 64 pixels wide.
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), 4 * bitmap.width);
    return texture;
  }

  // Members are destroyed in reverse order, so the renderer goes before its window. The textures
  // go with the renderer.
  Window window_{Window::Kind::Offscreen, ""};
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  SDL_Texture *back_ = nullptr, *sprite_ = nullptr;
  int frame_ = 0;
};

// The two take turns and each keeps its best round, so that other load on the machine favours neither.
void measureSprites() {
  TreeScene tree;
  SdlScene sdl;
  double ours = INFINITY, theirs = INFINITY;
  for (int round = 0; round < kRounds; ++round) {
    ours = std::min(ours, medianMs(kFramesPerRound, [&] { tree.frame(); }));
    theirs = std::min(theirs, medianMs(kFramesPerRound, [&] { sdl.frame(); }));
  }
  // The limit is SDL's own best time, so the game's renderer must be at least as fast.
  report("A background and 400 sprites, against SDL_Renderer", ours, theirs);
}

const Benchmark kBenchmark("sprites", measureSprites);

}  // namespace
}  // namespace tulvex::bench
