#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tulvex {

/// What the HTML parser builds of a page: its tree is walked, without recursion, before the layout walks it by
/// recursion.
struct HtmlShape {
  size_t depth = 0;                     ///< Of the deepest node, the html element being 1.
  size_t elements = 0;                  ///< Not counting texts.
  std::vector<size_t> elementsAtDepth;  ///< How many elements stand at each depth.
  /// For each name that a selector may ask for, the depth of each element that has it: its tag, each ".class" and
  /// its "#id", in lower case.
  std::map<std::string, std::vector<size_t>> depthsByName;
  size_t mostSiblings = 0;  ///< Elements that share a parent, at most.
  /// Where each element that a tag of the page opened begins, as bytes from its start, in page order.
  std::vector<size_t> elementStarts;
  size_t textBytes = 0;
  std::vector<std::string> texts;  ///< Each text of the tree, which the layout splits into words to measure each.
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

/// One selector of a sheet, as the layout matches it to each element: its rightmost step first, which fails at once
/// on an element without the names it asks for, then the steps to the left, and the declarations of its rule copied
/// to each element that it matches.
struct CssSelector {
  /// Steps to any ancestor or any earlier sibling. Matching one of those, the layout tries each ancestor or sibling
  /// in turn, and for each the steps left.
  size_t openSteps = 0;
  /// The names that its rightmost step asks for, as `HtmlShape::depthsByName` has them; none for `*`.
  std::vector<std::string> rightmost;
  /// The names that all its steps ask for. Where the page lacks one, it matches no element.
  std::vector<std::string> names;
  bool countsSiblings = false;  ///< It asks for an element's place among its siblings, as `:nth-child` does.
  /// What its rule holds, counting a shorthand such as `border` for the declarations it stands for.
  size_t declarations = 0;
};

/// What the style sheet parser and the selector matching of the layout will recurse over and repeat.
struct CssShape {
  size_t blockDepth = 0;       ///< Of braces.
  size_t bracketDepth = 0;     ///< Of parentheses and square brackets, as in `:not(` or `calc(`.
  size_t longestSelector = 0;  ///< In bytes: the list of selectors before a block.
  std::vector<CssSelector> selectors;
  /// For each of those selectors, where the rule that holds it ends: past the brace that closes the outermost block
  /// around it, or at the end of the sheet. The sheet cut there still holds whole rules.
  std::vector<size_t> ruleEnds;
};

/// Strings and comments are left out.
CssShape measureCss(std::string_view css);

}  // namespace tulvex
