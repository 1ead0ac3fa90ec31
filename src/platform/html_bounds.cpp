/*
 * Measures pages and style sheets by the quantities that drive a layout's recursion and repeated
 * work. `parseHtmlShape` runs Gumbo inside an arena with a byte budget, then walks the finished
 * tree with a stack of its own and copies out what it needs before the arena goes. `measureCss`
 * scans a sheet once, character by character, hands each selector list to `readSelectors` and
 * fills in a rule's declarations when its block closes. Both sides write tags, classes and ids in
 * the same lower-case form, so a selector's names can be looked up directly in `depthsByName`.
 */
#include "platform/html_bounds.h"

#include <gumbo.h>

#include <algorithm>
#include <cctype>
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
  // A copy would free the same blocks a second time.
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  ~Arena() {
    for (void* block : blocks_) std::free(block);
  }

  /// Where the parse goes on once the budget is spent; the parser's frames hold nothing to be undone.
  std::jmp_buf giveUp;

  static void* allocate(void* self, size_t size) { return static_cast<Arena*>(self)->take(size); }
  // Released memory is not reused, so the budget bounds all that the parse ever asks for, not what
  // it holds at one moment.
  static void release(void*, void*) {}

 private:
  static constexpr size_t kBlockBytes = size_t{1} << 20;
  static constexpr size_t kAlignment = alignof(std::max_align_t);

  // Bumps a pointer through the current block. When a request does not fit, the rest of that block
  // is abandoned and a new one begun, so the budget is spent in steps of at least `kBlockBytes`: a
  // budget of 2.5 MiB yields two ordinary blocks, and one below 1 MiB yields none.
  void* take(size_t size) {
    // Rounding each size up keeps `next_` aligned for the request after it: with an alignment of
    // 16, 20 bytes take 32.
    size = (size + kAlignment - 1) / kAlignment * kAlignment;
    if (size > left_) {
      const size_t block = std::max(size, kBlockBytes);
      void* fresh = used_ + block <= budget_ ? std::malloc(block) : nullptr;
      // Gumbo gets no null pointer from here: a spent budget and a failed `malloc` both leave the
      // parse through `giveUp`.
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
  // The jump is valid only while this frame is active, so the parse has to run inside this
  // function. `setjmp` returns 0 when first called and 1 when `take` jumps back.
  if (setjmp(arena.giveUp) != 0) return nullptr;
  return gumbo_parse_with_options(&options, html.data(), html.size());
}

bool isText(const GumboNode& node) {
  return node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE || node.type == GUMBO_NODE_CDATA;
}

// Joins the direct text children only; text inside nested elements is not gathered.
std::string textOf(const GumboNode& node) {
  std::string text;
  for (unsigned i = 0; i < node.v.element.children.length; ++i) {
    const auto* child = static_cast<const GumboNode*>(node.v.element.children.data[i]);
    if (isText(*child)) text += child->v.text.text;
  }
  return text;
}

std::string lowered(std::string_view text) {
  std::string low(text);
  // `std::tolower` is undefined for negative values, which bytes from 0x80 up can be in a plain
  // `char`.
  for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return low;
}

// Gumbo gives tags outside its own list no name, so theirs is cut from the source: `<My-Tag x=1>`
// becomes "my-tag". The cut is made on a copy, which leaves the element's own `original_tag` as it
// was.
std::string tagNameOf(const GumboElement& element) {
  if (element.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(element.tag);
  GumboStringPiece original = element.original_tag;
  gumbo_tag_from_original_text(&original);
  return lowered({original.data, original.length});
}

/// The names of the element that a selector may ask for.
void nameElement(const GumboElement& element, size_t depth, HtmlShape& shape) {
  shape.depthsByName[tagNameOf(element)].push_back(depth);
  if (const GumboAttribute* id = gumbo_get_attribute(&element.attributes, "id")) {
    shape.depthsByName["#" + lowered(id->value)].push_back(depth);
  }
  if (const GumboAttribute* classes = gumbo_get_attribute(&element.attributes, "class")) {
    const std::string all = lowered(classes->value);
    std::vector<std::string> names;
    for (size_t from = all.find_first_not_of(" \t\r\n\f"); from != std::string::npos;) {
      const size_t to = std::min(all.find_first_of(" \t\r\n\f", from), all.size());
      names.push_back("." + all.substr(from, to - from));
      from = all.find_first_not_of(" \t\r\n\f", to);
    }
    std::sort(names.begin(), names.end());
    // `std::unique` drops only neighbours, hence the sort before it. Without this, class="a b a"
    // would enter the element's depth twice under ".a".
    names.erase(std::unique(names.begin(), names.end()), names.end());  // a class named twice is one
    for (const std::string& name : names) shape.depthsByName[name].push_back(depth);
  }
}

// Walks the tree depth first from a list of nodes still due. Everything kept in the shape is a
// number or a copied string, so it outlives the parser's tree.
HtmlShape measure(const GumboNode& root) {
  HtmlShape shape;
  std::vector<std::pair<const GumboNode*, size_t>> due{{&root, 1}};
  while (!due.empty()) {
    const auto [node, depth] = due.back();
    due.pop_back();
    shape.depth = std::max(shape.depth, depth);
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) {
      // Whitespace counts towards the bytes but is not kept in `texts`; a comment adds only to the
      // depth.
      if (node->type != GUMBO_NODE_COMMENT) shape.textBytes += std::string_view(node->v.text.text).size();
      if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_CDATA) shape.texts.emplace_back(node->v.text.text);
      continue;
    }
    const GumboElement& element = node->v.element;
    ++shape.elements;
    // The root has depth 1, so entry 0 stays zero.
    if (shape.elementsAtDepth.size() <= depth) shape.elementsAtDepth.resize(depth + 1);
    ++shape.elementsAtDepth[depth];
    nameElement(element, depth, shape);
    // The children counted here include texts and comments, so this is an upper bound on the
    // elements among them.
    shape.mostSiblings = std::max<size_t>(shape.mostSiblings, element.children.length);
    // Elements that the parser adds by itself, such as a missing body, have no tag in the page and
    // so no start to record.
    if (element.original_tag.length > 0) shape.elementStarts.push_back(element.start_pos.offset);
    if (element.tag == GUMBO_TAG_STYLE) {
      shape.styles.push_back(textOf(*node));
      if (element.children.length > 0) {
        const auto* first = static_cast<const GumboNode*>(element.children.data[0]);
        const auto* last = static_cast<const GumboNode*>(element.children.data[element.children.length - 1]);
        if (isText(*first) && isText(*last)) {
          // The range runs from the start of the first text to the end of the last one, in bytes
          // of the source, where `textOf` gives the parsed text.
          shape.sheets.emplace_back(first->v.text.start_pos.offset,
                                    last->v.text.start_pos.offset + last->v.text.original_text.length);
        }
      }
    }
    if (const GumboAttribute* style = gumbo_get_attribute(&element.attributes, "style")) {
      shape.styles.emplace_back(style->value);
    }
    // The text of a style or a script is read, not laid out.
    const bool read = element.tag == GUMBO_TAG_STYLE || element.tag == GUMBO_TAG_SCRIPT;
    for (unsigned i = 0; i < element.children.length; ++i) {
      const auto* child = static_cast<const GumboNode*>(element.children.data[i]);
      if (read && isText(*child)) {
        // Such a text is counted here and not pushed onto `due`, where the walk would also add it
        // to `texts`.
        shape.depth = std::max(shape.depth, depth + 1);
        shape.textBytes += std::string_view(child->v.text.text).size();
      } else {
        due.emplace_back(child, depth + 1);
      }
    }
  }
  // The stack takes the last child first, so the offsets arrive out of page order.
  std::sort(shape.sheets.begin(), shape.sheets.end());
  std::sort(shape.elementStarts.begin(), shape.elementStarts.end());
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
  // The tree lies in the arena, so it must be measured before `arena` is destroyed on return. That
  // also frees the whole output, with no separate call to Gumbo.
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

namespace {

bool isNameLetter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '\\' ||
         static_cast<unsigned char>(c) >= 0x80;
}

/// The tags, ".classes" and "#ids" that a selector asks for outside brackets, in lower case. Nothing when it holds a
/// name that cannot be read as the page's, escaped or in a namespace.
std::vector<std::string> namesIn(std::string_view selector) {
  std::vector<std::string> names;
  size_t brackets = 0;
  for (size_t i = 0; i < selector.size();) {
    const char c = selector[i];
    if (c == '(' || c == '[') ++brackets;
    if ((c == ')' || c == ']') && brackets > 0) --brackets;
    if (brackets > 0 || (c != '.' && c != '#' && c != ':' && !isNameLetter(c))) {
      if (brackets == 0 && c == '|') return {};
      ++i;
      continue;
    }
    // A tag begins at its first letter, the others after their sign.
    size_t from = isNameLetter(c) ? i : i + 1;
    while (c == ':' && from < selector.size() && selector[from] == ':') ++from;
    size_t to = from;
    while (to < selector.size() && isNameLetter(selector[to])) ++to;
    const std::string_view name = selector.substr(from, to - from);
    if (name.find('\\') != std::string_view::npos) return {};
    // Pseudo-classes and pseudo-elements are read past but not kept, as no element is listed under
    // them.
    if (c != ':' && !name.empty()) names.push_back((isNameLetter(c) ? "" : std::string(1, c)) + lowered(name));
    // Moves on by at least one character, so that a lone '.' or '#' cannot stall the loop.
    i = std::max(to, i + 1);
  }
  return names;
}

/// Whether a selector asks for an element's place among its siblings, which the layout finds by counting them.
bool countsSiblings(std::string_view selector) {
  // The whole selector is searched, brackets included, so `:not(:last-child)` counts as well.
  const std::string low = lowered(selector);
  for (const char* pseudo : {":nth-", "-of-type", ":last-child", ":only-child"}) {
    if (low.find(pseudo) != std::string::npos) return true;
  }
  return false;
}

/// The prelude without its comments, which the layout's parser leaves out.
std::string withoutComments(std::string_view prelude) {
  std::string text;
  for (size_t at = 0; at < prelude.size();) {
    const size_t comment = prelude.find("/*", at);
    text += prelude.substr(at, comment == std::string_view::npos ? std::string_view::npos : comment - at);
    if (comment == std::string_view::npos) break;
    text += ' ';
    // An unclosed comment runs to the end: `find` then gives `npos`, the minimum gives the size
    // less 2, and adding 2 lands on the size. The text holds at least the two characters of the
    // opening, so the subtraction cannot wrap.
    at = std::min(prelude.find("*/", comment + 2), prelude.size() - 2) + 2;
  }
  return text;
}

/// Each selector of a list: its steps to any ancestor (a space) or to any earlier sibling ('~'), and its names.
void readSelectors(std::string_view prelude, std::vector<CssSelector>& selectors) {
  const std::string list = withoutComments(prelude);
  CssSelector selector;
  size_t brackets = 0, from = 0, stepFrom = 0;
  bool inCompound = false, gap = false;
  // Closes the selector that ends before `to`, and swaps in an empty one so that no steps carry
  // over to the next.
  const auto finish = [&](size_t to) {
    const std::string_view text = std::string_view(list).substr(from, to - from);
    selector.names = namesIn(text);
    selector.rightmost = namesIn(std::string_view(list).substr(stepFrom, to - stepFrom));
    if (selector.names.empty()) selector.rightmost.clear();  // a name it holds cannot be read
    selector.countsSiblings = countsSiblings(text);
    selectors.push_back(std::exchange(selector, {}));
    from = stepFrom = to + 1;
  };
  for (size_t i = 0; i < list.size(); ++i) {
    const char c = list[i];
    if (c == '(' || c == '[') ++brackets;
    if ((c == ')' || c == ']') && brackets > 0) --brackets;
    // Commas and spaces within brackets, as in `:is(a, b)`, split nothing. The closing bracket
    // itself goes on below and marks a compound as begun, so `a [b]` still counts its step.
    if (brackets > 0) continue;
    if (c == ',') {
      finish(i);
      inCompound = gap = false;
    } else if (c == '>' || c == '+' || c == '~') {
      selector.openSteps += c == '~';
      inCompound = gap = false;
      stepFrom = i + 1;
    } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
      // A space is only a possible step: it becomes one when another compound follows, and not
      // before a comma, a '>' or the end.
      gap = inCompound;
    } else {
      if (gap) {
        ++selector.openSteps;
        stepFrom = i;
      }
      inCompound = true;
      gap = false;
    }
  }
  finish(list.size());
}

