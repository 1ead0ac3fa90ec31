#include "platform/web_view.h"

#include <gmock/gmock.h>

#include <deque>
#include <map>

#include "platform/html_bounds.h"
#include "platform/screen.h"
#include "platform/stage.h"
#include "platform/url.h"
#include "platform/web_page.h"
#include "tests/support/hostile_pages.h"
#include "tests/support/honest_pages.h"

namespace tulvex {
namespace {

using testing::ElementsAre;

class Site : public Http {
 public:
  void send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) override {
    asked.push_back(request.url);
    replies_.push_back([onDone, reply = pages[request.url]] { onDone(reply); });
    mostAtOnce = std::max(mostAtOnce, replies_.size());
  }
  void poll(int = 0) override {
    while (!replies_.empty()) {
      const Action reply = std::move(replies_.front());
      replies_.pop_front();
      reply();
    }
  }
  int pending() const override { return static_cast<int>(replies_.size()); }

  std::map<std::string, HttpResponse> pages;
  std::vector<std::string> asked;
  size_t mostAtOnce = 0;  ///< Requests unanswered at once.

 private:
  std::deque<Action> replies_;
};

const Text* findText(const Node& node, const std::string& start) {
  if (const auto* text = dynamic_cast<const Text*>(&node)) return text->text().starts_with(start) ? text : nullptr;
  if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (const Node* child : group->children()) {
      if (const Text* found = findText(*child, start)) return found;
    }
  }
  return nullptr;
}

class Browsing : public testing::Test {
 protected:
  /// The page draws the pictures of those many addresses, each over all the others.
  std::string pictures(const std::string& bytes, int count, const std::string& folder = "p") {
    const std::string address = "http://a.test/" + folder + "/";
    for (int i = 0; i < count; ++i) site.pages[address + std::to_string(i) + ".png"] = {.status = 200, .body = bytes};
    return stackedPictures(address, count);
  }

  /// Paragraphs of screenshots of a large phone, each drawn that many points wide.
  std::string screenshots(int count, int width) {
    static const std::string shot = pngOf(1170, 2532);
    std::string html;
    for (int i = 0; i < count; ++i) {
      const std::string address = "http://a.test/shots/" + std::to_string(i) + ".png";
      site.pages[address] = {.status = 200, .body = shot};
      html += "<p><img width=" + std::to_string(width) + " src='" + address + "'>";
    }
    return html;
  }

  /// The page links this sheet.
  std::string linked(const std::string& sheet) {
    const std::string address = "http://a.test/s/" + std::to_string(site.pages.size()) + ".css";
    site.pages[address] = {.status = 200, .body = sheet};
    return "<link rel=stylesheet href='" + address + "'>";
  }

  void open(const std::string& html) {
    site.pages["http://a.test/help/1"] = {.status = 200, .body = html};
    view->request("http://a.test/help/1");
    site.poll();
  }
  void tap(const std::string& label) {
    const Text* text = findText(*stage.root, label);
    ASSERT_NE(text, nullptr) << label;
    const Point p = text->contentBounds().center();
    stage.input.press(p);
    stage.input.release(p);
    site.poll();
  }

  Stage stage;
  Site site;
  Ref<WebView> view = stage.content->add<WebView>(site, Box{0, 40, 320, 440});
};

TEST_F(Browsing, AsksBeforeLinksAndRedirectsAndMayBeClosedMeanwhile) {
  std::vector<std::string> asked;
  view->onNavigate = [&](const std::string& url) {
    asked.push_back(url);
    if (url == "app:close") del(view);
    return url != "http://b.test/";
  };
  site.pages["http://a.test/done"] = {.status = 302, .location = "app:close"};
  open("<p><a href='http://b.test/'>よそへ</a></p><p><a href='../done'>おわる</a></p>");
  tap("よそへ");
  tap("おわる");
  stage.step();
  EXPECT_THAT(asked, ElementsAre("http://b.test/", "http://a.test/done", "app:close"));
  EXPECT_THAT(site.asked, ElementsAre("http://a.test/help/1", "http://a.test/done"));
}

