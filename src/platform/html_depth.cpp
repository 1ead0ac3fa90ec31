#include "platform/html_depth.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

namespace tulvex {
namespace {

using Names = std::initializer_list<std::string_view>;

bool oneOf(std::string_view name, Names names) { return std::find(names.begin(), names.end(), name) != names.end(); }

// Elements that hold no others.
const Names kVoid = {"area", "base",  "basefont", "bgsound", "br",   "col",   "embed",  "frame", "hr", "image",
                     "img",  "input", "keygen",   "link",    "meta", "param", "source", "track", "wbr"};
// Elements whose content is read as text up to their end tag.
const Names kRawText = {"script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes"};
// Those that a stray end tag of another name does not reach past. Listing more than the parser does only makes the
// count higher.
const Names kSpecial = {"address",
                        "applet",
                        "area",
                        "article",
                        "aside",
                        "base",
                        "basefont",
                        "bgsound",
                        "blockquote",
                        "body",
                        "br",
                        "button",
                        "caption",
                        "center",
                        "col",
                        "colgroup",
                        "dd",
                        "details",
                        "dialog",
                        "dir",
                        "div",
                        "dl",
                        "dt",
                        "embed",
                        "fieldset",
                        "figcaption",
                        "figure",
                        "footer",
                        "form",
                        "frame",
                        "frameset",
                        "h1",
                        "h2",
                        "h3",
                        "h4",
                        "h5",
                        "h6",
                        "head",
                        "header",
                        "hgroup",
                        "hr",
                        "html",
                        "iframe",
                        "img",
                        "input",
                        "keygen",
                        "li",
                        "link",
                        "listing",
                        "main",
                        "marquee",
                        "menu",
                        "menuitem",
                        "meta",
                        "nav",
                        "noembed",
                        "noframes",
                        "noscript",
                        "object",
                        "ol",
                        "p",
                        "param",
                        "plaintext",
                        "pre",
                        "script",
                        "search",
                        "section",
                        "select",
                        "source",
                        "style",
                        "summary",
                        "table",
                        "tbody",
                        "td",
                        "template",
                        "textarea",
                        "tfoot",
                        "th",
                        "thead",
                        "title",
                        "tr",
                        "track",
                        "ul",
                        "wbr",
                        "xmp",
                        "math",
                        "svg",
                        "mi",
                        "mo",
                        "mn",
                        "ms",
                        "mtext",
                        "annotation-xml",
                        "foreignobject",
                        "desc"};
// Those past which an end tag of a block does not look for its element.
const Names kScopeEdge = {"applet",         "caption",       "html", "table", "td",  "th", "marquee",
                          "object",         "template",      "mi",   "mo",    "mn",  "ms", "mtext",
                          "annotation-xml", "foreignobject", "desc", "svg",   "math"};
const Names kListEdge = {"ol", "ul"};
const Names kButtonEdge = {"button"};
const Names kTableScopeEdge = {"html", "table", "template"};
// End tags that close their element together with everything open inside it.
const Names kBlockEnd = {"address", "article", "aside", "blockquote", "button",     "center",  "details", "dialog",
                         "dir",     "div",     "dl",    "fieldset",   "figcaption", "figure",  "footer",  "header",
                         "hgroup",  "listing", "main",  "menu",       "nav",        "ol",      "pre",     "section",
                         "summary", "ul",      "p",     "li",         "dd",         "dt",      "h1",      "h2",
                         "h3",      "h4",      "h5",    "h6",         "applet",     "marquee", "object"};
const Names kTableEnd = {"table", "tbody", "thead", "tfoot", "tr", "td", "th", "caption", "template"};
// Start tags that end an open paragraph.
const Names kClosesParagraph = {"address", "article", "aside",   "blockquote", "center",     "details",  "dialog",
                                "dir",     "div",     "dl",      "fieldset",   "figcaption", "figure",   "footer",
                                "header",  "hgroup",  "main",    "menu",       "nav",        "ol",       "p",
                                "search",  "section", "summary", "ul",         "h1",         "h2",       "h3",
                                "h4",      "h5",      "h6",      "pre",        "listing",    "form",     "table",
                                "hr",      "xmp",     "li",      "dd",         "dt",         "plaintext"};
const Names kFormatting = {"a",    "b", "big",   "code",   "em",     "font", "i",
                           "nobr", "s", "small", "strike", "strong", "tt",   "u"};
const Names kMarker = {"applet", "object", "marquee", "td", "th", "caption", "template"};
const Names kHeading = {"h1", "h2", "h3", "h4", "h5", "h6"};
// The html and body elements that the parser supplies, and a level for a text inside the deepest element.
constexpr size_t kAroundTheTags = 3;
// The parser lets no more than this many equal formatting elements wait to be opened again.
constexpr size_t kEqualFormattingKept = 3;

struct Tag {
  std::string name;
  std::string attributes;  ///< As written, to tell equal formatting elements apart.
  bool closing = false, selfClosing = false;
};

/// Reads a tag from its '<' the way the tokenizer does, quotes only where a value may start with one.
class TagReader {
 public:
  explicit TagReader(std::string_view html) : html_(html) {}

