#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tulvex {

/// What the HTML parser builds of a page: its tree is walked, without recursion, before the layout walks it by
/// recursion.
struct HtmlShape {
  size_t depth = 0;     ///< Of the deepest node, the html element being 1.
  size_t elements = 0;  ///< Not counting texts.
  std::vector<size_t> elementsAtDepth;  ///< How many elements stand at each depth.
  size_t textBytes = 0;
  /// The texts of the style elements and of the style attributes, which the layout reads as style sheets.
  std::vector<std::string> styles;
  /// Where the text of each style element stands in the page, as bytes from its start to its end, in page order.
  std::vector<std::pair<size_t, size_t>> sheets;
};

/// Parses the page as the layout's parser does. Nothing when the parser would need more than `memoryBudget` bytes,
/// which a few dozen of misnested tags can make it ask for.
std::optional<HtmlShape> parseHtmlShape(std::string_view html, size_t memoryBudget);

/// How many tags a page can hold at most: every '<' that a letter or a slash follows, also in comments and scripts.
size_t tagsAtMost(std::string_view html);

/// What the style sheet parser and the selector matching of the layout will recurse over and repeat.
struct CssShape {
  size_t blockDepth = 0;    ///< Of braces.
  size_t bracketDepth = 0;  ///< Of parentheses and square brackets, as in `:not(` or `calc(`.
  size_t longestSelector = 0;  ///< In bytes: the list of selectors before a block.
  /// For each selector, its steps to any ancestor or any earlier sibling. Matching one of those, the layout tries
  /// each ancestor or sibling in turn, and for each the steps left.
  std::vector<size_t> openSteps;
  /// For each of those selectors, where the rule that holds it ends: past the brace that closes the outermost block
  /// around it, or at the end of the sheet. The sheet cut there still holds whole rules.
  std::vector<size_t> ruleEnds;
};

/// Strings and comments are left out.
CssShape measureCss(std::string_view css);

}  // namespace tulvex