TEST_F(Browsing, LoadsStyleSheetsButNeverFiles) {
  site.pages["http://a.test/s.css"] = {.status = 200, .body = "@import url(s.css); a { color: #f00 !important }"};
  open("<link rel=stylesheet href=/s.css><img src='file:///etc/passwd'><a href='file:///etc/passwd'>ひらく</a>");
  EXPECT_EQ(findText(*view, "ひらく")->fill, (Color{255, 0, 0}));
  tap("ひらく");
  EXPECT_THAT(site.asked, ElementsAre("http://a.test/help/1", "http://a.test/s.css"));
  EXPECT_NE(findText(*view, "ページを開けませんでした"), nullptr);
}

TEST_F(Browsing, KanaWrapAndADragScrollsToTheEndAndNoFurther) {
  std::string kana;
  for (int i = 0; i < 600; ++i) kana += "あ";
  open("<p>" + kana + "</p><p>おしまい</p>");
  EXPECT_LT(findText(*view, "あ")->width(), 320);
  EXPECT_GT(findText(*view, "おしまい")->contentBounds().y, 480);
  stage.input.press({100, 470});
  stage.input.release({100, -2000});
  EXPECT_NEAR(findText(*view, "おしまい")->contentBounds().y, 450, 20);
}

std::string differentBolds(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "<b id=" + std::to_string(i) + ">";
  return text;
}

std::string nestedCells(int levels) { return "<p>" + repeated("<table><tr><td>", levels) + "おく"; }

size_t picturesShown(const Node& node) {
  if (const auto* image = dynamic_cast<const Image*>(&node)) return image->picture != nullptr;
  size_t shown = 0;
  if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (const Node* child : group->children()) shown += picturesShown(*child);
  }
  return shown;
}

const Image* firstPicture(const Node& node) {
  if (const auto* image = dynamic_cast<const Image*>(&node)) return image->picture ? image : nullptr;
  if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (const Node* child : group->children()) {
      if (const Image* found = firstPicture(*child)) return found;
    }
  }
  return nullptr;
}

/// The frames drawn where pictures are left out.
size_t framesShown(const Node& node) {
  if (const auto* shape = dynamic_cast<const Shape*>(&node)) return shape->form == Shape::Form::Line;
  size_t shown = 0;
  if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (const Node* child : group->children()) shown += framesShown(*child);
  }
  return shown;
}

/// A screenshot of a large phone that keeps most of its detail, as such a file is: over 4 MB.
std::string detailedScreenshot() {
  constexpr int kWidth = 1170, kHeight = 2532;
  Bitmap bitmap{kWidth, kHeight, std::vector<uint8_t>(size_t{4} * kWidth * kHeight, 255)};
  uint32_t noise = 1;
  for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
    noise = noise * 1664525 + 1013904223;
    if (i % 4 != 3) bitmap.pixels[i] = static_cast<uint8_t>(noise >> 28 << 4);
  }
  return fileOf(bitmap, ".png");
}

