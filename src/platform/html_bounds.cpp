#include "platform/html_bounds.h"

#include <gumbo.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <utility>

namespace tulvex {
namespace {

/// Memory for one parse, handed out in large blocks and given back all at once, so that a parse can be given up in
/// the middle. The parser frees nothing that it needs later, and asks no one else for memory.
class Arena {
 public:
  explicit Arena(size_t budget) : budget_(budget) {}
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  ~Arena() {
    for (void* block : blocks_) std::free(block);
  }

  /// Where the parse goes on once the budget is spent; the parser's frames hold nothing to be undone.
  std::jmp_buf giveUp;

  static void* allocate(void* self, size_t size) { return static_cast<Arena*>(self)->take(size); }
  static void release(void*, void*) {}

 private:
  static constexpr size_t kBlockBytes = size_t{1} << 20;
  static constexpr size_t kAlignment = alignof(std::max_align_t);

  void* take(size_t size) {
    size = (size + kAlignment - 1) / kAlignment * kAlignment;
    if (size > left_) {
      const size_t block = std::max(size, kBlockBytes);
      void* fresh = used_ + block <= budget_ ? std::malloc(block) : nullptr;
      if (!fresh) std::longjmp(giveUp, 1);
      blocks_.push_back(fresh);
      used_ += block;
      next_ = static_cast<std::byte*>(fresh);
      left_ = block;
    }
    void* given = next_;
    next_ += size;
    left_ -= size;
    return given;
  }

  size_t budget_, used_ = 0, left_ = 0;
  std::byte* next_ = nullptr;
  std::vector<void*> blocks_;
};

/// Only trivial values live here, as `longjmp` skips the frames between.
const GumboOutput* parseWithin(Arena& arena, const GumboOptions& options, std::string_view html) {
  if (setjmp(arena.giveUp) != 0) return nullptr;
  return gumbo_parse_with_options(&options, html.data(), html.size());
}

bool isText(const GumboNode& node) {
  return node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE || node.type == GUMBO_NODE_CDATA;
}

std::string textOf(const GumboNode& node) {
  std::string text;
  for (unsigned i = 0; i < node.v.element.children.length; ++i) {
    const auto* child = static_cast<const GumboNode*>(node.v.element.children.data[i]);
    if (isText(*child)) text += child->v.text.text;
  }
  return text;
}

HtmlShape measure(const GumboNode& root) {
  HtmlShape shape;
  std::vector<std::pair<const GumboNode*, size_t>> due{{&root, 1}};
  while (!due.empty()) {
    const auto [node, depth] = due.back();
    due.pop_back();
    shape.depth = std::max(shape.depth, depth);
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) {
      if (node->type != GUMBO_NODE_COMMENT) shape.textBytes += std::string_view(node->v.text.text).size();
      continue;
    }
    const GumboElement& element = node->v.element;
    ++shape.elements;
    if (shape.elementsAtDepth.size() <= depth) shape.elementsAtDepth.resize(depth + 1);
    ++shape.elementsAtDepth[depth];
    if (element.tag == GUMBO_TAG_STYLE) {
      shape.styles.push_back(textOf(*node));
      if (element.children.length > 0) {
        const auto* first = static_cast<const GumboNode*>(element.children.data[0]);
        const auto* last = static_cast<const GumboNode*>(element.children.data[element.children.length - 1]);
        if (isText(*first) && isText(*last)) {
          shape.sheets.emplace_back(first->v.text.start_pos.offset,
                                    last->v.text.start_pos.offset + last->v.text.original_text.length);
        }
      }
    }
    if (const GumboAttribute* style = gumbo_get_attribute(&element.attributes, "style")) {
      shape.styles.emplace_back(style->value);
    }
    for (unsigned i = 0; i < element.children.length; ++i) {
      due.emplace_back(static_cast<const GumboNode*>(element.children.data[i]), depth + 1);
    }
  }
  std::sort(shape.sheets.begin(), shape.sheets.end());
  return shape;
}

}  // namespace

std::optional<HtmlShape> parseHtmlShape(std::string_view html, size_t memoryBudget) {
  Arena arena(memoryBudget);
  GumboOptions options = kGumboDefaultOptions;
  options.allocator = &Arena::allocate;
  options.deallocator = &Arena::release;
  options.userdata = &arena;
  const GumboOutput* output = parseWithin(arena, options, html);
  if (!output) return std::nullopt;
  return measure(*output->root);
}

size_t tagsAtMost(std::string_view html) {
  size_t tags = 0;
  for (size_t at = html.find('<'); at != std::string_view::npos && at + 1 < html.size(); at = html.find('<', at + 1)) {
    const char next = html[at + 1];
    tags += next == '/' || (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z');
  }
  return tags;
}

/// Steps to any ancestor (a space) or to any earlier sibling ('~') in each selector of a list.
void countOpenSteps(std::string_view list, std::vector<size_t>& steps) {
  size_t open = 0, brackets = 0;
  bool inCompound = false, gap = false;
  for (size_t i = 0; i < list.size(); ++i) {
    const char c = list[i];
    if (list.substr(i).starts_with("/*")) {
      i = std::min(list.find("*/", i + 2), list.size()) + 1;
      gap = inCompound;
      continue;
    }
    if (c == '(' || c == '[') ++brackets;
    if ((c == ')' || c == ']') && brackets > 0) --brackets;
    if (brackets > 0) continue;
    if (c == ',') {
      steps.push_back(open);
      open = 0;
      inCompound = gap = false;
    } else if (c == '>' || c == '+' || c == '~') {
      open += c == '~';
      inCompound = gap = false;
    } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
      gap = inCompound;
    } else {
      if (gap) ++open;
      inCompound = true;
      gap = false;
    }
  }
  steps.push_back(open);
}

CssShape measureCss(std::string_view css) {
  CssShape shape;
  size_t blocks = 0, brackets = 0, preludeFrom = 0;
  for (size_t i = 0; i < css.size(); ++i) {
    const char c = css[i];
    if (c == '/' && i + 1 < css.size() && css[i + 1] == '*') {
      i = std::min(css.find("*/", i + 2), css.size()) + 1;
    } else if (c == '"' || c == '\'') {
      // A string ends at its quote, or at the end of its line.
      while (++i < css.size() && css[i] != c && css[i] != '\n') {
        if (css[i] == '\\') ++i;
      }
    } else if (c == '(' || c == '[') {
      shape.bracketDepth = std::max(shape.bracketDepth, ++brackets);
    } else if ((c == ')' || c == ']') && brackets > 0) {
      --brackets;
    } else if (c == '{') {
      const std::string_view prelude = css.substr(preludeFrom, i - preludeFrom);
      shape.longestSelector = std::max(shape.longestSelector, prelude.size());
      if (prelude.find_first_not_of(" \t\r\n\f") != std::string_view::npos &&
          prelude[prelude.find_first_not_of(" \t\r\n\f")] != '@') {
        countOpenSteps(prelude, shape.openSteps);
      }
      shape.blockDepth = std::max(shape.blockDepth, ++blocks);
      preludeFrom = i + 1;
    } else if (c == '}' || c == ';') {
      if (c == '}' && blocks > 0 && --blocks == 0) shape.ruleEnds.resize(shape.openSteps.size(), i + 1);
      preludeFrom = i + 1;
    }
  }
  shape.ruleEnds.resize(shape.openSteps.size(), css.size());
  return shape;
}

}  // namespace tulvex
