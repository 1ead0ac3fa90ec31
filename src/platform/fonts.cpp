#include "platform/fonts.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/owned.h"

namespace tulvex {
namespace {

constexpr const char* kAppFamily = "M PLUS 1";
constexpr const char* kFallbackFamily = "Migu 1C";
constexpr size_t kMaxMeasurements = 8192;
constexpr double kMaxBitmapSide = 8192;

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
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    if (spec.boxWidth > 0) pango_layout_set_width(layout.get(), pango_units_from_double(spec.boxWidth));
    const Owned<char, g_free> valid(g_utf8_make_valid(spec.text.data(), static_cast<gssize>(spec.text.size())));
    pango_layout_set_text(layout.get(), valid.get(), -1);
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
  Bitmap bitmap{pixelsFor(size.width, scale), pixelsFor(size.height, scale)};
  bitmap.pixels.resize(size_t{4} * bitmap.width * bitmap.height);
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
  const int byte = static_cast<int>(std::min(index, spec.text.size()));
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
  return std::min<size_t>(g_utf8_offset_to_pointer(text + index, trailing) - text, spec.text.size());
}

std::string Fonts::missingFamily() {
  for (const char* family : {kAppFamily, kFallbackFamily}) {
    if (!pango_font_map_get_family(pango_context_get_font_map(impl_->context.get()), family)) return family;
  }
  return "";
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
