/*
 * Opens an empty popup at once, then fills it when the server's rules arrive. The popup's handle
 * is kept in the app's state, so a new request first deletes the earlier popup.
 */
#include "menus/help_view.h"

#include "api/help.h"
#include "app/app.h"
#include "ui/toolkit.h"

namespace tulvex {
namespace {

constexpr double kVisibleHeight = 280;

struct OpenHelp {
  Ref<Group> help;
};

void drawRules(Parent popup, const api::RuleHelp& rules) {
  const auto sheet = popup->addGroup();
  const auto title = drawText(sheet, rules.title, {.size = 18, .color = {255, 153, 0, 255}, .outline = Outline::None});
  const auto text = drawText(sheet, rules.text, {.size = 13.5, .outline = Outline::None, .boxWidth = 240});
  title.at(160, 105);
  text.anchored(0, 0).at(40, 125);

  // The scroll range is what exceeds the visible height: a title of 20 and a text of 400 give 140,
  // and shorter rules give 0.
  const ScrollOptions list{.control = Box::around(kScreenCenter, {280, 300}),
                           .height = std::max(title->height() + text->height() - kVisibleHeight, 0.0),
                           .scroll = ScrollBar{.x = 10, .width = 3},
                           .clip = Box::around(kScreenCenter, {300, 300})};
  popup->add<ScrollView>(list)->content->insert(sheet);
}

}  // namespace

void makeHelpView(App& app, std::string_view kind) {
  Ref<Group>& help = app.state<OpenHelp>().help;
  del(help);
  help = app.gm.front_message->addGroup();
  const auto close = [popup = &*help] { popup->remove(); };

  onClick(app.ui, makeShade(help), close);
  makeGeneralWindow(help, 160, 235, 275, 325, {.fill = {0, 0, 0, 180}})->blockInput();
  onClick(app.ui, setImage(help, "image/ui/general/close_button.png", 295, 77.5), close);

  app.gm.loading.playFunc();
  // The callback keeps its own handle to this popup, because the shared one may refer to a newer
  // popup by then. A closed popup or a failed answer draws nothing.
  api::ruleHelp(app.server, kind, [&app, popup = help](const Answer<api::RuleHelp>& rules) {
    app.gm.loading.stopFunc();
    if (popup && rules) drawRules(popup, *rules);
  });
}

}  // namespace tulvex