TEST_F(Browsing, AHostilePageShowsTheFailurePageOrDrawsQuicklyAndInLittleMemory) {
  const std::string deepNot = repeated(":not(", 50000) + "p" + repeated(")", 50000);
  const std::string longSelector = repeated("div ", 100000) + "p";
  const std::string vastPicture = pngOf(4096, 4096);
  const std::string hiddenFrame = jpegHidingItsFrame(16384, 16384);
  const HostilePage pages[] = {
      {"cells", repeated("<td><div></td>", 20000)},
      {"rows", repeated("<tr><span></tr>", 20000)},
      {"captions", repeated("<caption><div></caption>", 20000)},
      {"heads", repeated("<th><div></th>", 20000)},
      {"bodies", repeated("<tbody><div></tbody>", 20000)},
      {"fewer cells", repeated("<td><div></td>", 10000)},
      {"a negation 50,000 deep", "<style>div" + deepNot + " { color: #f00 }</style>"},
      {"in an attribute", "<p style='width: " + repeated("calc(", 50000) + "'>"},
      {"a selector of 100,000 steps", "<style>" + longSelector + " { color: #f00 }</style>"},
      {"50 MB of text", std::string(50 << 20, 'a')},
      // Each letter is a stretch of its own direction, which the text library lays out apart.
      {"a paragraph that changes direction at each letter", "<p>" + repeated("aא", 85000)},
      {"a paragraph that changes direction at each mark", "<p>" + repeated("a\u200F", 60000)},
      // The text of a style is read as a sheet, not laid out.
      {"a style that changes direction at each letter", "<style>" + repeated("aא", 85000) + "</style>", true},
      {"tables in tables", nestedCells(20)},
      // A style inside a picture's markup holds elements as well as its sheet.
      {"a style that holds elements", "<svg><style>p{}<g></g></style><style><g></g>p{}</style></svg>", true},
      // Each step to an ancestor multiplies the ancestors tried when the selector fails: the sheet is left out.
      {"a selector that tries every ancestor",
       "<style>p div div div span {}</style>" + repeated("<div>", 200) + repeated("<span>あ</span>", 50), true},
      // A rule is kept whole or left out: these selectors are cheap alone and cost seconds together.
      {"a rule of many selectors",
       "<style>" + repeated("p div span,", 90) + "p div span {}</style>" + repeated("<div>", 200) +
           repeated("<span>あ</span>", 50),
       true},
      // Each block holds the rule of many selectors: the sheet is left out as too deep.
      {"many selectors deep in blocks",
       linked(repeated("@media screen {", 50000) + repeated("a,", 50000) + "a { color: #f00 }" + repeated("}", 50000)),
       true},
      // Each paragraph opens again all the bold elements still open.
      {"formatting opened again", "<p>" + differentBolds(2000) + repeated("<p>x", 20000)},
      // Drawn as far as the elements go.
      {"too many elements", repeated("<p>x", 20000), true},
      // The bold elements that each paragraph opens again count where they were first opened.
      {"formatting opened again past the elements", "<p>" + differentBolds(100) + repeated("<p>x", 300), true},
      // Each float that finds no room beside the others is tried against each of them at each place below; those
      // past what that may cost are laid out in the flow.
      {"floats that cannot stand side by side", wideFloats(4900), true},
      // A float meets none of those above an element that clears them, but is still checked against them.
      {"floats between clearing elements", repeated("<div style='clear:both'></div>" + wideFloats(1000), 4), true},
      {"as many floats as a page may hold, beside many lines", wideFloats(1000) + repeated("x ", 5000), true},
      {"positioned elements", repeated("<div style='position:absolute'>x</div>", 4900), true},
      {"inline blocks", repeated("<span style='display:inline-block'>x</span>", 4900), true},
      // Each text is rasterised whole, and these all show at once.
      {"texts of 3000px over each other", stackedTexts(3000)},
      {"texts of 300px over each other", stackedTexts(300)},
      // Only the first few of them are decoded.
      {"200 pictures that claim 4096 × 4096", pictures(vastPicture, 200), true},
      // The decoder finds the frame that a reader of lengths after every marker misses: these are refused.
      {"12 JPEGs of 16384 × 16384 that hide their frame behind a marker", pictures(hiddenFrame, 12, "j"), true},
      {"12 screenshots drawn small", screenshots(12, 50), true},
  };
  Screen screen;
  for (const auto& [name, html, drawn] : pages) {
    const Cost before = Cost::now();
    open("<p>ひらく</p>" + html);
    site.poll();
    screen.capture(*view, view->contentBounds(), 2);  // rasterises its texts and decodes its pictures
    const Cost after = Cost::now();
    EXPECT_EQ(findText(*view, "ページを開けませんでした") == nullptr, drawn) << name;
    EXPECT_EQ(findText(*view, "ひらく") != nullptr, drawn) << name;
    EXPECT_LT(after.seconds - before.seconds, kLongestHoldSeconds) << name;
    EXPECT_LT(after.peakMegabytes - before.peakMegabytes, kMostMegabytes) << name;
  }
}

