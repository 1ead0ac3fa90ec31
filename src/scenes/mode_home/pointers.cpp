/*
 * Picks one hint from a table of tutorial steps and shows it on the town. lastArmed chooses the
 * row, then pointAtFacility tweens the town's scroll and opens the spotlight with the row's text.
 * Both share the town's tutoSclFlag, which blocks dragging from the moment a hint is chosen until
 * the spotlight's end callback runs. That callback also finishes the step and may arm another, so
 * hints can chain over several calls.
 */
#include "scenes/mode_home/pointers.h"

#include "app/app.h"
#include "menus/menu.h"
#include "scenes/mode_home/facilities.h"

namespace tulvex::home {
namespace {

/// A tutorial step that points at a facility.
struct Pointer {
  int step;
  std::string_view facility;
  const char* text;
  double scale;
  double screenX;  ///< Where the town's scrolling brings the facility.
  double holeX;
  double holeDy, textDy;  ///< From the facility's y.
  int arms = 0;           ///< The step that follows.
};

// Row order is the priority: of several armed steps the row furthest down wins, whatever its step
// number.
constexpr Pointer kPointers[] = {
    {5, "campaign", "ここからもう一度冒険に出かけよう！", 2.2, 160, 160, 10, 120},
    {100, "shop", "商店では色んなアイテムを\n買うことが出来ます。\nさっそく見てみましょう！", 1.7, 160, 160, 0, 120},
    {200, "rareshop", "稀に現れる行商人は貴重なアイテムを\n扱っています。さっそく見てみましょう！", 1.7, 178.75, 178.75,
     5, -120},
    {300, "arena", "闘技場では他のプレイヤーとの\n対戦ができます。\nさっそく見てみましょう！", 1.8, 160, 160, 10, -120,
     1001},
    {400, "eqImprove", "要らなくなったアイテムを使って\n装備の強化ができます。\nさっそくやってみましょう！", 2.2, 220,
     215, -5, -150},
    {500, "timeRift", "特殊ゲートでは経験値アイテム、\n売却アイテムの獲得ができます。\n1日2回まで入ることが出来ます！",
     2.2, 85, 82.5, 10, -130},
    {600, "crusade", "討伐の旅では他のプレイヤーとの\n対戦に勝利すると報酬が獲得できます！", 2.2, 110, 110, 0, 130},
    {700, "grandArena", "大闘技場では他のプレイヤーとの\n3チーム勝ち抜き戦ができます。\nさっそく見てみましょう！", 1.8,
     160, 160, 10, -120},
    {800, "gacha", "アイテムや仲間を手に入れたい時は\nガチャを回してみましょう！", 2.2, 160, 155, 0, -120, 801},
    {900, "trial", "試練の間は1日に5回挑戦できます。\n合成素材をたくさん獲得しましょう！", 2.4, 160, 160, 5, 130, 500},
    {1100, "guild", "ギルドでは他のプレイヤーとの\n交流を楽しむことができます！", 2.4, 110, 110, 0, -150}};

const Pointer* lastArmed(const LocalTables& local, const api::HomeStatus& status) {
  const Pointer* found = nullptr;
  for (const Pointer& pointer : kPointers) {
    // The rareshop row counts only while the status flags that facility. Otherwise its step stays
    // armed and a row above it can be chosen.
    const bool isThere = pointer.facility != "rareshop" || status.facility("rareshop").flagged;
    if (isThere && local.isTutorialArmed(pointer.step)) found = &pointer;
  }
  return found;
}

}  // namespace

bool pointAtFacility(App& app, const Ref<Town>& town, const api::HomeStatus& status) {
  const Pointer* pointer = lastArmed(app.local, status);
  if (!pointer) return false;
  const Point place = facilityPosition(pointer->facility);
  // Capturing the raw pointer is sound because it points into the constant table, which outlives
  // the spotlight.
  const Action endfunc = [&app, town, pointer] {
    town->tutoSclFlag = false;
    app.local.finishTutorial(pointer->step);
    // Zero arms nothing. Finishing 900 arms 500, which has its own row here, so a later call can
    // point at timeRift.
    if (pointer->arms) app.local.armTutorial(pointer->arms);
  };
  town->tutoSclFlag = true;
  town->after(1, [=, &app] {
    // A facility at x 300 with screenX 160 scrolls the town to -140. Only x scrolls, so the hole
    // and the message take their y from the facility.
    town->bgGroup->to({.time = 800, .x = pointer->screenX - place.x});
    menuSpotlight(app)->set({.text = pointer->text,
                             .hole = {pointer->holeX, place.y + pointer->holeDy},
                             .holeScale = {pointer->scale, pointer->scale},
                             .message = {160, place.y + pointer->textDy},
                             .onEnd = endfunc});
  });
  return true;
}

}  // namespace tulvex::home
