#include "platform/web_page.h"

#include <litehtml/litehtml.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <new>
#include <set>
#include <utility>

#include "platform/drawables.h"
#include "platform/html_bounds.h"
#include "platform/pictures.h"
#include "platform/url.h"

namespace tulvex {
namespace {

namespace html = litehtml;

constexpr int kDefaultFontSize = 14;
constexpr int kBoldWeight = 600;
constexpr size_t kMaxResources = 200;
/// The files of its pictures and sheets that a page keeps as they came.
constexpr size_t kMostResourceBytes = size_t{64} << 20;
// A page keeps its pictures as files, and each is decoded as it comes into view, at the size it is drawn there, onto
// the graphics card. Its cost is that of decoding every pixel of the file whatever the size drawn, and of the card
// taking those at full size, about 20 ns a pixel here: this is under a second for all, thirteen screenshots of a large
// phone. The decoder reads it from the headers before anything is decoded.
constexpr double kMostPicturePixels = 40 << 20;
constexpr Color kMissingPictureFrame{190, 190, 190};

// What a page may hold. The layout walks the elements, the blocks of a style sheet and the brackets of a selector by
// recursion, so their depths stay far below those at which it runs out of stack in every build. Its time grows with
// the elements times the selectors, with each ancestor tried for each step of a selector to any ancestor, and twice
// over for each table cell nested in another; the figures keep the worst page within about a second, and a support
// or news page well within them.
constexpr size_t kMostTags = 50'000;  // bounds the parser's own time, which grows with the depth times the tags
constexpr size_t kParserMemory = size_t{64} << 20;
constexpr size_t kDeepestLaidOut = 256;
constexpr size_t kMostElements = 5'000;
constexpr size_t kMostTextBytes = size_t{256} << 10;
constexpr size_t kDeepestStyle = 16;
constexpr size_t kDeepestBrackets = 16;
constexpr size_t kLongestSelector = 1'024;
constexpr size_t kDeepestCells = 8;
// Placing a float tries each place beside or below those before it, against each of them: its time grows with the cube
// of the floats that find no room beside the others, about 0.6 s for a thousand here, and with the lines beside them.
// This leaves room for the matching.
constexpr size_t kMostFloats = 1000;
// In units of trying one step of a selector on one element, about 20 ns here; matching a selector at all costs as
// much as 25 of them.
constexpr double kMostMatching = 2.5e7;
constexpr double kMatchingPerSelector = 25;
// The texts of a page are rasterised as they come into view, and kept while they show: in points, this is fourteen
// times the view's area, and about 32 MB at two pixels to the point.
constexpr double kMostTextInView = 2e6;

constexpr const char* kDefaultStyle = R"(
  html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, form, center, blockquote, address,
  header, footer, section, article, nav, main, aside, figure { display: block }
  head, title, meta, link, style, script, template { display: none }
  html { width: 100%; height: 100%; position: relative }
  body { margin: 8px; line-height: 1.5 }
  p, ul, ol, dl, pre, blockquote, h1, h2, h3, h4, h5, h6 { margin-top: 0.8em; margin-bottom: 0.8em }
  h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
  h1 { font-size: 1.5em } h2 { font-size: 1.3em } h3 { font-size: 1.15em } small { font-size: 0.85em }
  a[href] { color: #1558c0; text-decoration: underline } u { text-decoration: underline }
  ul, ol { padding-left: 24px } ul { list-style-type: disc } ol { list-style-type: decimal }
  li { display: list-item } dd, blockquote { margin-left: 20px }
  br { display: inline-block } img { display: inline-block } pre { white-space: pre-wrap }
  center, th { text-align: center } hr { border-top: 1px solid #bbb; margin: 8px 0 }
  table { display: table; border-spacing: 2px } tr { display: table-row } caption { display: table-caption }
  tbody { display: table-row-group } thead { display: table-header-group } tfoot { display: table-footer-group }
  td, th { display: table-cell; padding: 2px; vertical-align: middle }
)";

Color toColor(html::web_color c) { return {1.0 * c.red, 1.0 * c.green, 1.0 * c.blue, 1.0 * c.alpha}; }

/// The ways of choosing `k` of `n`, past which counting is pointless.
double choices(size_t n, size_t k) {
  if (k > n) return 0;
  double ways = 1;
  for (size_t i = 0; i < k && ways < kMostMatching; ++i) ways = ways * static_cast<double>(n - i) / static_cast<double>(i + 1);
  return ways;
}

/// The most the layout can spend matching these selectors on the elements of the page.
double matchingCost(const std::vector<size_t>& openSteps, const HtmlShape& page) {
  double cost = 0;
  for (const size_t steps : openSteps) {
    for (size_t depth = 1; depth < page.elementsAtDepth.size() && cost <= kMostMatching; ++depth) {
      cost += static_cast<double>(page.elementsAtDepth[depth]) * (kMatchingPerSelector + choices(depth, steps));
    }
  }
  return cost;
}

bool styleFits(const CssShape& css) {
  return css.blockDepth <= kDeepestStyle && css.bracketDepth <= kDeepestBrackets &&
         css.longestSelector <= kLongestSelector;
}

/// What the layout will find costly in the page, now that its styles are known.
struct LayoutShape {
  size_t cellNesting = 0;  ///< How deeply the table cells that the layout will size nest, each in another.
  size_t floats = 0;
};

LayoutShape layoutShapeOf(const html::element::ptr& root) {
  LayoutShape shape;
  std::vector<std::pair<html::element::ptr, size_t>> due{{root, 0}};
  while (!due.empty()) {
    auto [element, cells] = std::move(due.back());
    due.pop_back();
    if (element->get_display() == html::display_table_cell) shape.cellNesting = std::max(shape.cellNesting, ++cells);
    shape.floats += element->get_float() != html::float_none;
    for (size_t i = 0; i < element->get_children_count(); ++i) {
      due.emplace_back(element->get_child(static_cast<int>(i)), cells);
    }
  }
  return shape;
}

}  // namespace

class WebPage::Impl final : public html::document_container {
 public:
  Impl(Fonts& fonts, Size view, std::string url, std::string source)
      : fonts_(fonts), view_(view), url_(std::move(url)), source_(std::move(source)) {
    context_.load_master_stylesheet(kDefaultStyle);
    try {
      fits_ = admit();
    } catch (const std::bad_alloc&) {
      fits_ = false;
    }
  }

