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
constexpr size_t kMostElements = 5'000;  // laid out at about 20 µs each here; a page past them is cut
constexpr size_t kMostTextBytes = size_t{256} << 10;
constexpr size_t kDeepestStyle = 16;
constexpr size_t kDeepestBrackets = 16;
constexpr size_t kLongestSelector = 1'024;
constexpr size_t kDeepestCells = 8;
// Placing a float, the layout tries each place beside or below the floats that it can meet, and checks each place
// against every float of its formatting context: in units of such a check, its cost is the floats it can meet times
// those of its context. Floats meet in one formatting context, since the last element that clears them all, and no
// floats of another; a thousand that all meet cost this, 0.45 s here. This leaves room for the matching.
constexpr double kMostFloatPlacing = 1000.0 * 999 * 1999 / 6;
// In units of about 20 ns here, as the matching was timed: trying a selector's rightmost step on an element costs 3
// of them, trying a step on an ancestor 1, counting over a sibling a tenth, and copying the declarations of a rule
// that matches 5 and 20 for each declaration. A framework's sheet of 2,800 rules on a news page of 600 elements costs
// about six million.
constexpr double kMostMatching = 2.5e7;
constexpr double kTryingSelector = 3;
constexpr double kCountingSibling = 0.1;
constexpr double kCopyingRule = 5;
constexpr double kCopyingDeclaration = 20;
// Laying out a text, the text library takes each stretch of one direction apart, and its time grows with the letters
// times the stretches: a word of 60,000 letters that change direction at each letter takes 2.7 s here, one of a single
// direction a few milliseconds. The layout measures each word, and the page draws each line, as the same again.
constexpr double kMostTextLayout = 1e8;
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

/// The depths of the elements that could match a selector's rightmost step: those with the name that fewest have.
/// Null for every element.
const std::vector<size_t>* candidatesFor(const CssSelector& selector, const HtmlShape& page) {
  static const std::vector<size_t> none;
  const std::vector<size_t>* fewest = nullptr;
  for (const std::string& name : selector.rightmost) {
    const auto found = page.depthsByName.find(name);
    if (found == page.depthsByName.end()) return &none;
    if (!fewest || found->second.size() < fewest->size()) fewest = &found->second;
  }
  return fewest;
}

/// The most the layout can spend matching a selector to the elements of the page: it tries the rightmost step on
/// each, the steps to the left on those that it fits, and copies its rule to those that the whole may match.
double matchingCost(const CssSelector& selector, const HtmlShape& page) {
  const bool mayMatch = std::all_of(selector.names.begin(), selector.names.end(),
                                    [&](const std::string& name) { return page.depthsByName.contains(name); });
  const double siblings = selector.countsSiblings ? kCountingSibling * static_cast<double>(page.mostSiblings) : 0;
  const double copying = mayMatch ? kCopyingRule + kCopyingDeclaration * static_cast<double>(selector.declarations) : 0;
  const auto candidate = [&](size_t depth) { return (1 + choices(depth, selector.openSteps)) * (1 + siblings) + copying; };
  double cost = 0;
  for (size_t depth = 1; depth < page.elementsAtDepth.size(); ++depth) {
    cost += kTryingSelector * static_cast<double>(page.elementsAtDepth[depth]);
  }
  if (const std::vector<size_t>* depths = candidatesFor(selector, page)) {
    for (size_t i = 0; i < depths->size() && cost <= kMostMatching; ++i) cost += candidate((*depths)[i]);
  } else {
    for (size_t depth = 1; depth < page.elementsAtDepth.size() && cost <= kMostMatching; ++depth) {
      cost += static_cast<double>(page.elementsAtDepth[depth]) * candidate(depth);
    }
  }
  return cost;
}

/// That of all the selectors of a sheet.
double matchingCost(const CssShape& sheet, const HtmlShape& page) {
  double cost = 0;
  for (size_t i = 0; i < sheet.selectors.size() && cost <= kMostMatching; ++i) {
    cost += matchingCost(sheet.selectors[i], page);
  }
  return cost;
}

bool styleFits(const CssShape& css) {
  return css.blockDepth <= kDeepestStyle && css.bracketDepth <= kDeepestBrackets &&
         css.longestSelector <= kLongestSelector;
}

