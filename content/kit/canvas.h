#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/color.h"
#include "kit/path.h"

struct _cairo;

namespace tulvex::art {

/// A flat colour or a gradient. A gradient's ends are shares of the bounding box of the shape that it fills.
struct Paint {
  /// A colour at a share of the way along the gradient.
  struct Stop {
    double at;
    Color color;
  };

  Paint(Color color = kClear) : stops{{0, color}} {}

  std::vector<Stop> stops;
  Point from, to;
  bool round = false;
};

Paint linear(Point from, Point to, std::vector<Paint::Stop> stops);
Paint vertical(std::vector<Paint::Stop> stops);
Paint vertical(Color top, Color bottom);
Paint horizontal(Color left, Color right);
Paint radial(std::vector<Paint::Stop> stops);
Paint radial(Color center, Color rim);
/// `color` lit from above.
Paint shaded(Color color);

enum class Align { Left, Center, Right };

/// How a text is lettered. It shrinks where it would not fit its box.
struct TextStyle {
  double size = 24;
  Paint fill = kWhite;
  Color outline = kInk;
  /// Negative picks a width that suits the size; 0 draws no outline.
  double outlineWidth = -1;
  int weight = 800;
  Align align = Align::Center;
  bool italic = false;
};

/// Moves the origin to `at`, then turns and scales around it.
struct Transform {
  Point at;
  double degrees = 0;
  double scaleX = 1, scaleY = 1;
};

/// A picture being painted, clear at first.
class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Box box() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }
  Point center() const { return box().center(); }

  void fill(const Paint& paint) { fill(rect(box()), paint); }
  void fill(const Path& path, const Paint& paint);
  /// Round caps and joins.
  void stroke(const Path& path, const Paint& paint, double width);
  void line(Point from, Point to, const Paint& paint, double width) { stroke(polyline({from, to}), paint, width); }
  /// A filled shape with an outline.
  void shape(const Path& path, const Paint& paint, Color outline = kInk, double outlineWidth = 2);
  void erase(const Path& path);
  /// A soft round light that fades out at `radius`.
  void glow(Point center, double radius, Color color);
  /// Centred vertically in `box`; "\n" breaks lines.
  void text(const std::string& text, Box box, const TextStyle& style = {});
  /// A colour emoji `size` pixels across. Sharp up to about 150.
  void emoji(const std::string& emoji, Point center, double size, double opacity = 1);
  /// Another picture, stretched into `box`.
  void draw(const Canvas& picture, Box box, double opacity = 1);

  // Each of these runs `paint` with one thing changed.
  void clipped(const Path& path, const std::function<void()>& paint);
  void transformed(const Transform& transform, const std::function<void()>& paint);
  void faded(double opacity, const std::function<void()>& paint);
  /// Paints only over what is already there.
  void atop(const std::function<void()>& paint);

  // Each of these changes the whole picture.
  void blur(int radius);
  void greyscale();
  /// Covers what is painted with `paint`, keeping its silhouette.
  void tint(const Paint& paint);
  /// Puts a soft copy of the silhouette behind what is painted: a drop shadow or a halo.
  void halo(Color color, int radius, Point offset = {});
  /// Puts a hard rim around the silhouette.
  void outline(Color color, double width);

  /// The bytes of a PNG file.
  std::string png() const;
  /// For what this class does not offer.
  _cairo* cairo() const { return cairo_.get(); }

 private:
  void trace(const Path& path);
  void use(const Paint& paint, Box bounds);
  Box tracedBounds(double margin) const;
  void drawBehind(const Canvas& picture, Point offset);

  int width_, height_;
  std::unique_ptr<_cairo, void (*)(_cairo*)> cairo_;
};

}  // namespace tulvex::art
