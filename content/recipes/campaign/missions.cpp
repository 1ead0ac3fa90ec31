/*
 * Paints the bases and icons of the quest and daily mission lists. Both folders share the same
 * parchment and differ only in the colour of the title plate. The bases go under image/ui, the
 * icons under image/document, and each icon is one emoji in a common frame.
 */
#include "kit/look.h"
#include "kit/recipe.h"

namespace tulvex::art {
namespace {

const Recipe kMissions([](Studio& studio) {
  // Only the first entry spells out std::pair, since the list's element type is deduced from it
  // and the second entry then converts.
  for (const auto& [folder, color] : {std::pair{"quest", kBlue}, {"daily", kGreen}}) {
    const std::string path = std::string("image/ui/") + folder;
    studio.picture(path + "/event_base.png", 560, 134, [](Canvas& c) { parchment(c, c.box()); });
    studio.picture(path + "/event_title_base.png", 412, 42,
                   [color = color](Canvas& c) { plate(c, c.box(), color.darker(0.2)); });
  }
  // The folder is part of each name, so one loop serves both lists: "daily/raidTicket" becomes
  // image/document/daily/raidTicket.png.
  constexpr std::pair<const char*, const char*> kIcons[] = {
      {"quest/chapter", "🗺️"}, {"quest/eliteGem", "💎"},       {"quest/drop", "🎁"},
      {"quest/level", "⭐"},         {"quest/hero", "🤝"},        {"daily/campClear", "🗺️"},
      {"daily/eliteClear", "👹"},    {"daily/gachaCnt", "🎁"},       {"daily/skillCnt", "📜"},
      {"daily/improveCnt", "🔨"},    {"daily/trialCnt", "🏛️"}, {"daily/timeriftCnt", "🌀"},
      {"daily/arenaCnt", "⚔️"}, {"daily/crusadeCnt", "⛺"},     {"daily/mercenaryCnt", "🛡️"},
      {"daily/stamina12", "🍙"},     {"daily/stamina18", "🍖"},      {"daily/stamina21", "🍰"},
      {"daily/monthlyTicket", "🎫"}, {"daily/yearTicket", "👑"},     {"daily/raidTicket", "🎟️"}};
  for (const auto& [name, emoji] : kIcons) {
    studio.picture(std::string("image/document/") + name + ".png", 100, 100,
                   [emoji = emoji](Canvas& c) { framedIcon(c, c.box(), emoji); });
  }
});

}  // namespace
}  // namespace tulvex::art