  size_t at = 0;

  bool done() const { return at >= html_.size(); }
  char peek(size_t ahead = 0) const { return at + ahead < html_.size() ? html_[at + ahead] : '\0'; }
  bool startsWith(std::string_view text) const { return html_.substr(at).starts_with(text); }

  void skipPast(std::string_view end) {
    const size_t found = html_.find(end, at);
    at = found == std::string_view::npos ? html_.size() : found + end.size();
  }

  /// Skips the text of a raw-text element up to its end tag, whatever the case of its letters.
  void skipRawText(const std::string& name) {
    while (!done()) {
      skipPast("</");
      if (done()) return;
      std::string seen;
      while (seen.size() < name.size() && !done()) seen += static_cast<char>(std::tolower(html_[at++]));
      if (seen == name &&
          (done() || std::isspace(static_cast<unsigned char>(peek())) || peek() == '/' || peek() == '>')) {
        skipPast(">");
        return;
      }
    }
  }

  /// At the '<' of a start or end tag.
  Tag read() {
    Tag tag;
    ++at;
    if (peek() == '/') {
      tag.closing = true;
      ++at;
    }
    while (!done() && !isGap(peek()) && peek() != '/' && peek() != '>') {
      tag.name += static_cast<char>(std::tolower(static_cast<unsigned char>(html_[at++])));
    }
    const size_t attributesFrom = at;
    readAttributes(tag);
    tag.attributes = std::string(html_.substr(attributesFrom, at - attributesFrom));
    return tag;
  }

 private:
  static bool isGap(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

  void readAttributes(Tag& tag) {
    while (!done()) {
      while (!done() && (isGap(peek()) || peek() == '/')) {
        if (peek() == '/' && peek(1) == '>') tag.selfClosing = true;
        ++at;
      }
      if (done()) return;
      if (peek() == '>') {
        ++at;
        return;
      }
      // A name runs to a gap, a slash, a '>' or an '=', though it may begin with an '='.
      ++at;
      while (!done() && !isGap(peek()) && peek() != '/' && peek() != '>' && peek() != '=') ++at;
      while (!done() && isGap(peek())) ++at;
      if (peek() != '=') continue;
      ++at;
      while (!done() && isGap(peek())) ++at;
      if (peek() == '"' || peek() == '\'') {
        const char quote = html_[at++];
        const size_t end = html_.find(quote, at);
        at = end == std::string_view::npos ? html_.size() : end + 1;
      } else {
        while (!done() && !isGap(peek()) && peek() != '>') ++at;
      }
    }
  }

  std::string_view html_;
};

/// The parser's stack of open elements, and the formatting elements that it opens again after a block closed them.
class OpenElements {
 public:
  size_t deepest = 0;

  /// Whether text follows up to the element's end tag.
  bool start(const Tag& tag) {
    const std::string& name = tag.name;
    // The page's own html, head and body merge into those that the parser supplies.
    if (oneOf(name, {"html", "head", "body"})) return false;
    if (oneOf(name, kClosesParagraph)) closeFrom(find("p", kScopeEdge, kButtonEdge));
    if (name == "li") closeListItem({"li"});
    if (name == "dd" || name == "dt") closeListItem({"dd", "dt"});
    if (oneOf(name, kHeading) && topIs(kHeading)) pop();
    if ((name == "option" || name == "optgroup") && topIs({"option"})) pop();
    if (name == "optgroup" && topIs({"optgroup"})) pop();
    if (oneOf(name, {"td", "th", "tr"})) closeFrom(findCell());
    if (name == "tr") closeFrom(find("tr", kTableScopeEdge));
    reopenFormatting();
    // The rows of a table go in a body that the parser supplies, and its cells in a row.
    if (oneOf(name, {"tr", "td", "th"}) && topIs({"table"})) push({"tbody"});
    if (oneOf(name, {"td", "th"}) && topIs({"tbody", "thead", "tfoot"})) push({"tr"});
    // Inside a drawing or a formula every element may close itself, and none holds plain text.
    const bool rawText = !inForeignContent() && oneOf(name, kRawText);
    if (oneOf(name, kVoid) || rawText || (tag.selfClosing && inForeignContent())) {
      note(elements_.size() + 1);
      return rawText;
    }
    push(tag);
    if (oneOf(name, kFormatting)) keepFormatting(tag);
    if (oneOf(name, kMarker)) formatting_.push_back({});
    if (name == "svg" || name == "math") ++foreign_;
    return false;
  }

