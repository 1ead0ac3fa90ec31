#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace tulvex {

/// The height of a line, as a multiple of the text's size.
inline constexpr double kLineHeight = 1.3;

enum class Align { Left, Center, Right };

/// Everything that decides how a text is laid out.
struct TextSpec {
  std::string text;
  double size = 12;
  double boxWidth = 0;   ///< Lines wrap at this width; 0 is as wide as the text.
  double boxHeight = 0;  ///< The text starts at the top of the box and is cut at its bottom; 0 is as high as the text.
  Align align = Align::Left;
  bool bold = false;

  bool operator==(const TextSpec&) const = default;
};

/// Measures and rasterises text in the app's font. Bytes that are not UTF-8 show as replacement marks.
class Fonts {
 public:
  Fonts();
  ~Fonts();

  /// In points, the same at every window scale.
  Size measure(const TextSpec& spec);
  /// White text at that many pixels to the point.
  Bitmap rasterise(const TextSpec& spec, double scale);
  /// Where a caret stands before that byte of the text, from the top-left corner of the text's box.
  Box caret(const TextSpec& spec, size_t index);
  /// The byte before which a caret is nearest to that point.
  size_t indexAt(const TextSpec& spec, Point p);
  /// The name of a needed font that is not installed, or "".
  std::string missingFamily();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

/// The most combining marks that one letter keeps when it is laid out. The cost of laying out a letter grows with the
/// square of the marks it carries; no script needs more than a few on one letter.
inline constexpr int kMostMarksPerLetter = 8;

/// The text as it is laid out and drawn: the marks past `kMostMarksPerLetter` on each letter left out, the rest as it
/// stands. Bytes that are not UTF-8 are kept and end the letter.
std::string withFewMarks(std::string_view text);

/// What is laid out of one text at most, each bound where the text library's cost grows faster than the text. A
/// paragraph is laid out as one line before it wraps, and a line costs the square of its runs of one direction (the
/// levels that the library finds); the paragraphs cost the square of their count, and so do the lines that a text wraps
/// into, at worst one a letter; the controls that open and close embeddings and isolates cost the square of their count
/// in a paragraph. Honest text comes nowhere near: a Hebrew or Arabic sentence with a few Latin words has a handful of
/// runs, a paragraph of thirty of them a few hundred, and a long letter a few thousand letters.
inline constexpr int kMostDirectionRuns = 4000;     // in a paragraph
inline constexpr int kMostDirectionControls = 256;  // in a paragraph
inline constexpr int kMostParagraphs = 2000;
inline constexpr size_t kMostLetters = 10000;

/// How many stretches of one direction the text library finds in a text, by the levels that it gives its letters:
/// it lays each stretch out apart.
size_t directionRuns(std::string_view text);

/// The text as it is laid out and drawn: `withFewMarks`, and cut at the first place where it passes one of the bounds
/// above, as a text too tall for its bitmap is cut at the bottom.
std::string asLaidOut(std::string_view text);

/// Cuts valid UTF-8 wherever a line may wrap.
std::vector<std::string> splitAtLineBreaks(const std::string& text);

}  // namespace tulvex
