#pragma once

#include <cstddef>
#include <string_view>

namespace tulvex {

/// How deeply the elements of an HTML page nest once it is parsed, read without building the page. It keeps the
/// parser's stack of open elements and closes elements only where the parser surely closes them, so on careless markup
/// it may come out above the depth the page really has, and never far below it. It stops counting once past
/// `stopAbove`.
size_t htmlNestingDepth(std::string_view html, size_t stopAbove);

/// How deeply the blocks of a style sheet nest, strings and comments left out.
size_t cssNestingDepth(std::string_view css);
/// The deepest nesting of blocks in the style elements of an HTML page.
size_t styleNestingDepth(std::string_view html);

}  // namespace tulvex