  void giveUp() { fits_ = false; }

  bool paint(Parent sheet) {
    document.reset();
    faces_.clear();
    imported_.clear();
    texts_.clear();
    base_ = url_;
    matching_ = pageMatching_;
    if (!fits_) return false;
    sheet_ = sheet;
    try {
      document = html::document::createFromUTF8(source_.c_str(), this, &context_);
      const LayoutShape costly = layoutShapeOf(document->root());
      if (costly.cellNesting > kDeepestCells || costly.floats > kMostFloats) fits_ = false;
      if (fits_) {
        document->render(static_cast<int>(view_.width));
        const html::position all(0, 0, static_cast<int>(view_.width),
                                 std::max(document->height(), static_cast<int>(view_.height)));
        document->draw(0, 0, 0, &all);
        endRun();
        if (mostTextInView() > kMostTextInView) fits_ = false;
      }
    } catch (const std::bad_alloc&) {
      fits_ = false;
    }
    if (!fits_) {
      run_ = {};
      document.reset();
    }
    sheet_ = nullptr;
    return fits_;
  }

  html::uint_ptr create_font(const char*, int size, int weight, html::font_style, unsigned decoration,
                             html::font_metrics* metrics) override {
    faces_.push_back({1.0 * size, weight >= kBoldWeight, (decoration & html::font_decoration_underline) != 0});
    if (metrics) {
      metrics->height = static_cast<int>(std::lround(size * kLineHeight));
      metrics->ascent = size;
      metrics->descent = metrics->height - size;
      metrics->x_height = size / 2;
    }
    return faces_.size();
  }

  int text_width(const char* text, html::uint_ptr font) override {
    return static_cast<int>(std::lround(fonts_.measure(specFor(text, font)).width));
  }