/// What laying out the words of the page's texts costs, before any is measured: the letters of each word times its
/// stretches of one direction.
double textLayoutCost(const std::vector<std::string>& texts) {
  double cost = 0;
  for (const std::string& text : texts) {
    for (const std::string& word : splitAtLineBreaks(text)) {
      const auto letters = std::count_if(word.begin(), word.end(), [](char c) { return (c & 0xC0) != 0x80; });
      cost += static_cast<double>(letters) * static_cast<double>(directionRuns(word));
    }
  }
  return cost;
}

/// Where a page past the elements that it may hold is cut, so that it is drawn as far as they go: before the tag of
/// the first element past them, as the parser builds them. An element that the parser adds of its own, such as the
/// body, is counted as well, and one that it opens again for a misnested tag where it was first opened.
size_t endOfElements(const HtmlShape& page, size_t most) {
  const size_t added = page.elements - page.elementStarts.size();
  const size_t kept = most > added ? most - added : 0;
  return kept < page.elementStarts.size() ? page.elementStarts[kept] : 0;
}

/// Lays a float out in the flow, as if it were not floated.
void layInFlow(const html::element::ptr& element) {
  element->set_attr("style", "");  // read again with the styles, it would float the element again
  element->add_style("float: none !important", "");
  element->parse_styles(true);
}

/// The floats of one formatting context, and those of them that the next can meet.
struct FloatContext {
  double held = 0, meeting = 0;
};

/// Lays out in the flow each float past what placing the floats may cost, now that the styles are known, and tells
/// how deeply the table cells that the layout will size nest, each in another.
size_t settleFloats(const html::element::ptr& root) {
  struct Due {
    html::element::ptr element;
    size_t cells, context;
  };
  std::vector<FloatContext> contexts(1);
  std::vector<Due> due{{root, 0, 0}};
  double placing = 0;
  size_t cellNesting = 0;
  while (!due.empty()) {
    auto [element, cells, context] = std::move(due.back());
    due.pop_back();
    if (element->get_display() == html::display_none) continue;
    if (element->get_display() == html::display_table_cell) cellNesting = std::max(cellNesting, ++cells);
    FloatContext& floats = contexts[context];
    if (element->get_float() != html::float_none) {
      const double cost = floats.meeting * floats.held;
      if (placing + cost <= kMostFloatPlacing) {
        placing += cost;
        ++floats.meeting;
        ++floats.held;
      } else {
        layInFlow(element);
      }
    } else if (element->get_clear() == html::clear_both && element->in_normal_flow()) {
      floats.meeting = 0;
    }
    if (element->is_floats_holder()) {
      context = contexts.size();
      contexts.emplace_back();
    }
    for (size_t i = element->get_children_count(); i-- > 0;) {
      due.push_back({element->get_child(static_cast<int>(i)), cells, context});
    }
  }
  return cellNesting;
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
      if (settleFloats(document->root()) > kDeepestCells) fits_ = false;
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
    source_.resize(std::min(source_.find('\0'), source_.size()));  // read as a C string
    if (source_.size() > kLargestPage || tagsAtMost(source_) > kMostTags) return false;
    auto shape = parseHtmlShape(source_, kParserMemory);
    if (shape && shape->elements > kMostElements) {
      source_.resize(endOfElements(*shape, kMostElements));
      shape = parseHtmlShape(source_, kParserMemory);
    }
    const std::string_view page = source_;
    if (!shape || shape->depth > kDeepestLaidOut || shape->elements > kMostElements ||
        shape->textBytes > kMostTextBytes || textLayoutCost(shape->texts) > kMostTextLayout) {
      return false;
    }
    shape_ = std::move(*shape);
    for (const std::string& style : shape_.styles) {
      if (!styleFits(measureCss(style))) return false;
    }
    shape_.styles.clear();
    shape_.texts.clear();
    static const CssShape master = measureCss(kDefaultStyle);
    pageMatching_ = matchingCost(master, shape_);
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
    for (size_t i = 0; i < css.selectors.size(); ++i) {
      const double cost = matchingCost(css.selectors[i], shape_);
      if (spent + cost > kMostMatching) {
        spent = kMostMatching;  // nothing more fits, here or in a later sheet
        return kept;
      }
      spent += cost;
      if (i + 1 == css.selectors.size() || css.ruleEnds[i + 1] != css.ruleEnds[i]) kept = css.ruleEnds[i];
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
