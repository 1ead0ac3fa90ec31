/*
 * Draws the shade, the button pair and the question window for popups inside a scene; the
 * question's pieces all lie in one group, so emptying it takes the popup away.
 */
#include "menus/popups.h"

#include "ui/toolkit.h"

namespace tulvex {

Ref<Shape> makeContentShade(Parent parent) {
  // Reaches from y 35 to 35 + 390 = 425.
  auto shade = newRect(parent, 0, 35, kScreenWidth, 390, kShade);
  shade->blockInput();
  return shade;
}

void addOkCancel(Ui& ui, Parent parent, double y, Action onOk, Action onCancel) {
  constexpr const char* kButton = "image/ui/general/button_120x40.png";
  onClick(ui, makeGeneralButton(parent, kButton, 110, y, "OK", {13.5, 0.65}), std::move(onOk));
  onClick(ui, makeGeneralButton(parent, kButton, 210, y, "キャンセル", {13.5, 0.65}), std::move(onCancel));
}

void makeQuestionPopup(Ui& ui, Parent popupGroup, Size size, const std::string& question, double fontSize,
                       Action onOk) {
  constexpr double kMiddle = 230;
  const Action close = [group = &*popupGroup] { group->clear(); };
  close();
  makeContentShade(popupGroup)->onTap(close);
  // Without this block, a tap on the window could reach the shade beneath and close the popup.
  makeGeneralWindow(popupGroup, 160, kMiddle, size.width, size.height)->blockInput();
  fitWidth(drawText(popupGroup, question, {.size = fontSize, .align = Align::Center}).at(160, kMiddle - 20),
           size.width - 20);
  // The buttons sit 28 above the lower edge: a height of 150 puts them at 230 + 75 - 28 = 277.
  addOkCancel(ui, popupGroup, kMiddle + size.height / 2 - 28, std::move(onOk), close);
}

void showRequestFailed(App& app) { makeNoticeWindow(app.ui, "通信エラーが発生しました"); }

}  // namespace tulvex