  void split_text(const char* text, const std::function<void(const char*)>& onWord,
                  const std::function<void(const char*)>& onSpace) override {
    for (const std::string& piece : splitAtLineBreaks(text)) {
      const size_t end = piece.find_last_not_of(" \t\r\n\f") + 1;
      if (end > 0) onWord(piece.substr(0, end).c_str());
      for (const char space : piece.substr(end)) onSpace(std::string(1, space).c_str());
    }
  }

  /// Words come one by one; those that continue each other become one text.
  void draw_text(html::uint_ptr, const char* text, html::uint_ptr font, html::web_color color,
                 const html::position& place) override {
    if (font != run_.font || toColor(color) != run_.color || place.y != run_.place.y || place.x != run_.place.right()) {
      endRun();
      run_ = {"", font, toColor(color), {place.x, place.y, 0, place.height}};
    }
    run_.text += text;
    run_.place.width += place.width;
  }

  void draw_list_marker(html::uint_ptr, const html::list_marker& marker) override {
    const html::position& place = marker.pos;
    newCircle(sheet_, place.x + place.width / 2.0, place.y + place.height / 2.0, 2, toColor(marker.color));
  }

  void draw_background(html::uint_ptr, const html::background_paint& paint) override {
    endRun();
    const html::position& box = paint.clip_box;
    if (paint.color.alpha > 0) {
      newRoundedRect(sheet_, box.x, box.y, box.width, box.height, paint.border_radius.top_left_x, toColor(paint.color));
    }
    if (paint.image.empty()) return;
    if (const auto picture = pictureAt(paint.image, paint.baseurl.c_str())) {
      auto image = sheet_->add<Image>(picture).anchored(0, 0).at(paint.position_x, paint.position_y);
      image.stretched(paint.image_size.width, paint.image_size.height);
    } else {
      frameMissingPicture(box);
    }
  }

  /// So that the reader sees that something belongs there.
  void frameMissingPicture(const html::position& box) {
    if (box.width < 2 || box.height < 2) return;
    const double left = box.x + 0.5, top = box.y + 0.5, right = box.right() - 0.5, bottom = box.bottom() - 0.5;
    newLine(sheet_, {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}}, 1, kMissingPictureFrame);
  }

  void draw_borders(html::uint_ptr, const html::borders& borders, const html::position& box, bool) override {
    const auto side = [&](const html::border& border, int x, int y, int width, int height) {
      if (border.width > 0 && border.style > html::border_style_hidden) {
        newRect(sheet_, x, y, width, height, toColor(border.color));
      }
    };
    side(borders.top, box.x, box.y, box.width, borders.top.width);
    side(borders.bottom, box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width);
    side(borders.left, box.x, box.y, borders.left.width, box.height);
    side(borders.right, box.right() - borders.right.width, box.y, borders.right.width, box.height);
  }

  void load_image(const char* source, const char* base, bool) override { pictureAt(source, base); }

  /// A picture left out keeps its place, as its header gives it.
  void get_image_size(const char* source, const char* base, html::size& size) override {
    const Size known = *source ? resourceAt(resolve(source, base)).size : Size{};
    size.width = static_cast<int>(known.width);
    size.height = static_cast<int>(known.height);
  }

  void import_css(std::string& text, const std::string& url, std::string& base) override {
    base = resolve(url, base.c_str());
    // A sheet that imports itself is read once, and one nested too deeply is left out.
    if (imported_.insert(base).second) text = resourceAt(base).bytes;
    if (!styleFits(measureCss(text))) return text.clear();
    text.resize(keptOf(text, matching_));
  }

  void get_client_rect(html::position& client) const override {
    client = {0, 0, static_cast<int>(view_.width), static_cast<int>(view_.height)};
  }

  void get_media_features(html::media_features& media) const override {
    media.type = html::media_type_screen;
    media.width = media.device_width = static_cast<int>(view_.width);
    media.height = media.device_height = static_cast<int>(view_.height);
    media.color = 8;
    media.resolution = 96;
  }