  void end(const Tag& tag) {
    const std::string& name = tag.name;
    if (name == "br") return note(elements_.size() + 1);
    if (oneOf(name, {"html", "head", "body"})) return;
    // A form's end takes the form alone off the stack, and what is open inside it stays open.
    if (name == "form") return removeForm();
    if (oneOf(name, kTableEnd)) return closeFrom(find(name, kTableScopeEdge));
    if (oneOf(name, kBlockEnd)) {
      return closeFrom(find(name, kScopeEdge, name == "li" ? kListEdge : name == "p" ? kButtonEdge : Names{}));
    }
    if (oneOf(name, kFormatting) && endFormatting(name)) return;
    // Any other end tag closes its element only if no block stands open inside it.
    for (size_t i = elements_.size(); i-- > 0;) {
      if (elements_[i].name == name) return closeFrom(i);
      if (oneOf(elements_[i].name, kSpecial)) return;
    }
  }

  /// Text that is not only spaces goes into the formatting elements that are due to be opened again.
  void text() { reopenFormatting(); }

 private:
  struct Open {
    std::string name;
    size_t id;
  };
  /// A formatting element that the parser remembers; one with no id is the edge of a cell or an object.
  struct Remembered {
    std::string name, attributes;
    size_t id = 0;
  };

  static constexpr size_t kNowhere = static_cast<size_t>(-1);

  bool topIs(Names names) const { return !elements_.empty() && oneOf(elements_.back().name, names); }
  bool inForeignContent() const { return foreign_ > 0; }

  void note(size_t depth) { deepest = std::max(deepest, depth + kAroundTheTags); }

  size_t push(const Tag& tag) {
    const size_t id = ++lastId_;
    elements_.push_back({tag.name, id});
    isOpen_.resize(id + 1);
    isOpen_[id] = true;
    note(elements_.size());
    return id;
  }

  void pop() {
    const Open& top = elements_.back();
    isOpen_[top.id] = false;
    if (top.name == "svg" || top.name == "math") --foreign_;
    if (oneOf(top.name, kMarker)) clearToMarker();
    elements_.pop_back();
  }

  size_t findCell() const {
    const size_t td = find("td", kTableScopeEdge), th = find("th", kTableScopeEdge);
    return td == kNowhere ? th : th == kNowhere ? td : std::max(td, th);
  }

  /// A new item closes the one before it, unless a block other than a paragraph or a division holds it.
  void closeListItem(Names items) {
    for (size_t i = elements_.size(); i-- > 0;) {
      const std::string& open = elements_[i].name;
      if (oneOf(open, items)) return closeFrom(i);
      if (oneOf(open, kSpecial) && !oneOf(open, {"address", "div", "p"})) return;
    }
  }

  void removeForm() {
    const size_t index = find("form", kScopeEdge);
    if (index == kNowhere) return;
    isOpen_[elements_[index].id] = false;
    elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(index));
  }

  void closeFrom(size_t index) {
    if (index == kNowhere) return;
    while (elements_.size() > index) pop();
  }

  size_t find(std::string_view name, Names edge, Names moreEdge = {}) const {
    for (size_t i = elements_.size(); i-- > 0;) {
      const std::string& open = elements_[i].name;
      if (open == name || (oneOf(name, kHeading) && oneOf(open, kHeading))) return i;
      if (oneOf(open, edge) || oneOf(open, moreEdge)) return kNowhere;
    }
    return kNowhere;
  }

