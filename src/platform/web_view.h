#pragma once

#include <deque>

#include "platform/http.h"
#include "platform/node.h"

namespace tulvex {

class WebPage;

/// Shows web pages: text, pictures and links, without scripts or forms. It scrolls by dragging, and loads only http
/// and https addresses. `parent->add<WebView>(http, Box{0, 40, 320, 440})->request(url)`.
class WebView : public Group {
 public:
  /// The box is in the parent; the view's x and y are then its centre.
  WebView(Group& parent, Http& http, Box box);
  ~WebView() override;

  /// Asked before every address that a link or a redirect leads to, whatever its scheme, but not about the one given
  /// to `request`. Returning false stops the loading. It may remove the view.
  std::function<bool(const std::string& url)> onNavigate;

  void request(const std::string& url) { load(url, 0); }
  void setHasBackground(bool opaque);

  Box localBounds() const override { return Box::around({}, size_); }

 private:
  void removed() override { onNavigate = nullptr; }
  void navigate(const std::string& url, int redirects);
  void load(const std::string& url, int redirects);
  void show(const std::string& url, std::string html);
  void fetchResources();
  void fetchNext();
  void paint();
  bool drag(const Touch& touch);
  void scrollTo(double offset);

  Http& http_;
  Size size_;
  Ref<Group> backdrop_, sheet_, bar_;
  std::unique_ptr<WebPage> page_;
  int loads_ = 0, pages_ = 0;  ///< Counted, so that a late reply can tell that it is no longer wanted.
  int fetching_ = 0;
  std::deque<std::string> queued_;  ///< Resources of the page still to be asked for.
  double offset_ = 0, offsetAtPress_ = 0;
};

}  // namespace tulvex
