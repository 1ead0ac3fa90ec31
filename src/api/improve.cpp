/*
 * Asks the server which of a hero's equipped slots can be improved, and sends the two ways of
 * raising one: with materials, or straight to the top level for diamonds. The first reply brings
 * the rules by colour along with the slots; its reader copies them into each slot and into two
 * experience tables, so that the worth and price of a material can then be worked out locally.
 * Both commands share one query and one reader, and differ in what they add, which balance they
 * read back and which changes they declare.
 */
#include "api/improve.h"

#include "core/text.h"

namespace tulvex::api {
namespace {

constexpr const char* kEndpoint = "equipimprove.php";
// The longest level table that readSlot takes: 20 entries pass, 21 make the reply unusable.
constexpr size_t kMostLevels = 20;

// A colour that the table lacks is worth 0, where a bare at() would throw.
double valueFor(const std::map<int, double>& byColor, int color) {
  return byColor.contains(color) ? byColor.at(color) : 0;
}

// The keys are colours written as text, so each goes through Json to become a number: an entry "3"
// with 40 is stored as byColor[3] = 40.
std::map<int, double> readByColor(const Json& values) {
  std::map<int, double> byColor;
  for (const auto& [color, value] : values.entries()) byColor[Json(color).toInt()] = value.toDouble();
  return byColor;
}

// Gives nothing for a slot whose item number is 0. The colour is read twice: as text, to look up
// the rules, and as a number for the slot itself.
std::optional<ImproveSlot> readSlot(const Json& record, const Json& rules) {
  if (record["no"].toInt(0) == 0) return {};
  const std::string color = record["color"].toText();
  const ImproveSlot slot{.no = record["no"].toInt(),
                         .lv = record["lv"].toInt(),
                         .exp = record["exp"].toInt(),
                         .color = record["color"].toInt(),
                         .gem = record["gem"].toInt(0),
                         .table = rules["table"][color].list([](const Json& need) { return need.toInt(); }),
                         .up = rules["up"][color].toDouble(0),
                         .gold = rules["gold"][color].toDouble(0)};
  // A colour above 1 must come with levels, while colour 1 may have none. readChoice does not
  // catch this, so one such slot fails the whole reply.
  if ((slot.color > 1 && slot.table.empty()) || slot.table.size() > kMostLevels) throw Unusable("no levels to go by");
  return slot;
}

ImproveHeroReply readChoice(const Json& reply) {
  const Json rules = reply["exp"].container();
  ImproveHeroReply hero{reply["no"].toInt(), reply["lv"].toInt(), reply["rank"].toInt(), reply["color"].toInt()};
  // The reply numbers its slots from "1" and the array from 0: slot[0] is read from "1".
  for (size_t i = 0; i < kHeroSlots; ++i) hero.slot[i] = readSlot(reply["slot"][std::to_string(i + 1)], rules);
  hero.plainExp = readByColor(rules["color"]);
  hero.improvementExp = readByColor(rules["type"]["10"]);
  return hero;
}

Query improveCommand(const Server& server, int hero, int slot) {
  return server.query("t", "improve").add("hid", hero).add("slot", slot);
}

// The lambda keeps the bare pointer until the reply comes, so the field's name must live that
// long; both callers pass a literal.
auto resultReader(const char* balance) {
  return [balance](const Json& reply) {
    return ImproveResult{reply[balance].toInt64(), reply["alv"].toInt(), reply["aexp"].toInt(), reply["power"].toInt()};
  };
}

}  // namespace

double ImproveHeroReply::experienceOf(const ItemMaster& material) const {
  return valueFor(material.type == ItemType::Improvement ? improvementExp : plainExp, material.color);
}

// The price of one piece. It goes by plainExp even for an improvement material, unlike
// experienceOf: with a gold factor of 2.5 and a plain worth of 40 it is 100.
double ImproveHeroReply::priceOf(const ItemMaster& material, const ImproveSlot& target) const {
  return target.gold * valueFor(plainExp, material.color);
}

void improveChoice(Server& server, int hero, Done<ImproveHeroReply> done) {
  server.ask({kEndpoint, server.query("t", "choice").add("hid", hero)}, readChoice, std::move(done));
}

void improveWithMaterials(Server& server, int hero, int slot, const MaterialPicks& picks, Done<ImproveResult> done) {
  std::vector<std::string> uses;
  // Three of item 101 and one of item 205 become "101*3-205*1", in the order of the item numbers.
  for (const auto& [no, count] : picks) uses.push_back(std::to_string(no) + "*" + std::to_string(count));
  server.ask({.endpoint = kEndpoint,
              .query = improveCommand(server, hero, slot).add("use", join(uses, "-")),
              .changes = Change::Header | Change::Items | Change::Heroes},
             resultReader("amoney"), std::move(done));
}

// Takes no materials, so Change::Items is not declared here.
void improveToTop(Server& server, int hero, int slot, int gem, Done<ImproveResult> done) {
  server.ask({.endpoint = kEndpoint,
              .query = improveCommand(server, hero, slot).add("gem", gem),
              .changes = Change::Header | Change::Heroes},
             resultReader("agem"), std::move(done));
}

}  // namespace tulvex::api