  void on_anchor_click(const char* url, const html::element::ptr&) override { clicked = resolve(url, nullptr); }
  void set_base_url(const char* url) override { base_ = resolveUrl(url_, url ? url : ""); }
  void get_language(std::string& language, std::string&) const override { language = "ja"; }
  int pt_to_px(int points) const override { return points * 4 / 3; }
  int get_default_font_size() const override { return kDefaultFontSize; }
  const char* get_default_font_name() const override { return "sans-serif"; }
  html::element::ptr create_element(const char*, const html::string_map&, const html::document::ptr&) override {
    return nullptr;
  }
  void delete_font(html::uint_ptr) override {}
  void set_caption(const char*) override {}
  void link(const html::document::ptr&, const html::element::ptr&) override {}
  void set_cursor(const char*) override {}
  void transform_text(std::string&, html::text_transform) override {}
  void set_clip(const html::position&, const html::border_radiuses&, bool, bool) override {}
  void del_clip() override {}

  struct Resource {
    std::string bytes;
    std::shared_ptr<const Picture> picture;
    Size size;  ///< Of a picture, also of one left out.
  };

  std::map<std::string, Resource> resources;
  std::vector<std::string> wanted;
  size_t supplied = 0;  ///< Bytes of the resources taken so far.
  double picturePixels = 0;  ///< That the pictures taken so far decode, as the decoder reads their headers.
  std::optional<std::string> clicked;
  html::document::ptr document;

 private:
  struct Face {
    double size;
    bool bold, underlined;
  };

  /// Where a text stands on the page, in points.
  struct PlacedText {
    double top, bottom, area;
  };

  struct Run {
    std::string text;
    html::uint_ptr font = 0;
    Color color;
    html::position place;
  };

  Face faceOf(html::uint_ptr font) const { return font == 0 ? Face{kDefaultFontSize} : faces_.at(font - 1); }

  TextSpec specFor(std::string text, html::uint_ptr font) const {
    return {.text = std::move(text), .size = faceOf(font).size, .bold = faceOf(font).bold};
  }

  /// Whether the page, as the parser builds it, and its own style sheets stay within what the layout can take. The
  /// rules of its sheets past what matching may cost are left out of the page, as a sheet it imports is.
  bool admit() {
    const std::string_view page = std::string_view(source_).substr(0, source_.find('\0'));  // read as a C string
    if (page.size() > kLargestPage || tagsAtMost(page) > kMostTags) return false;
    auto shape = parseHtmlShape(page, kParserMemory);
    if (!shape || shape->depth > kDeepestLaidOut || shape->elements > kMostElements ||
        shape->textBytes > kMostTextBytes) {
      return false;
    }
    shape_ = std::move(*shape);
    for (const std::string& style : shape_.styles) {
      if (!styleFits(measureCss(style))) return false;
    }
    shape_.styles.clear();
    static const CssShape master = measureCss(kDefaultStyle);
    pageMatching_ = matchingCost(master.openSteps, shape_);
    for (const auto& [from, to] : shape_.sheets) {
      const size_t kept = keptOf(page.substr(from, to - from), pageMatching_);
      std::fill(source_.begin() + static_cast<std::ptrdiff_t>(from + kept),
                source_.begin() + static_cast<std::ptrdiff_t>(to), ' ');
    }
    return true;
  }

  /// How many bytes of the sheet hold the whole rules that matching can still afford, which it then spends.
  size_t keptOf(std::string_view sheet, double& spent) const {
    const CssShape css = measureCss(sheet);
    size_t kept = 0;
    for (size_t i = 0; i < css.openSteps.size(); ++i) {
      const double cost = matchingCost({css.openSteps[i]}, shape_);
      if (spent + cost > kMostMatching) {
        spent = kMostMatching;  // nothing more fits, here or in a later sheet
        return kept;
      }
      spent += cost;
      if (i + 1 == css.openSteps.size() || css.ruleEnds[i + 1] != css.ruleEnds[i]) kept = css.ruleEnds[i];
    }
    return sheet.size();
  }

