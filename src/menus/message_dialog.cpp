/*
 * Runs the modal dialog from its opening to its fade. The constructor lets the window grow and
 * draws the first page once the background has dimmed; touches then go through `turnPage` until
 * `close`. `DialogState` holds the one open dialog: `makeMessage` turns others away while it is
 * set, and `close` frees it before the fade begins.
 */
#include "menus/message_dialog.h"

#include "app/app.h"
#include "ui/toolkit.h"

namespace tulvex {
namespace {

constexpr double kWidth = 290;

struct DialogState {
  Ref<Group> Message;  ///< The dialog that is open and not yet closing.
};

// Length is tested before line breaks: 76 characters give 255 whatever the breaks. Shorter texts
// get 175 with up to 4 breaks, 255 with 5 to 10, and 375 from 11 on.
double windowHeight(const std::string& text) {
  const int breaks = stringCount(text, "\n");
  if (utf8len(text) > 75) return 255;
  if (breaks > 10) return 375;
  return breaks > 4 ? 255 : 175;
}

class MessageDialog : public Group {
 public:
  MessageDialog(Group& layer, App& app, std::vector<MessagePage> pages, MessageOptions options)
      : Group(layer), app_(app), pages_(std::move(pages)), options_(std::move(options)) {
    dim_ = makeShade(this, {0, 0, 0, 130});
    const WindowStyle look{.fill = options_.solid ? Color{20, 20, 28, 255} : WindowStyle{}.fill};
    // The first page alone sets the window's height and place; later pages are drawn into the same
    // window.
    window_ = makeGeneralWindow(this, 0, 0, kWidth, windowHeight(pages_[0].souce), look).at(pages_[0].position);
    window_->from({.time = 150, .scale = 0.1, .alpha = 0});
    dim_->from({.time = 200, .alpha = 0.01, .onComplete = [this] { drawPage(); }});
    dim_->onTouch([this](const Touch& touch) {
      // `sheet_` is unset until the opening has ended, so an early touch turns no page. It is
      // swallowed all the same.
      if (touch.phase == TouchPhase::Began && sheet_) turnPage();
      return true;
    });
  }

 private:
  void drawPage() {
    const MessagePage& page = pages_[page_];
    del(sheet_);
    sheet_ = addGroup();
    auto text = drawText(sheet_, page.souce, {.outline = Outline::None, .boxWidth = options_.textWidth});
    fitWidth(text.at(page.position), kWidth - 20);
    if (!page.navi.empty()) setImage(sheet_, "image/navi/" + page.navi + ".png", text->x + 115, text->y + 50);
    for (const MessagePicture& entry : page.souceImage) {
      // With the text's lower edge at 250 and `ry` 20, the picture lies at 270.
      const double y = entry.ry ? text->bounds().bottom() + *entry.ry : entry.y;
      auto picture = setImage(sheet_, entry.name, entry.x, y);
      if (entry.func) entry.func(picture);
      if (!entry.tapFunc) continue;
      picture->blockTouches();
      Push(app_.ui, picture, [this, action = entry.tapFunc] {
        // Closing first frees `DialogState`, so the action can open a dialog of its own; the other
        // way round `makeMessage` would drop it.
        close();
        action();
      });
    }
  }

  void turnPage() {
    // With a single page the first touch raises `page_` to 1, which equals the size, and the
    // dialog closes.
    if (++page_ == pages_.size()) return close();
    drawPage();
    app_.sound.click();
  }

  void close() {
    del(sheet_);
    app_.state<DialogState>().Message = nullptr;
    // Moved out of `front_message` before that layer is emptied, or the dialog would be cleared
    // along with it and could not fade.
    app_.stage.content->insert(this);
    app_.gm.front_message->clear();
    tweenAway(window_, {.time = 150, .scale = 0.1, .alpha = 0});
    tweenAway(dim_, {.time = 300, .alpha = 0, .onComplete = [this] {
                       remove();
                       if (options_.onClose) options_.onClose();
                       if (!options_.onceKey.empty()) app_.files.dataSaveSys("msg_" + options_.onceKey, "true");
                     }});
  }

  App& app_;
  std::vector<MessagePage> pages_;
  MessageOptions options_;
  size_t page_ = 0;
  Ref<Shape> dim_;
  Ref<Group> window_, sheet_;
};

}  // namespace

void makeMessage(App& app, std::vector<MessagePage> pages, MessageOptions options) {
  Ref<Group>& open = app.state<DialogState>().Message;
  // The constructor reads `pages_[0]`, so an empty list must stop here. A dialog that is dropped
  // never calls its `onClose`.
  if (open || pages.empty()) return;
  if (!options.onceKey.empty() && app.files.dataLoadSys("msg_" + options.onceKey) == "true") return;
  app.gm.front_message->alpha = 1;
  open = app.gm.front_message->add<MessageDialog>(app, std::move(pages), std::move(options));
}

void showMessage(App& app, std::string text, Action onClose) {
  makeMessage(app, {{.souce = std::move(text)}}, {.onClose = std::move(onClose)});
}

void askYesNo(App& app, std::string question, Action onYes, Action onNo) {
  // A picture without a `tapFunc` is no button, so "no" needs an action, even an empty one, to
  // close the dialog.
  if (!onNo) onNo = [] {};
  const MessagePicture yes{.name = "image/ui/button_yes.png", .x = 100, .y = 320, .tapFunc = std::move(onYes)};
  const MessagePicture no{.name = "image/ui/button_no.png", .x = 220, .y = 320, .tapFunc = std::move(onNo)};
  makeMessage(app, {{.souce = std::move(question), .souceImage = {yes, no}}});
}

}  // namespace tulvex
