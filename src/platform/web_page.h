#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts.h"
#include "platform/node.h"

namespace tulvex {

/// One HTML page, laid out for a view and turned into display nodes. It fetches nothing itself.
class WebPage {
 public:
  WebPage(Fonts& fonts, Size view, std::string url, std::string html);
  ~WebPage();

  /// The largest page that is laid out: a support or news page is far smaller.
  static constexpr size_t kLargestPage = size_t{2} << 20;
  /// The largest file that it takes: a picture is bounded by the pixels it decodes to, and may be as large as a
  /// screenshot stored with little compression.
  static constexpr size_t kLargestResource = size_t{32} << 20;
  /// The largest style sheet that it takes.
  static constexpr size_t kLargestSheet = size_t{4} << 20;

  /// Lays the page out with what has been supplied so far, and draws it from the group's origin. False, with nothing
  /// drawn, for a page larger, deeper or costlier to lay out than the game can wait for, as the parser builds it, one
  /// with more text showing at once than the game can rasterise, or one that memory ran out for. A style sheet that
  /// the layout could not take whole is left out past the rules it can.
  bool paint(Parent sheet);
  /// The web addresses of the pictures and style sheets met since the last call.
  std::vector<std::string> takeWanted();
  /// A picture past the page's share of pixels, or a resource past its share of bytes, is left out, and a picture
  /// left out is drawn as a frame.
  void supply(const std::string& url, std::string bytes);

  double height() const;
  /// The full address of the link at that point of the page.
  std::optional<std::string> linkAt(Point p);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tulvex