TEST_F(Browsing, ScreenshotsPastThePagesShareOfPixelsShowAndWhatIsStillLeftOutIsFramed) {
  const std::string large = detailedScreenshot();
  ASSERT_GT(large.size(), WebPage::kLargestSheet);
  site.pages["http://a.test/large.png"] = {.status = 200, .body = large};
  for (const int width : {300, 50}) {
    open(screenshots(12, width) + "<p><img width=" + std::to_string(width) + " src='/large.png'>");
    site.poll();
    EXPECT_EQ(picturesShown(*view), 13u) << width;
    EXPECT_EQ(framesShown(*view), 0u) << width;
    const Box first = firstPicture(*view)->contentBounds();  // in the body's margin, at the width asked
    EXPECT_NEAR(first.x, 8, 1) << width;
    EXPECT_NEAR(first.width, width, 1) << width;
  }
  site.mostAtOnce = 0;
  open(screenshots(40, 50));
  site.poll();
  EXPECT_LE(site.mostAtOnce, 6u) << "each is held whole as it comes: a few at a time";
  EXPECT_GE(picturesShown(*view), 13u);
  EXPECT_GT(framesShown(*view), 0u);
  EXPECT_EQ(picturesShown(*view) + framesShown(*view), 40u);
}

TEST_F(Browsing, APageJustWithinTheBoundsIsDrawn) {
  std::string minifiedSheet;
  for (int i = 0; i < 2000; ++i) minifiedSheet += ".u" + std::to_string(i) + "{color:#123}";
  const std::string pages[] = {
      repeated("<div>", 200) + "ひらく",
      nestedCells(8) + "<p>ひらく",
      "<style>body div p span { color: #f00 }</style>" + repeated("<div>", 20) + "<p><span>ひらく</span>",
      repeated("<p>x", 3000) + "<p>ひらく",
      repeated("<p>x", 4996) + "<p>ひらく",  // with the html, head and body, as many elements as a page may hold
      "<p style='width: calc(100% - 10px)'>ひらく",
      "<h1 style='font-size:200px'>お知らせ</h1><p>ひらく",
      repeated("<p>" + repeated("あ", 100), 600) + "<p>ひらく",
      "<p>" + repeated("שלום world 2026 مرحبا ", 4000) + "<p>ひらく",
      "<p>" + repeated("3f2a9c", 2000) + "<p>ひらく",  // numbers among letters written left to right, one word
      "<style>" + minifiedSheet + "</style><p>ひらく",
  };
  for (const std::string& html : pages) {
    open(html);
    EXPECT_NE(findText(*view, "ひらく"), nullptr) << html.substr(0, 60);
  }
}

size_t occurrences(const Node& node, const std::string& word) {
  size_t found = 0;
  if (const auto* text = dynamic_cast<const Text*>(&node)) {
    for (size_t at = text->text().find(word); at != std::string::npos; at = text->text().find(word, at + 1)) ++found;
  }
  if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (const Node* child : group->children()) found += occurrences(*child, word);
  }
  return found;
}

/// An update history holds more floats than a page may place where they all meet. Each row's floats meet only those
/// of their row where it clears those above or is a formatting context of its own, and all are placed; where all
/// rows share one, the floats past what placing may cost are laid out in the flow.
TEST_F(Browsing, AnUpdateHistoryOfManyFloatsIsDrawnWhole) {
  struct Case {
    std::string rowStyle;
    bool lastFloated;
  };
  for (const auto& [rowStyle, lastFloated] :
       {Case{"clear: both", true}, Case{"overflow: hidden", true}, Case{"", false}}) {
    open(updateHistory(600, rowStyle));
    ASSERT_NE(findText(*view, "Ver.1.599"), nullptr) << rowStyle;
    EXPECT_GT(findText(*view, updateDate(0))->contentBounds().x, 200) << rowStyle << ": floated right";
    EXPECT_EQ(findText(*view, updateDate(599))->contentBounds().x > 200, lastFloated) << rowStyle;
  }
}

