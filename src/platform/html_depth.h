#pragma once

#include <cstddef>
#include <string_view>

namespace tulvex {

/// How deeply the elements of an HTML page nest once it is parsed, read without building the page. It follows the
/// parser's rules for where elements end only where that is sure to close them, so it never comes out below the depth
/// the page really has and may come out above it on careless markup. It stops counting once past `stopAbove`.
size_t htmlNestingDepth(std::string_view html, size_t stopAbove);

/// How deeply the blocks of a style sheet nest, strings and comments left out.
size_t cssNestingDepth(std::string_view css);
/// The deepest nesting of blocks in the style elements of an HTML page.
size_t styleNestingDepth(std::string_view html);

}  // namespace tulvex
