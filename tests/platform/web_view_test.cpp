#include "platform/web_view.h"

#include <gmock/gmock.h>

#include <deque>
#include <map>

#include "platform/html_depth.h"
#include "platform/stage.h"
#include "platform/url.h"

namespace tulvex {
namespace {

using testing::ElementsAre;

class Site : public Http {
 public:
  void send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) override {
    asked.push_back(request.url);
    replies_.push_back([onDone, reply = pages[request.url]] { onDone(reply); });
  }
  void poll(int = 0) override {
    for (; !replies_.empty(); replies_.pop_front()) replies_.front()();
  }
  int pending() const override { return static_cast<int>(replies_.size()); }

  std::map<std::string, HttpResponse> pages;
  std::vector<std::string> asked;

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

std::string repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST_F(Browsing, APageNestedTooDeeplyToLayOutShowsTheFailurePage) {
  std::string deep;
  for (int i = 0; i < 20000; ++i) deep += "<div>";
  open(deep + "ふかい");
  EXPECT_EQ(findText(*view, "ふかい"), nullptr);
  EXPECT_NE(findText(*view, "ページを開けませんでした"), nullptr);
  open(repeated("<div>", 490) + "あさい");
  EXPECT_NE(findText(*view, "あさい"), nullptr);
  // Blocks of a style sheet nest by recursion too.
  const std::string rules = repeated("@media screen {", 20000) + "p { color: #f00 }" + repeated("}", 20000);
  open("<STYLE>" + rules + "</STYLE><p>あかい</p>");
  EXPECT_EQ(findText(*view, "あかい"), nullptr);
  EXPECT_NE(findText(*view, "ページを開けませんでした"), nullptr);
  site.pages["http://a.test/deep.css"] = {.status = 200, .body = rules};
  open("<style>@import url(/deep.css); /* { */ p { content: '{' }</style><p>くろい</p>");
  EXPECT_EQ(findText(*view, "くろい")->fill, kBlack);
}

std::string differentBolds(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "<b id=" + std::to_string(i) + ">";
  return text;
}

TEST(HtmlNesting, NeverCountsBelowWhatTheParserBuildsAndForgivesWhatItCloses) {
  constexpr size_t kLimit = 500;
  // Each of these builds a page more than 600 levels deep, though most of its tags look closed.
  const std::string deep[] = {
      repeated("<div>", 600),
      repeated("<DIV class='a>b'>", 600),
      repeated("<span><div></span>", 600),  // a stray end tag stops at the block
      repeated("<form><div></form>", 600),  // a form's end leaves its content open
      "<body>" + repeated("<div>", 300) + "</body>" + repeated("<div>", 300),
      "<div>" + differentBolds(300) + "</div>x" + repeated("<div>", 300),  // closed, and opened again by the text
      "<svg><title>" + repeated("<g>", 600) + "</title></svg>",
      repeated("<table><tr><td>", 200),
      repeated("<ul><li>", 300),
      "<p>" + repeated("<i>", 600) + "<!-- </i> -->",
  };
  for (const std::string& page : deep) EXPECT_GT(htmlNestingDepth(page, kLimit), kLimit) << page.substr(0, 40);
  // Long pages whose elements close one another as the parser closes them.
  const std::string shallow[] = {
      "<ul>" + repeated("<li>項目", 2000) + "</ul>",
      repeated("<p>段落", 2000),
      "<dl>" + repeated("<dt>語<dd>説明", 1000) + "</dl>",
      "<table>" + repeated("<tr><td>a<td>b", 1000) + "</table>",
      repeated("<p><b>太字</b><br><img src=a.png></p>", 2000),
      repeated("<div><p>a</div>", 2000),
      "<script>" + repeated("<div>", 2000) + "</script>",
      "<svg>" + repeated("<path d='M0 0'/>", 2000) + "</svg>",
  };
  for (const std::string& page : shallow) EXPECT_LT(htmlNestingDepth(page, kLimit), 12u) << page.substr(0, 40);
}

TEST(HtmlNesting, AStyleSheetThatEndsInAnOpenStringStopsAtItsEnd) {
  const std::string page = "a{b{content:'x}}}";
  EXPECT_EQ(cssNestingDepth(std::string_view(page).substr(0, 14)), 2u);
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
