/*
 * Reads a particle description into a flat map of numbers without a full XML parser. The text is
 * split at each "<", every piece is cut at its first ">", and the attributes found there become
 * map keys built from tag and attribute name. The picture's name is taken separately from the
 * texture tag.
 */
#include "legacy/pex.h"

#include <cctype>

#include "core/files.h"
#include "core/text.h"
#include "legacy/older_files.h"

namespace tulvex::legacy::pex {
namespace {

/// The tag's name, then attribute names and values in turn.
std::vector<std::string> tokensOf(std::string_view tag) {
  // A run of other characters makes one break, so speed value="100"/ gives "speed", "value", "100"
  // and an empty last token.
  std::vector<std::string> tokens(1);
  for (const char c : tag) {
    if (isHanAlpha({&c, 1}) || c == '.' || c == '-') {
      tokens.back() += c;
    } else if (!tokens.back().empty()) {
      tokens.emplace_back();
    }
  }
  return tokens;
}

// Gives "speed" for speed/value, "gravityx" for gravity/x and "startColorRed" for startColor/red.
std::string keyOf(const std::string& tag, std::string attribute) {
  if (attribute == "value") return tag;
  if (attribute != "x" && attribute != "y") attribute[0] = static_cast<char>(std::toupper(attribute[0]));
  return tag + attribute;
}

void readTag(const std::string& tag, Emitter& emitter) {
  // Passes over the text before the first tag, closing tags and declarations, which do not begin
  // with a letter.
  if (tag.empty() || !isHanAlpha(tag.substr(0, 1))) return;
  const auto tokens = tokensOf(tag);
  if (tokens[0] == "texture") {
    if (contains(tag, "name=\"")) emitter.textureName = subString(tag, "name=\"", "\"");
  } else if (tokens[0] != "particleEmitterConfig") {
    for (size_t i = 1; i + 1 < tokens.size(); i += 2) {
      const auto number = toNumber(tokens[i + 1]);
      if (number && tokens[i] != "data") emitter.values[keyOf(tokens[0], tokens[i])] = *number;
    }
  }
}

}  // namespace

std::optional<Emitter> load(const Files& files, const std::string& file, const std::string& texture) {
  const auto xml = files.loadResource(file);
  if (!xml) return {};
  Emitter emitter;
  for (const std::string& piece : split(*xml, "<")) readTag(piece.substr(0, piece.find('>')), emitter);
  if (const auto life = emitter.values.find("particleLifeSpan"); life != emitter.values.end()) {
    // A life span of zero is raised to one, and the value is then stored under a second spelling
    // of the key as well.
    if (life->second == 0) life->second = 1;
    emitter.values["particleLifespan"] = life->second;
  }
  emitter.textureFileName = texture.empty() ? emitter.textureName : texture;
  return emitter;
}

}  // namespace tulvex::legacy::pex
