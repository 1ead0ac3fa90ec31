/*
 * Finds what shows on the stage by walking the node tree from the top, with the opacity gathered
 * on the way down. walk passes on texts and pictures, sightOf keeps those whose centre shows, and
 * look and find combine the two. The order of the walk is the order from bottom to top, on which
 * find relies.
 */
#include "tools/sight.h"

#include "core/text.h"
#include "platform/stage.h"

namespace tulvex::tools {
namespace {

constexpr double kFaintest = 0.05;

bool unmasked(const Node& node, Point onScreen) {
  // A mask on the node or on any ancestor can hide it, so each is asked in its own coordinates.
  for (const Node* at = &node; at; at = at->parent()) {
    if (at->mask && !maskShows(*at, at->contentToLocal(onScreen))) return false;
  }
  return true;
}

/// Calls `see` with each text and picture that is not transparent, and its name.
template <class See>
void walk(const Node& node, double alpha, const See& see) {
  // Opacity multiplies down the tree: 0.2 inside 0.2 gives 0.04, which is below the limit, and the
  // whole branch is left out.
  alpha *= node.alpha;
  if (!node.isVisible || alpha < kFaintest) return;
  if (node.kind() == Node::Kind::Group) {
    for (const Node* child : static_cast<const Group&>(node).children()) walk(*child, alpha, see);
  } else if (node.kind() == Node::Kind::Text) {
    see(node, true, static_cast<const Text&>(node).text());
  } else if (node.kind() == Node::Kind::Image) {
    if (const auto& picture = static_cast<const Image&>(node).picture) see(node, false, picture->name());
  }
}

std::optional<Sight> sightOf(const Node& node, bool isText, const std::string& name) {
  const Point center = node.localToContent();
  if (name.empty() || !Box{0, 0, kScreenWidth, kScreenHeight}.contains(center) || !unmasked(node, center)) return {};
  return Sight{isText, name, center};
}

}  // namespace

std::vector<Sight> look(const Stage& stage) {
  std::vector<Sight> sights;
  walk(*stage.root, 1, [&](const Node& node, bool isText, const std::string& name) {
    if (auto sight = sightOf(node, isText, name)) sights.push_back(std::move(*sight));
  });
  return sights;
}

std::vector<std::string> alertTexts(const Stage& stage) {
  std::vector<std::string> alerts;
  for (const Node* shown : stage.native->children()) {
    if (shown->kind() != Node::Kind::Group) continue;  // the simulator's memory readout
    std::vector<std::string> texts;
    // This goes without sightOf, so texts off the screen or behind a mask count too.
    walk(*shown, 1, [&](const Node&, bool isText, const std::string& name) {
      if (isText && !name.empty()) texts.push_back(replaceAll(name, "\n", " "));
    });
    if (!texts.empty()) alerts.push_back(join(texts, " / "));
  }
  return alerts;
}

std::optional<Sight> find(const Stage& stage, bool wantText, const std::string& wanted) {
  std::optional<Sight> exact, partial;
  walk(*stage.root, 1, [&](const Node& node, bool isText, const std::string& name) {
    // A text may contain the wanted words anywhere, but a picture's path must end in them:
    // home.png finds bottom_menu/home.png.
    if (isText != wantText || !(isText ? contains(name, wanted) : name.ends_with(wanted))) return;
    // Later sights overwrite earlier ones, which leaves the topmost of each sort. When OK is
    // wanted, an exact OK wins even over an "OK!" that lies above it.
    if (auto sight = sightOf(node, isText, name)) (name == wanted ? exact : partial) = std::move(sight);
  });
  return exact ? exact : partial;
}

}  // namespace tulvex::tools
