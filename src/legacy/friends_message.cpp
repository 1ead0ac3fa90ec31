/*
 * Lets the player write a message to another player and stores it as a row of the mails table. The
 * form switches between an input window and a confirmation window, both drawn into the same group
 * after it is cleared. Text goes from the field through accept, which checks it, into accepted_,
 * and send reads only that. The close button and a successful reply share one close action.
 */
#include "app/app.h"
#include "legacy/friends.h"
#include "legacy/pieces.h"
#include "menus/message_dialog.h"
#include "platform/text_field.h"
#include "ui/toolkit.h"

namespace tulvex::legacy {
namespace {

constexpr int kMostCharacters = 100;

/// Asks for a message, then whether to send it.
class MessageForm : public Group {
 public:
  MessageForm(Group& textGroup, App& app, int64_t receiver, Action close)
      : Group(textGroup), app_(app), receiver_(receiver), close_(std::move(close)) {
    askForText();
  }

 private:
  void drawWindow() {
    clear();
    makeShade(this, {0, 0, 0, 150});
    setImage(this, "image/ui/window_m.png", 160, 240);
  }

  void askForText() {
    drawWindow();
    drawText(this, "メッセージを入力", {.size = 14}).at(160, 175);
    const auto field = add<TextField>(TextFieldOptions{.box = Box::around({160, 225}, {170, 30}), .text = accepted_});
    const auto ok = setImage(this, "image/ui/ok.png", 160, 295);
    // Grey only shows that the field is empty. The button still takes the tap, and accept turns
    // empty text away.
    const auto tint = [ok, &field = *field] { ok->fill = field.text().empty() ? Color{150, 150, 150} : kWhite; };
    tint();
    field->onInput = [this, tint](EditPhase phase) {
      tint();
      if (phase == EditPhase::Submitted) stage().keyboard.hide();
    };
    Push(app_.ui, ok, [this, field] { accept(field->text()); });
  }

  void accept(std::string message) {
    // The simulator's text replaces whatever was typed: 20 times 5 characters makes 100, which
    // just passes the limit below.
    if (app_.isSimulator()) message = join(std::vector<std::string>(20, "テスト文章"), "");
    if (message.empty()) return;
    stage().keyboard.hide();
    // Counted in characters, not bytes, so 100 pass and 101 do not. A text that is too long
    // returns before accepted_ changes and leaves the input window up.
    if (utf8len(message) > kMostCharacters) {
      app_.gm.loading.stopFunc();
      return showMessage(app_, fmt::format("メッセージは100文字までです\n現在{}文字", utf8len(message)));
    }
    // Kept so that going back to the input window starts from this text.
    accepted_ = message;
    drawWindow();
    drawText(this, accepted_, {.boxWidth = 230}).at(160, 220);
    Push(app_.ui, makeFreeButton(this, "送信").at(110, 300), [this] { send(); });
    Push(app_.ui, makeFreeButton(this, "修正").at(210, 300), [this] { askForText(); });
  }

  void send() {
    const Server::Fields row{{"mid", std::to_string(receiver_)},
                             {"writer", std::to_string(app_.player.AID)},
                             {"data", escape(accepted_)},
                             {"open", "0"},
                             {"created", std::to_string(app_.clock.TimeMaster)}};
    // The reply comes later, when the form may be gone, so it works through app and the close
    // action and not through this.
    const auto answered = [&app = app_, close = ifLive(close_)](const Reply& reply) {
      if (reply.response != "INSERT") return NetworkErrorMessage(app);
      app.gm.loading.stopFunc();
      close();
      showMessage(app, "メッセージを送信しました");
    };
    app_.gm.loading.playFunc();
    app_.server.saveDB("mails", {{"id", ""}}, row, answered, false);
  }

  App& app_;
  int64_t receiver_;
  Action close_;
  std::string accepted_;
};

}  // namespace

void messageSendFunc(Game& game, Parent textGroup, Parent statusGroup, const OtherPlayer& receiver) {
  const auto close = [textGroup, statusGroup] {
    textGroup->clear();
    statusGroup->clear();
  };
  textGroup->clear();
  textGroup->add<MessageForm>(game.app, receiver.id, close);
  Push(game.app.ui, setImage(statusGroup, "image/ui/batsu.png", 288, 152), close);
}

}  // namespace tulvex::legacy