/// An event's story with readings over its words holds more elements than a page may: it is drawn as far as they go.
TEST_F(Browsing, AnEventPageWithReadingsIsDrawnAsFarAsItsElementsGo) {
  struct Case {
    int readingEvery;
    bool parenthesised;
    size_t fewestReadings;  // of those on the page, that fit in its elements
  };
  for (const auto& [every, parenthesised, fewest] : {Case{2, false, 2400}, Case{3, true, 1200}}) {
    open(eventPage(5000, every, parenthesised));
    EXPECT_EQ(findText(*view, "ページを開けませんでした"), nullptr) << every;
    EXPECT_NE(findText(*view, "イベントのお知らせ"), nullptr) << every;
    EXPECT_GE(occurrences(*view, "ぼ"), fewest) << every;  // a letter, as a line may wrap inside a word
    EXPECT_EQ(findText(*view, "おわり"), nullptr) << every << ": past the elements";
  }
}

TEST_F(Browsing, AStyleSheetTheLayoutCannotTakeIsLeftOut) {
  const std::string nested = repeated("@media screen {", 20000) + "p { color: #f00 }" + repeated("}", 20000);
  open("<STYLE>" + nested + "</STYLE><p>あかい</p>");
  EXPECT_EQ(findText(*view, "あかい"), nullptr) << "a page's own sheet fails the page";
  for (const std::string& sheet : {nested, "p" + repeated(":not(", 100) + "a" + repeated(")", 100) + " { color: #f00 }",
                                   "p " + repeated("div ", 40) + " span { color: #f00 }"}) {
    site.pages["http://a.test/deep.css"] = {.status = 200, .body = sheet + " p { color: #f00 }"};
    open("<style>@import url(/deep.css); /* { */ p { content: '{' }</style>" + repeated("<div>", 100) +
         "<p><span>くろい</span></p>");
    ASSERT_NE(findText(*view, "くろい"), nullptr) << sheet.substr(0, 40);
    EXPECT_EQ(findText(*view, "くろい")->fill, kBlack) << sheet.substr(0, 40);
  }
}

/// A news page of a thousand items, with a sheet of 2,000 rules that each match every item: matching them all would
/// cost seconds, so the rules past what the page may spend are left out, from its own sheet as from one it links.
TEST_F(Browsing, AStyledNewsPageIsDrawnWithTheRulesThatFit) {
  std::string sheet = "li span { color: #f00 }";
  for (int i = 1; i < 2000; ++i) sheet += " li span, ul b { padding-left: " + std::to_string(i % 4) + "px }";
  sheet += " li b { color: #0f0 }";
  std::string items;
  // Each item has its icon floated beside it.
  for (int i = 0; i < 1000; ++i) {
    items += "<li><i style='float:left;width:16px;height:16px'></i><span>お知らせ" + std::to_string(i) +
             "</span> <b>12/" + std::to_string(i) + "</b>";
  }
  site.pages["http://a.test/news.css"] = {.status = 200, .body = sheet};
  for (const std::string& style :
       {"<style>" + sheet + "</style>", std::string("<link rel=stylesheet href=/news.css>")}) {
    open(style + "<ul>" + items + "</ul>");
    ASSERT_NE(findText(*view, "お知らせ999"), nullptr) << style.substr(0, 7);
    EXPECT_EQ(findText(*view, "お知らせ0")->fill, (Color{255, 0, 0})) << style.substr(0, 7);
    EXPECT_EQ(findText(*view, "12/0")->fill, kBlack) << style.substr(0, 7);
  }
}

/// A sheet of a framework's size costs little to match, since most of its selectors fail at once on most elements:
/// it applies whole, from the resets to the utilities that end it, in the page or linked.
TEST_F(Browsing, AFrameworksSheetAppliesToItsLastRule) {
  const std::string framework = frameworkSheet();
  site.pages["http://a.test/framework.css"] = {.status = 200, .body = framework};
  for (const std::string& style :
       {"<style>" + framework + "</style>", std::string("<link rel=stylesheet href=/framework.css>")}) {
    open(style + frameworkNewsPage(100));
    ASSERT_NE(findText(*view, "重要なお知らせ"), nullptr) << style.substr(0, 7);
    EXPECT_EQ(findText(*view, "重要なお知らせ")->fill, (Color{220, 53, 69})) << style.substr(0, 7) << ": .text-danger";
    EXPECT_NEAR(findText(*view, "ページの先頭へ")->contentBounds().center().x, 160, 2) << style.substr(0, 7);
  }
}

