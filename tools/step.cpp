/*
 * Splits a script line into words and hands them out from the front. Reading a word uses it up,
 * while atNumber only looks, so callers must read in the order of the line. Quotes do more than
 * hold spaces: take and atNumber refuse a quoted word, and target reads it as a text.
 */
#include "tools/step.h"

#include "core/text.h"

namespace tulvex::tools {

std::optional<Point> Target::locate(const Client& client) const {
  if (place) return place;
  const auto sight = find(client.platform.stage, isText, name);
  return sight ? std::optional(sight->center) : std::nullopt;
}

Step::Step(const std::string& line) {
  // A # starts a comment only where a word would begin; inside a word or quotes it stays.
  for (size_t at = 0; (at = line.find_first_not_of(" \t", at)) != std::string::npos && line[at] != '#';) {
    Word& word = words_.emplace_back(Word{.quoted = line[at] == '"'});
    const char end = word.quoted ? '"' : ' ';
    for (at += word.quoted; at < line.size() && line[at] != end; ++at) {
      // The character after a backslash is taken as it is, so an escaped quote does not end the
      // word; only n turns into a line break.
      const bool escaped = line[at] == '\\' && at + 1 < line.size();
      at += escaped;
      word.text += escaped && line[at] == 'n' ? '\n' : line[at];
    }
    // Steps over the closing quote; standing at the end of the line here means that none came.
    if (word.quoted && at++ == line.size()) throw std::runtime_error("a quote is not closed");
  }
}

bool Step::take(std::string_view keyword) {
  if (done() || words_.front().quoted || words_.front().text != keyword) return false;
  words_.pop_front();
  return true;
}

bool Step::atNumber() const { return !done() && !words_.front().quoted && toNumber(words_.front().text); }

std::string Step::word() {
  if (done()) throw std::runtime_error("the step needs more words");
  std::string text = std::move(words_.front().text);
  words_.pop_front();
  return text;
}

double Step::number() {
  const std::string text = word();
  const auto value = toNumber(text.starts_with('+') ? text.substr(1) : text);
  if (!value) throw std::runtime_error(text + " is not a number");
  return *value;
}

Point Step::point() {
  const double x = number();
  return {x, number()};
}

Target Step::target() {
  // A bare 160 300 is a place, "160" in quotes a text, and a bare path a picture.
  if (atNumber()) return {.place = point()};
  const bool isText = !done() && words_.front().quoted;
  return {.isText = isText, .name = word()};
}

}  // namespace tulvex::tools
