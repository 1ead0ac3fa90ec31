/*
 * Plays out a lost battle. loseResultViewFunc stops the music and plays the defeat sound, then
 * either passes a story defeat on to loseEventResult or reports the loss and shows two pieces of
 * advice. loseEventResult goes through loseEventCheck, a slow dark red cover and the end story
 * instead. Both ways leave through session.endSceneFunc.
 */
#include "scenes/mode_battle/endings.h"
#include "scenes/mode_battle/result_parts.h"
#include "ui/toolkit.h"

namespace tulvex::battle_scene {
namespace {

struct Advice {
  std::string_view title, text;
};

constexpr std::array<Advice, 3> kAdvice{{
    {"スキルを強化しよう", "スキルを強化して効果をアップさせましょう"},
    {"レベルアップ", "秘薬を使って仲間のレベルをアップさせましょう"},
    {"昇格させよう", "装備を揃えて仲間を昇格させましょう"},
}};

void drawAdvice(Parent screen, int index, double x) {
  setImage(screen, "image/ui/result/hint_frame.png", x, 240);
  // Pictures are numbered from 1, so index 0 pairs kAdvice[0] with 1.png; the table's order must
  // match the files.
  const auto picture = setImage(screen, fmt::format("image/ui/result/{}.png", index + 1), x, 220);
  // Tall pictures are fitted to a height of 50, others to a width of 100: 100x200 gets 0.25 and
  // 200x100 gets 0.5. One without a width keeps its scale.
  if (picture->width() > 0)
    picture.scaled(picture->height() > picture->width() ? 50 / picture->height() : 100 / picture->width());
  const Advice& advice = kAdvice.at(index);
  fitWidth(drawText(screen, advice.title, {.size = 13, .color = {220, 250, 150}, .outline = Outline::Full}).at(x, 190),
           120);
  drawText(screen, advice.text, {.outline = Outline::None, .boxWidth = 110}).anchored(0.5, 0).at(x, 250);
}

void showDefeatScreen(Session& session) {
  const Ref<Group>& screen = session.layers.resultGroup;
  session.layers.resultFunc();
  makeShade(screen, {0, 0, 0, 200})->from({.time = 300, .alpha = 0.01});
  repeatMotionB(setImage(screen, "image/ui/result/Lose.png", 163, 80), {.time = 1000, .y = 85, .alpha = 0.75});
  setImage(screen, "image/ui/general/base_4.png").at(160, 240).scaled(0.6, 0.5);

  Random& random = session.app.platform.random;
  const int first = random.between(0, 2);
  drawAdvice(screen, first, 90);
  // Adding 1 or 2 modulo 3 cannot give the first index again: from 2 it leads to 0 or 1.
  drawAdvice(screen, (first + random.between(1, 2)) % 3, 230);
  showResultButtons(session, false, [&session](Leaving how) { session.endSceneFunc(how); });
}

}  // namespace

void loseResultViewFunc(Session& session) {
  session.app.bgm.stop(0);
  session.seChannel = session.app.sound.play("sound/SE2.wav");
  // Comes after the music and sound, so a story defeat reached this way has them, while
  // onDragonEnd enters loseEventResult directly.
  if (session.rules() == battle::kRulesStoryDefeat) return loseEventResult(session);
  reportDefeat(session, [&session] { showDefeatScreen(session); });
}

void loseEventResult(Session& session) {
  session.layers.resultLoseEvFunc();
  loseEventCheck(session, [&session] {
    const auto cover = makeShade(session.layers.resultGroup, {30, 0, 0, 230});
    cover->from({.time = 3000, .alpha = 0.01});
    // The cover is full after 3000 ms, and the story waits one second more.
    cover->after(4000,
                 [&session] { session.tellEndStory(10, [&session](bool) { session.endSceneFunc(Leaving::End); }); });
  });
}

}  // namespace tulvex::battle_scene
