#include "platform/fonts.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <unordered_map>

#include "platform/owned.h"

namespace tulvex {
namespace {

constexpr const char* kAppFamily = "M PLUS 1";
constexpr const char* kFallbackFamily = "Migu 1C";
constexpr size_t kMaxMeasurements = 8192;
constexpr double kMaxBitmapSide = 8192;
/// A text past this many pixels is cut at the bottom, as its box would cut it. No label of the game comes near it, and
/// a text at a page's size could otherwise take a quarter of a gigabyte.
constexpr double kMaxBitmapPixels = 4096.0 * 4096;

using Layout = Owned<PangoLayout, g_object_unref>;
using Description = Owned<PangoFontDescription, pango_font_description_free>;

struct SpecHash {
  size_t operator()(const TextSpec& spec) const {
    return std::hash<std::string>{}(spec.text) * 31 + std::hash<double>{}(spec.size * 1000 + spec.boxWidth);
  }
};

PangoAlignment alignment(Align align) {
  return align == Align::Left ? PANGO_ALIGN_LEFT : align == Align::Center ? PANGO_ALIGN_CENTER : PANGO_ALIGN_RIGHT;
}

Description describe(const TextSpec& spec) {
  Description font(pango_font_description_new());
  pango_font_description_set_family(font.get(), (std::string(kAppFamily) + "," + kFallbackFamily).c_str());
  pango_font_description_set_weight(font.get(), spec.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
  pango_font_description_set_absolute_size(font.get(), std::max(spec.size, 1.0) * PANGO_SCALE);
  return font;
}

/// Calls `keep(offset, length)` for each character that is laid out. The whole pass is cheap next to the layout.
template <typename Keep>
void eachKeptCharacter(std::string_view text, const Keep& keep) {
  int marks = 0;
  for (size_t at = 0; at < text.size();) {
    const gunichar character = g_utf8_get_char_validated(text.data() + at, static_cast<gssize>(text.size() - at));
    if (character == static_cast<gunichar>(-1) || character == static_cast<gunichar>(-2)) {
      keep(at, size_t{1});
      marks = 0;
      ++at;
      continue;
    }
    const auto length = static_cast<size_t>(g_utf8_next_char(text.data() + at) - (text.data() + at));
    const bool mark = g_unichar_ismark(character);
    marks = mark ? marks + 1 : 0;
    if (marks <= kMostMarksPerLetter) keep(at, length);
    at += length;
  }
}

/// Where a byte of the text stands in what is laid out.
size_t laidOutIndex(std::string_view text, size_t index) {
  size_t kept = 0;
  eachKeptCharacter(text, [&](size_t at, size_t length) {
    if (at < index) kept += std::min(length, index - at);
  });
  return kept;
}

/// The byte of the text that stands at that place of what is laid out.
size_t textIndex(std::string_view text, size_t laidOut) {
  size_t kept = 0;
  std::optional<size_t> found;
  eachKeptCharacter(text, [&](size_t at, size_t length) {
    if (!found && kept + length > laidOut) found = at + (laidOut - kept);
    kept += length;
  });
  return found.value_or(text.size());
}

/// Whether some word is longer than any language has. Wrapping one between its letters costs the square of its length
/// when words are kept whole where they can be, and nothing much when every letter may end a line.
bool hasLongWord(const std::string& text) {
  constexpr int kLongestWord = 200;  // letters; a web address may come near
  if (text.size() <= kLongestWord) return false;
  const auto length = static_cast<size_t>(g_utf8_strlen(text.c_str(), static_cast<gssize>(text.size())));
  std::vector<PangoLogAttr> attributes(length + 1);
  pango_get_log_attrs(text.c_str(), static_cast<int>(text.size()), -1, pango_language_from_string("ja"),
                      attributes.data(), static_cast<int>(attributes.size()));
  int run = 0;
  for (size_t i = 0; i < length; ++i) {
    run = attributes[i].is_line_break ? 0 : run + 1;
    if (run > kLongestWord) return true;
  }
  return false;
}

/// Whether the character is one of the controls that open or close an embedding, an override or an isolate. The text
/// library matches each with its end by a walk of those around it.
bool isDirectionControl(gunichar character) {
  return (character >= 0x202A && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
}

/// The byte after the character that starts at that byte, inside the text also where its last character is cut off.
size_t nextLetter(std::string_view text, size_t at) {
  return std::min(text.size(), static_cast<size_t>(g_utf8_next_char(text.data() + at) - text.data()));
}

/// The stretches of one direction from the start of a text, as far as `most` of them go.
struct Runs {
  size_t count = 1;
  size_t end = 0;  ///< The byte where the first stretch past `most` begins, or the text's end.
};

/// Counts the stretches by the levels that the library itself gives the letters, the direction taken from the first
/// strong letter, as it lays out a paragraph. The levels are found only in valid UTF-8, which is all that is laid out;
/// other text counts as one stretch.
Runs runsFrom(std::string_view text, size_t most) {
  if (text.empty() || !g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
    return {.count = 1, .end = text.size()};
  }
  PangoDirection direction = PANGO_DIRECTION_NEUTRAL;
  const Owned<guint8, g_free> levels(
      pango_log2vis_get_embedding_levels(text.data(), static_cast<int>(text.size()), &direction));
  Runs runs;
  for (size_t i = 0; runs.end < text.size(); ++i) {
    if (i > 0 && levels.get()[i] != levels.get()[i - 1] && ++runs.count > most) {
      --runs.count;
      return runs;
    }
    runs.end = nextLetter(text, runs.end);
  }
  return runs;
}

/// How many bytes of one paragraph are laid out, at most `letters` of its characters. A paragraph is laid out as one
/// line before it is wrapped, and a line costs the square of the runs of one direction in it.
size_t affordableParagraph(std::string_view paragraph, size_t letters) {
  size_t kept = 0;
  int controls = 0;
  for (size_t count = 0; kept < paragraph.size() && count < letters; ++count) {
    const gunichar character =
        g_utf8_get_char_validated(paragraph.data() + kept, static_cast<gssize>(paragraph.size() - kept));
    if (isDirectionControl(character) && ++controls > kMostDirectionControls) break;
    kept = nextLetter(paragraph, kept);
  }
  if (kept <= static_cast<size_t>(kMostDirectionRuns)) return kept;
  return runsFrom(paragraph.substr(0, kept), kMostDirectionRuns).end;
}

/// The length of the paragraph's end, if one starts at that byte, as the library ends paragraphs.
size_t paragraphEndAt(std::string_view text, size_t at) {
  if (text.compare(at, 2, "\r\n") == 0) return 2;
  if (text[at] == '\n' || text[at] == '\r') return 1;
  return text.compare(at, 3, "\u2029") == 0 ? 3 : 0;
}

/// How many bytes of the text are laid out, cut where laying out more would cost more than any honest text needs.
size_t affordableLength(std::string_view text) {
  constexpr size_t kSurelyAffordable = 3 * kMostDirectionControls;  // bytes; fewer letters than any bound counts
  if (text.size() <= kSurelyAffordable) return text.size();
  size_t letters = 0, start = 0, lastEnd = 0;
  for (int paragraphs = 1; start < text.size(); ++paragraphs) {
    if (paragraphs > kMostParagraphs) return lastEnd;
    size_t end = start;
    while (end < text.size() && paragraphEndAt(text, end) == 0) ++end;
    const std::string_view paragraph = text.substr(start, end - start);
    const size_t kept = affordableParagraph(paragraph, kMostLetters - letters);
    if (kept < paragraph.size()) return start + kept;
    for (size_t at = 0; at < paragraph.size(); at = nextLetter(paragraph, at)) ++letters;
    if (end == text.size()) break;
    lastEnd = end;
    start = end + paragraphEndAt(text, end);
  }
  return text.size();
}

std::string valid(const std::string& text) {
  const Owned<char, g_free> made(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
  return made.get();
}

int pixelsFor(double points, double scale) {
  return static_cast<int>(std::clamp(std::ceil(points * scale), 1.0, kMaxBitmapSide));
}

}  // namespace

struct Fonts::Impl {
  Owned<PangoContext, g_object_unref> context{pango_font_map_create_context(pango_cairo_font_map_get_default())};
  std::unordered_map<TextSpec, Size, SpecHash> measured;

  // Without hinting and rounding, a text breaks at the same places at every scale.
  Impl() {
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_language(context.get(), pango_language_from_string("ja"));
  }

  Layout layOut(const TextSpec& spec) const {
    Layout layout(pango_layout_new(context.get()));
    pango_layout_set_font_description(layout.get(), describe(spec).get());
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(),
                           pango_attr_line_height_new_absolute(pango_units_from_double(spec.size * kLineHeight)));
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_alignment(layout.get(), alignment(spec.align));
    const std::string text = asLaidOut(valid(spec.text));
    pango_layout_set_wrap(layout.get(),
                          spec.boxWidth > 0 && hasLongWord(text) ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
    if (spec.boxWidth > 0) pango_layout_set_width(layout.get(), pango_units_from_double(spec.boxWidth));
    pango_layout_set_text(layout.get(), text.c_str(), static_cast<int>(text.size()));
    return layout;
  }
};

Fonts::Fonts() : impl_(std::make_unique<Impl>()) {}
Fonts::~Fonts() = default;

Size Fonts::measure(const TextSpec& spec) {
  if (spec.boxWidth > 0 && spec.boxHeight > 0) return {spec.boxWidth, spec.boxHeight};
  if (const auto known = impl_->measured.find(spec); known != impl_->measured.end()) return known->second;
  const Layout layout = impl_->layOut(spec);
  int width = 0;
  pango_layout_get_size(layout.get(), &width, nullptr);
  const double height = pango_layout_get_line_count(layout.get()) * spec.size * kLineHeight;
  if (impl_->measured.size() >= kMaxMeasurements) impl_->measured.clear();
  return impl_->measured[spec] = {spec.boxWidth > 0 ? spec.boxWidth : pango_units_to_double(width),
                                  spec.boxHeight > 0 ? spec.boxHeight : height};
}

Bitmap Fonts::rasterise(const TextSpec& spec, double scale) {
  const Size size = measure(spec);
  const int width = pixelsFor(size.width, scale);
  Bitmap bitmap{width, std::min(pixelsFor(size.height, scale), static_cast<int>(kMaxBitmapPixels / width))};
  try {
    bitmap.pixels.resize(size_t{4} * bitmap.width * bitmap.height);
  } catch (const std::bad_alloc&) {
    return {};  // drawn as nothing, and tried again at the next frame
  }
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, 4 * bitmap.width));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  cairo_scale(cairo.get(), scale, scale);
  cairo_set_source_rgb(cairo.get(), 1, 1, 1);
  pango_cairo_show_layout(cairo.get(), impl_->layOut(spec).get());
  cairo_surface_flush(surface.get());
  // Cairo puts blue first, which shows in coloured emoji.
  for (size_t i = 0; i < bitmap.pixels.size(); i += 4) std::swap(bitmap.pixels[i], bitmap.pixels[i + 2]);
  return bitmap;
}

Box Fonts::caret(const TextSpec& spec, size_t index) {
  const Layout layout = impl_->layOut(spec);
  const size_t shown = std::strlen(pango_layout_get_text(layout.get()));  // past its cut, a text ends where it is cut
  const int byte = static_cast<int>(std::min(laidOutIndex(valid(spec.text), std::min(index, spec.text.size())), shown));
  PangoRectangle place;
  int line = 0;
  pango_layout_get_cursor_pos(layout.get(), byte, &place, nullptr);
  pango_layout_index_to_line_x(layout.get(), byte, false, &line, nullptr);
  const double height = spec.size * kLineHeight;
  return {pango_units_to_double(place.x), line * height, 0, height};
}

size_t Fonts::indexAt(const TextSpec& spec, Point p) {
  const Layout layout = impl_->layOut(spec);
  int index = 0, trailing = 0;
  pango_layout_xy_to_index(layout.get(), pango_units_from_double(p.x), pango_units_from_double(p.y), &index, &trailing);
  const char* text = pango_layout_get_text(layout.get());
  const auto laidOut = static_cast<size_t>(g_utf8_offset_to_pointer(text + index, trailing) - text);
  return std::min(textIndex(valid(spec.text), laidOut), spec.text.size());
}

std::string Fonts::missingFamily() {
  for (const char* family : {kAppFamily, kFallbackFamily}) {
    if (!pango_font_map_get_family(pango_context_get_font_map(impl_->context.get()), family)) return family;
  }
  return "";
}

std::string withFewMarks(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  eachKeptCharacter(text, [&](size_t at, size_t length) { kept.append(text, at, length); });
  return kept;
}

size_t directionRuns(std::string_view text) { return runsFrom(text, std::numeric_limits<size_t>::max()).count; }

std::string asLaidOut(std::string_view text) {
  std::string kept = withFewMarks(text);
  kept.resize(affordableLength(kept));
  return kept;
}

std::vector<std::string> splitAtLineBreaks(const std::string& text) {
  const auto length = static_cast<size_t>(g_utf8_strlen(text.c_str(), -1));
  std::vector<PangoLogAttr> attributes(length + 1);
  pango_get_log_attrs(text.c_str(), -1, -1, pango_language_from_string("ja"), attributes.data(),
                      static_cast<int>(attributes.size()));
  std::vector<std::string> pieces;
  const char* character = text.c_str();
  for (size_t i = 0; i < length; ++i) {
    const char* next = g_utf8_next_char(character);
    if (i == 0 || attributes[i].is_line_break) pieces.emplace_back();
    pieces.back().append(character, next);
    character = next;
  }
  return pieces;
}

}  // namespace tulvex