/// How many of the layout's own declarations one written declaration makes: a shorthand stands for several.
size_t declarationsIn(std::string_view declaration) {
  static constexpr size_t kShorthand = 6;
  const size_t colon = declaration.find(':');
  if (colon == std::string_view::npos) return declaration.find_first_not_of(" \t\r\n\f") != std::string_view::npos;
  std::string property = lowered(declaration.substr(0, colon));
  property.erase(std::remove_if(property.begin(), property.end(), [](char c) { return std::isspace(c); }),
                 property.end());
  for (const char* shorthand : {"border", "margin", "padding", "background", "font", "list-style", "outline", "flex",
                                "columns", "text-decoration", "inset", "gap", "place-"}) {
    if (property.starts_with(shorthand) && !property.ends_with("-width") && !property.ends_with("-style") &&
        !property.ends_with("-color") && !property.ends_with("-left") && !property.ends_with("-right") &&
        !property.ends_with("-top") && !property.ends_with("-bottom")) {
      return kShorthand;
    }
  }
  return 1;
}

}  // namespace

CssShape measureCss(std::string_view css) {
  CssShape shape;
  // `preludeFrom` marks where the current piece begins, just past the last brace or semicolon.
  // Whether that piece is a selector list or a declaration shows only at the character that ends
  // it.
  size_t blocks = 0, brackets = 0, preludeFrom = 0;
  struct Block {
    size_t firstSelector, endOfSelectors, declarations = 0;  ///< Those that its rule begins with, and what it holds.
  };
  std::vector<Block> open;  // the blocks around
  // Counts the piece for the innermost open block; outside all blocks, as with an `@import`, it is
  // dropped.
  const auto declaration = [&](size_t end) {
    if (!open.empty()) open.back().declarations += declarationsIn(css.substr(preludeFrom, end - preludeFrom));
  };
  const auto close = [&] {
    // Selectors are reached by index, as `shape.selectors` grows while blocks are open and may
    // move its elements. All selectors of one list get the same count.
    for (size_t s = open.back().firstSelector; s < open.back().endOfSelectors; ++s) {
      shape.selectors[s].declarations = open.back().declarations;
    }
    open.pop_back();
  };
  for (size_t i = 0; i < css.size(); ++i) {
    const char c = css[i];
    if (c == '/' && i + 1 < css.size() && css[i + 1] == '*') {
      // Stops on the closing slash, which the loop's own step then passes. An unclosed comment
      // puts `i` beyond the sheet and ends the scan.
      i = std::min(css.find("*/", i + 2), css.size()) + 1;
    } else if (c == '"' || c == '\'') {
      // A string ends at its quote, or at the end of its line.
      while (++i < css.size() && css[i] != c && css[i] != '\n') {
        // Skips the character after a backslash, so that an escaped quote does not end the string.
        if (css[i] == '\\') ++i;
      }
    } else if (c == '(' || c == '[') {
      shape.bracketDepth = std::max(shape.bracketDepth, ++brackets);
    } else if ((c == ')' || c == ']') && brackets > 0) {
      --brackets;
    } else if (c == '{') {
      const std::string_view prelude = css.substr(preludeFrom, i - preludeFrom);
      shape.longestSelector = std::max(shape.longestSelector, prelude.size());
      const size_t firstSelector = shape.selectors.size();
      if (prelude.find_first_not_of(" \t\r\n\f") != std::string_view::npos &&
          prelude[prelude.find_first_not_of(" \t\r\n\f")] != '@') {
        // An at-rule such as `@media` adds no selectors, so its block spans an empty range, while
        // the rules inside it are still read.
        readSelectors(prelude, shape.selectors);
      }
      open.push_back({firstSelector, shape.selectors.size()});
      shape.blockDepth = std::max(shape.blockDepth, ++blocks);
      preludeFrom = i + 1;
    } else if (c == '}' || c == ';') {
      // The last declaration of a block may lack its semicolon, so a closing brace ends one too,
      // and must do so before the block is closed.
      declaration(i);
      if (c == '}' && !open.empty()) close();
      // `resize` fills in only the selectors added since the last outermost block. `a{} b{}` gives
      // the ends 3 and 7, while in `@media x{a{}b{}}` both selectors get 16.
      if (c == '}' && blocks > 0 && --blocks == 0) shape.ruleEnds.resize(shape.selectors.size(), i + 1);
      preludeFrom = i + 1;
    }
  }
  declaration(css.size());
  while (!open.empty()) close();  // the rules of a sheet cut off hold what they hold as far as it goes
  // Gives the selectors of blocks left open the end of the sheet, so that `ruleEnds` matches
  // `selectors` in length.
  shape.ruleEnds.resize(shape.selectors.size(), css.size());
  return shape;
}

}  // namespace tulvex
