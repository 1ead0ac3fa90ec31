/*
 * Fetches a web page and the resources it names, and scrolls the painted result inside a clipped
 * box. An address passes through load to show, which replaces the page and paints it; paint then
 * asks for the resources the page has met, and the last of them to end paints again. Each request
 * remembers loads_ or pages_ as it was, so a reply that comes after a newer load or page is
 * dropped.
 */
#include "platform/web_view.h"

#include <algorithm>

#include "platform/clip.h"
#include "platform/stage.h"
#include "platform/url.h"
#include "platform/web_page.h"

namespace tulvex {
namespace {

// Counted from 0 at a request or a tapped link: the eighth redirect is still followed, the ninth
// shows the failure page.
constexpr int kMaxRedirects = 8;
/// Each resource may be as large as a picture may, and is held whole as it arrives: a few at a time keep a page of
/// many within its share of memory.
constexpr int kMostFetchesAtOnce = 6;
constexpr const char* kFailurePage =
    "<p style='margin-top:80px;text-align:center;color:#777'>ページを開けませんでした</p>";

}  // namespace

WebView::WebView(Group& parent, Http& http, Box box) : Group(parent), http_(http), size_{box.width, box.height} {
  x = box.center().x;
  y = box.center().y;
  mask = clipTo(localBounds());
  backdrop_ = addGroup();
  sheet_ = addGroup().at(-size_.width / 2, -size_.height / 2);
  bar_ = addGroup();
  setHasBackground(true);
  onTouch([this](const Touch& touch) { return drag(touch); });
  onTapAt([this](Point p) {
    const auto link = page_ ? page_->linkAt(sheet_->contentToLocal(p)) : std::nullopt;
    if (link) navigate(*link, 0);
    return true;
  });
}

WebView::~WebView() = default;

void WebView::setHasBackground(bool opaque) {
  const Box box = localBounds();
  backdrop_->clear();
  newRect(backdrop_, box.x, box.y, box.width, box.height, opaque ? kWhite : kInvisible);
}

void WebView::navigate(const std::string& url, int redirects) {
  // A copy, since the callback may remove the view, which empties onNavigate while it is still
  // running; live() is then asked before anything is loaded.
  const auto ask = onNavigate;
  if ((!ask || ask(url)) && live()) load(url, redirects);
}

void WebView::load(const std::string& url, int redirects) {
  ++loads_;
  if (!Url::parse(url).isWeb() || redirects > kMaxRedirects) return show("", kFailurePage);
  // Redirects are not followed by the request itself, so that each one passes through onNavigate
  // and the count.
  http_.send({.url = url, .followRedirects = false, .maxBytes = WebPage::kLargestPage},
             [this, view = Ref<Group>(this), load = loads_, url, redirects](const HttpResponse& response) {
               if (!view || load != loads_) return;
               if (!response.location.empty()) return navigate(resolveUrl(url, response.location), redirects + 1);
               show(url, response.ok() ? response.body : kFailurePage);
             });
}

void WebView::show(const std::string& url, std::string html) {
  page_ = std::make_unique<WebPage>(stage().fonts, size_, url, std::move(html));
  ++pages_;
  // Replies for the page before return without lowering fetching_, so it has to start again from
  // zero here.
  fetching_ = 0;
  queued_.clear();
  offset_ = 0;
  paint();
}

void WebView::paint() {
  sheet_->clear();
  if (!page_->paint(sheet_)) {
    sheet_->clear();
    page_ = std::make_unique<WebPage>(stage().fonts, size_, "", kFailurePage);
    ++pages_;
    fetching_ = 0;
    queued_.clear();
    page_->paint(sheet_);
  }
  scrollTo(offset_);
  fetchResources();
}

void WebView::fetchResources() {
  for (std::string& url : page_->takeWanted()) queued_.push_back(std::move(url));
  while (fetching_ < kMostFetchesAtOnce && !queued_.empty()) fetchNext();
}

void WebView::fetchNext() {
  const std::string url = queued_.front();
  queued_.pop_front();
  ++fetching_;
  http_.send({.url = url, .maxBytes = WebPage::kLargestResource}, [this, view = Ref<Group>(this), page = pages_, url](const HttpResponse& response) {
    if (!view || page != pages_) return;
    if (response.ok()) page_->supply(url, response.body);
    // A failed resource counts down too, or the repaint would never come. That repaint may meet
    // further addresses, and so start another round.
    --fetching_;
    if (!queued_.empty()) return fetchNext();
    if (fetching_ == 0) paint();
  });
}

bool WebView::drag(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    takeFocus();
    offsetAtPress_ = offset_;
  } else if (hasFocus()) {
    scrollTo(offsetAtPress_ + touch.yStart - touch.y);
  }
  return true;
}

void WebView::scrollTo(double offset) {
  const Box box = localBounds();
  // At least the box's height, so that the clamp's upper bound is never below zero.
  const double length = std::max(page_ ? page_->height() : 0, box.height);
  offset_ = std::clamp(offset, 0.0, length - box.height);
  sheet_->y = box.y - offset_;
  bar_->clear();
  // With a box of 400 and a page of 1600 the share is 0.25: a bar 100 high, which starts 300 down
  // at the full offset of 1200.
  const double share = box.height / length;
  if (share < 1)
    newRoundedRect(bar_, box.right() - 5, box.y + offset_ * share, 3, box.height * share, 1.5, {0, 0, 0, 90});
}

}  // namespace tulvex
