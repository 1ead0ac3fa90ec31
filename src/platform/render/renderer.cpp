/*
 * Walks a display tree depth first, carrying the transform to pixels and the opacity down, and
 * turns what it meets into textured triangles in batch_. draw sets up the target and the clip,
 * visit skips what cannot show, and drawContent sends each kind of node on. clip_ mirrors the
 * scissor box, so inView can drop a node before its texture is made. capture runs the same draw
 * into a texture and reads it back.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/shapes.h"
#include "platform/stage.h"

namespace tulvex {
namespace {

/// Room for a text's shadow and outline.
constexpr double kTextMargin = 8;

// The length of the longer mapped axis, so turning does not matter: a quarter turn at twice the
// size has a = 0 and b = 2 and still gives 2.
double largestScale(const Transform& t) { return std::sqrt(std::max(t.a * t.a + t.b * t.b, t.c * t.c + t.d * t.d)); }

// Boxes that lie apart give a negative width or height, so callers must test for more than zero.
Box overlap(const Box& a, const Box& b) {
  const double x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return {x, y, std::min(a.right(), b.right()) - x, std::min(a.bottom(), b.bottom()) - y};
}

/// In steps, so that a text that grows or shrinks is not rasterised anew each frame.
double textZoom(double zoom) { return std::exp2(std::clamp(std::ceil(2 * std::log2(zoom) - 0.01), -4.0, 4.0) / 2); }

}  // namespace

void Renderer::draw(const Node& node, Box area, const Transform& view, int width, int height) {
  height_ = height;
  viewScale_ = largestScale(view);
  batch_.begin(width, height);
  // glClear obeys the scissor box, and one left from the last frame would keep the rest uncleared.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  setClip(view.apply(area));
  // visit applies only the node's own transform, so that of its parents is put in front here.
  // Their opacity and masks are not applied.
  visit(node, node.parent() ? view * node.parent()->worldTransform() : view, 1);
  // Must come before endFrame, which may delete textures that queued triangles still use.
  batch_.flush();
  textures_.endFrame();
}

Bitmap Renderer::capture(const Node& node, Box area, double scale) {
  Bitmap bitmap{static_cast<int>(std::lround(area.width * scale)), static_cast<int>(std::lround(area.height * scale))};
  if (bitmap.width <= 0 || bitmap.height <= 0) return {};
  GLuint texture = 0, framebuffer = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  // Puts the area's corner at pixel (0, 0): with x = 100 and a scale of 2, tx is -200. This draw
  // also counts as a frame in the ages of textures.
  draw(node, area, {scale, 0, 0, scale, -area.x * scale, -area.y * scale}, bitmap.width, bitmap.height);

  const std::ptrdiff_t row = 4 * bitmap.width;
  bitmap.pixels.resize(row * bitmap.height);
  uint8_t* pixels = bitmap.pixels.data();
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // OpenGL reads the bottom row first, so rows are swapped in place: of five, 0 with 4 and 1 with
  // 3, while the middle one stays.
  for (int y = 0; y < bitmap.height / 2; ++y) {
    std::swap_ranges(pixels + row * y, pixels + row * (y + 1), pixels + row * (bitmap.height - 1 - y));
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &texture);
  return bitmap;
}

void Renderer::visit(const Node& node, const Transform& outer, double alpha) {
  // Written so that a NaN alpha is skipped too.
  if (!node.isVisible || !(node.alpha > 0)) return;
  alpha *= std::min(node.alpha, 1.0);
  const Transform toPixels = outer * node.transform();
  if (!toPixels.invertible() || !std::isfinite(toPixels.a + toPixels.d + toPixels.tx + toPixels.ty)) return;
  if (node.mask && node.mask->picture) {
    visitMasked(node, toPixels, alpha);
  } else {
    drawContent(node, toPixels, alpha);
  }
}

void Renderer::visitMasked(const Node& node, const Transform& toPixels, double alpha) {
  const Size size = node.mask->picture->size();
  const Transform placed = toPixels * node.mask->transform();
  const Box outerClip = clip_, clip = overlap(clip_, placed.apply(Box::around({}, size)));
  if (!placed.invertible() || !(clip.width > 0 && clip.height > 0)) return;
  // The mask is centred on its own origin: at a width of 200, x = -100 becomes 0 and x = 100
  // becomes 1.
  const Transform toTexture{1 / size.width, 0, 0, 1 / size.height, 0.5, 0.5};
  // Asked for alone, since toTexture spans a whole texture and not a cell of a sheet. Pushing
  // flushes the queue before the scissor box shrinks; popMask below does so before it grows back.
  batch_.pushMask(textures_.picture(node.mask->picture, 1, true).id, toTexture * placed.inverse());
  setClip(clip);
  drawContent(node, toPixels, alpha);
  batch_.popMask();
  setClip(outerClip);
}

void Renderer::drawContent(const Node& node, const Transform& toPixels, double alpha) {
  switch (node.kind()) {
    case Node::Kind::Group:
      for (const Node* child : static_cast<const Group&>(node).children()) visit(*child, toPixels, alpha);
      return;
    case Node::Kind::Image: return drawImage(static_cast<const Image&>(node), toPixels, alpha);
    case Node::Kind::Text: return drawText(static_cast<const Text&>(node), toPixels, alpha);
    case Node::Kind::Shape: {
      const auto& shape = static_cast<const Shape&>(node);
      if (!inView(shape.localBounds(), shape.strokeWidth, toPixels)) return;
      batch_.use(textures_.white(), shape);
      return addShape(batch_, shape, toPixels, alpha);
    }
  }
}

void Renderer::drawImage(const Image& image, const Transform& toPixels, double alpha) {
  const Box box = image.localBounds();
  if (!image.picture || !inView(box, 0, toPixels)) return;
  const Texture& texture = textures_.picture(image.picture, largestScale(toPixels));
  if (texture.id == 0) return;
  const Tint tint = tintOf(image.fill, alpha);
  batch_.use(texture.id, image, texture.opaque && tint[3] == 255);
  addQuad(box, toPixels, tint, texture.part);
}

void Renderer::drawText(const Text& text, const Transform& toPixels, double alpha) {
  const Box box = text.localBounds();
  if (text.text().empty() || !inView(box, kTextMargin, toPixels)) return;
  // Steps are relative to the view, so an unzoomed text is rasterised at exactly the view's scale.
  // A zoom of 1.1 takes the step of 1.41, and steps stay between 0.25 and 4.
  const double scale = viewScale_ * textZoom(largestScale(toPixels) / viewScale_);
  const Texture& texture = textures_.text(text.stage().fonts, text.spec(), scale);
  if (texture.id == 0) return;
  batch_.use(texture.id, text);

  // Unscaled and unturned, its pixels go straight onto the target's.
  const bool exact = std::abs(toPixels.a - scale) + std::abs(toPixels.d - scale) + std::abs(toPixels.b) < 1e-6;
  const auto snapped = [&](double pixels) { return exact ? std::round(pixels) : pixels; };
  const Point corner = toPixels.apply(Point{box.x, box.y});
  const auto add = [&](Point offset, Color color) {
    Transform placed = toPixels;
    // Corner and offset are rounded apart, so a copy keeps its distance from the fill wherever the
    // text stands: 10.4 and 1.4 give 10 + 1, not 12.
    placed.tx = snapped(corner.x) + snapped(toPixels.a * offset.x + toPixels.c * offset.y);
    placed.ty = snapped(corner.y) + snapped(toPixels.b * offset.x + toPixels.d * offset.y);
    addQuad({0, 0, texture.width / scale, texture.height / scale}, placed, tintOf(color, alpha));
  };
  for (const Point offset : text.copyOffsets) add(offset, text.copyColor);
  add({}, text.fill);
}

void Renderer::addQuad(Box box, const Transform& toPixels, Tint tint, Box part) {
  const auto corner = [&](float u, float v) {
    const Point p = toPixels.apply(Point{box.x + box.width * u, box.y + box.height * v});
    return Vertex{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(part.x + part.width * u),
                  static_cast<float>(part.y + part.height * v), tint};
  };
  batch_.quad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}

bool Renderer::inView(Box local, double margin, const Transform& toPixels) const {
  const Box grown{local.x - margin, local.y - margin, local.width + 2 * margin, local.height + 2 * margin};
  const Box seen = overlap(clip_, toPixels.apply(grown));
  return seen.width > 0 && seen.height > 0;
}

void Renderer::setClip(Box clip) {
  clip_ = clip;
  const auto whole = [](double value) { return static_cast<GLint>(std::lround(value)); };
  // OpenGL counts from the bottom: at a height of 600, a clip from y = 100 to 250 starts at 350
  // and is 150 high. Edges are rounded, not sizes, so adjoining clips meet without a gap.
  glScissor(whole(clip.x), height_ - whole(clip.bottom()), whole(clip.right()) - whole(clip.x),
            whole(clip.bottom()) - whole(clip.y));
}

}  // namespace tulvex