  void keepFormatting(const Tag& tag) {
    size_t equal = 0, earliest = kNowhere;
    for (size_t i = formatting_.size(); i-- > 0 && formatting_[i].id != 0;) {
      if (formatting_[i].name == tag.name && formatting_[i].attributes == tag.attributes) {
        ++equal;
        earliest = i;
      }
    }
    if (equal >= kEqualFormattingKept) formatting_.erase(formatting_.begin() + static_cast<std::ptrdiff_t>(earliest));
    formatting_.push_back({tag.name, tag.attributes, elements_.back().id});
  }

  /// Whether the end tag of a formatting element was dealt with as such.
  bool endFormatting(const std::string& name) {
    size_t entry = kNowhere;
    for (size_t i = formatting_.size(); i-- > 0 && formatting_[i].id != 0;) {
      if (formatting_[i].name == name) {
        entry = i;
        break;
      }
    }
    if (entry == kNowhere) return false;
    const size_t id = formatting_[entry].id;
    if (!isOpen_[id]) {
      formatting_.erase(formatting_.begin() + static_cast<std::ptrdiff_t>(entry));
      return true;
    }
    size_t index = elements_.size();
    while (elements_[--index].id != id) {
      // With a block open inside it, the parser moves elements about without making the stack any deeper.
      if (oneOf(elements_[index].name, kSpecial)) return true;
    }
    formatting_.erase(formatting_.begin() + static_cast<std::ptrdiff_t>(entry));
    closeFrom(index);
    return true;
  }

  void clearToMarker() {
    while (!formatting_.empty()) {
      const bool marker = formatting_.back().id == 0;
      formatting_.pop_back();
      if (marker) return;
    }
  }

  void reopenFormatting() {
    size_t first = formatting_.size();
    while (first > 0 && formatting_[first - 1].id != 0 && !isOpen_[formatting_[first - 1].id]) --first;
    for (size_t i = first; i < formatting_.size(); ++i) {
      formatting_[i].id = push({formatting_[i].name, formatting_[i].attributes});
    }
  }

  std::vector<Open> elements_;
  std::vector<Remembered> formatting_;
  std::vector<bool> isOpen_{false};
  size_t lastId_ = 0;
  int foreign_ = 0;
};

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

}  // namespace

size_t htmlNestingDepth(std::string_view html, size_t stopAbove) {
  TagReader reader(html);
  OpenElements open;
  while (!reader.done() && open.deepest <= stopAbove) {
    if (reader.peek() != '<') {
      const size_t next = std::min(html.find('<', reader.at), html.size());
      const std::string_view text = html.substr(reader.at, next - reader.at);
      if (!std::all_of(text.begin(), text.end(), isSpace)) open.text();
      reader.at = next;
      continue;
    }
    if (reader.startsWith("<!--")) {
      reader.at += 4;
      reader.skipPast("-->");
    } else if (reader.startsWith("<!") || reader.startsWith("<?") ||
               (reader.startsWith("</") && reader.peek(2) == '>')) {
      reader.skipPast(">");
    } else if (isLetter(reader.peek(1)) || (reader.peek(1) == '/' && isLetter(reader.peek(2)))) {
      const Tag tag = reader.read();
      if (tag.closing) {
        open.end(tag);
      } else {
        if (open.start(tag)) reader.skipRawText(tag.name);
        if (tag.name == "plaintext") break;
      }
    } else {
      open.text();
      ++reader.at;
    }
  }
  return open.deepest;
}

size_t cssNestingDepth(std::string_view css) {
  size_t depth = 0, deepest = 0;
  for (size_t i = 0; i < css.size(); ++i) {
    const char c = css[i];
    if (c == '/' && i + 1 < css.size() && css[i + 1] == '*') {
      i = std::min(css.find("*/", i + 2), css.size()) + 1;
    } else if (c == '"' || c == '\'') {
      // A string ends at its quote, or at the end of its line.
      while (++i < css.size() && css[i] != c && css[i] != '\n') {
        if (css[i] == '\\') ++i;
      }
    } else if (c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == '}' && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

size_t styleNestingDepth(std::string_view html) {
  std::string lower(html);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  size_t deepest = 0;
  for (size_t at = lower.find("<style"); at != std::string::npos; at = lower.find("<style", at)) {
    const size_t from = std::min(lower.find('>', at), lower.size());
    const size_t to = std::min(lower.find("</style", from), lower.size());
    deepest = std::max(deepest, cssNestingDepth(html.substr(from, to - from)));
    at = to;
  }
  return deepest;
}

}  // namespace tulvex