TEST(CssShape, CountsTheStepsThatTryEveryAncestorOrSibling) {
  const std::string sheet = "a b > c, d ~ e f, g:not(h i) { x: y } @media screen { j k {} } /* l m { */ n{}";
  const CssShape css = measureCss(sheet);
  std::vector<size_t> steps;
  for (const CssSelector& selector : css.selectors) steps.push_back(selector.openSteps);
  EXPECT_EQ(steps, (std::vector<size_t>{1, 2, 0, 1, 0}));
  const size_t first = sheet.find('}') + 1, second = sheet.find("} }") + 3;
  EXPECT_EQ(css.ruleEnds, (std::vector<size_t>{first, first, first, second, sheet.size()}));
  EXPECT_EQ(css.blockDepth, 2u);
  EXPECT_EQ(css.bracketDepth, 1u);
  EXPECT_EQ(measureCss("a{b{content:'x}}}").blockDepth, 2u) << "a string ends at the end of the sheet";
}

TEST(CssShape, NamesWhatEachSelectorAsksForAndWhatItsRuleCopies) {
  const CssShape css = measureCss(
      "ul li.New#Top:hover > a.Link::before, *, svg|rect, .a\\:b { border: 0; color: red; } "
      "li:nth-child(2n) /* .x */ span { margin-left: 0 }");
  struct Expected {
    std::vector<std::string> rightmost, names;
    bool countsSiblings;
    size_t declarations;
  };
  const Expected expected[] = {
      {{"a", ".link"}, {"ul", "li", ".new", "#top", "a", ".link"}, false, 7},  // a shorthand stands for several
      {{}, {}, false, 7},
      {{}, {}, false, 7},  // names that cannot be read as the page's ask for nothing
      {{}, {}, false, 7},
      {{"span"}, {"li", "span"}, true, 1},
  };
  ASSERT_EQ(css.selectors.size(), std::size(expected));
  for (size_t i = 0; i < css.selectors.size(); ++i) {
    EXPECT_EQ(css.selectors[i].rightmost, expected[i].rightmost) << i;
    EXPECT_EQ(css.selectors[i].names, expected[i].names) << i;
    EXPECT_EQ(css.selectors[i].countsSiblings, expected[i].countsSiblings) << i;
    EXPECT_EQ(css.selectors[i].declarations, expected[i].declarations) << i;
  }
}

TEST(HtmlShape, NamesEachElementOnceForWhatSelectorsAskFor) {
  const auto shape = parseHtmlShape("<ul><li class='new New'>a<li id=Top class=new><my-item>b</my-item></ul>", 1 << 20);
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->depthsByName.at(".new"), (std::vector<size_t>{4, 4})) << "each sibling, once";
  EXPECT_EQ(shape->depthsByName.at("#top"), (std::vector<size_t>{4}));
  EXPECT_EQ(shape->depthsByName.at("my-item"), (std::vector<size_t>{5}));
  EXPECT_EQ(shape->depthsByName.at("body").size(), 1u) << "an element that the parser adds";
}

TEST(Url, ADomainCoversItsSubdomainsAndNothingThatOnlyLooksLikeIt) {
  for (const char* address : {"http://game.test", "HTTPS://News.Game.test:8080/a b?c"}) {
    EXPECT_TRUE(Url::parse(address).isWeb() && Url::parse(address).isWithin("game.test")) << address;
  }
  for (const char* address : {"http://notgame.test", "http://game.test.evil.test", "http://game.test@evil.test",
                              "http://evil.test/game.test", "http://evil.test\\@game.test", "game.test"}) {
    EXPECT_FALSE(Url::parse(address).isWithin("game.test")) << address;
  }
}

}  // namespace
}  // namespace tulvex