  /// The most area of texts that shows at once, at some scroll of the view. Each text is rasterised whole when any
  /// of it shows.
  double mostTextInView() const {
    std::vector<std::pair<double, double>> changes;  // scroll offsets at which a text comes into view or leaves it
    for (const PlacedText& text : texts_) {
      changes.emplace_back(text.top - view_.height, text.area);
      changes.emplace_back(text.bottom, -text.area);
    }
    std::sort(changes.begin(), changes.end());  // one that leaves before one that comes at the same offset
    double shown = 0, most = 0;
    for (const auto& [offset, area] : changes) {
      shown += area;
      most = std::max(most, shown);
    }
    return most;
  }

  void endRun() {
    const Run run = std::exchange(run_, {});
    if (run.text.find_first_not_of(' ') == std::string::npos) return;
    texts_.push_back({1.0 * run.place.y, 1.0 * run.place.bottom(), 1.0 * run.place.width * run.place.height});
    sheet_->add<Text>(specFor(run.text, run.font)).anchored(0, 0).at(run.place.x, run.place.y)->fill = run.color;
    if (faceOf(run.font).underlined)
      newRect(sheet_, run.place.x, run.place.bottom() - 1, run.place.width, 0.7, run.color);
  }

  std::string resolve(const std::string& link, const char* base) const {
    return resolveUrl(base && *base ? base : base_, link);
  }

  /// Empty until it is supplied.
  Resource resourceAt(const std::string& url) {
    if (const auto known = resources.find(url); known != resources.end()) return known->second;
    if (resources.size() < kMaxResources && Url::parse(url).isWeb()) {
      resources[url] = {};
      wanted.push_back(url);
    }
    return {};
  }

  std::shared_ptr<const Picture> pictureAt(const std::string& source, const char* base) {
    return source.empty() ? nullptr : resourceAt(resolve(source, base)).picture;
  }

  Fonts& fonts_;
  Size view_;
  std::string url_, base_, source_;
  bool fits_ = false;
  HtmlShape shape_;
  double pageMatching_ = 0, matching_ = 0;  ///< The page's own selectors, and with those imported so far.
  html::context context_;
  std::vector<Face> faces_;
  std::set<std::string> imported_;
  Ref<Group> sheet_;
  Run run_;
  std::vector<PlacedText> texts_;
};

WebPage::WebPage(Fonts& fonts, Size view, std::string url, std::string html)
    : impl_(std::make_unique<Impl>(fonts, view, std::move(url), std::move(html))) {}

WebPage::~WebPage() { impl_->document.reset(); }

bool WebPage::paint(Parent sheet) { return impl_->paint(sheet); }
std::vector<std::string> WebPage::takeWanted() { return std::exchange(impl_->wanted, {}); }
double WebPage::height() const { return impl_->document ? impl_->document->height() : 0; }

void WebPage::supply(const std::string& url, std::string bytes) {
  // Past its share, a page's further pictures and sheets are left out, as if they had not come. A picture is bounded
  // by what it decodes to, a sheet by its bytes.
  try {
    const auto size = Picture::sizeOf(bytes);
    if (!size && bytes.size() > kLargestSheet) return;
    const double pixels = size ? size->width * size->height : 0;
    if (impl_->supplied + bytes.size() > kMostResourceBytes || impl_->picturePixels + pixels > kMostPicturePixels) {
      if (size) impl_->resources[url] = {.size = *size};  // framed in its place
      return;
    }
    impl_->picturePixels += pixels;
    impl_->supplied += bytes.size();
    auto picture = size ? Picture::fromBytes(url, std::move(bytes)) : nullptr;
    impl_->resources[url] = {picture ? "" : std::move(bytes), picture, size.value_or(Size{})};
  } catch (const std::bad_alloc&) {
    impl_->giveUp();  // the next paint shows the failure page
  }
}

std::optional<std::string> WebPage::linkAt(Point p) {
  if (!impl_->document) return {};
  const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
  html::position::vector changed;
  impl_->document->on_lbutton_down(x, y, x, y, changed);
  impl_->document->on_lbutton_up(x, y, x, y, changed);
  return std::exchange(impl_->clicked, std::nullopt);
}

}  // namespace tulvex
