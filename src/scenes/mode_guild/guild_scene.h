#pragma once

#include "api/guild.h"
#include "app/app.h"

namespace tulvex::guild {

/// The notice for a word with which the server may refuse a command.
struct Refusal {
  std::string word, text;
  Size size{220, 40};
};

/// The guild's one screen. Each of its panels is drawn from a fresh reply into a layer of its own.
class GuildScene : public Scene {
 public:
  using Scene::Scene;

  void init(const Post&) override;
  void final() override;

  /// Closes the panels and checks again.
  void reloadGuild();
  /// Shows the home of the player's guild, or else the front.
  void guildCheck();
  /// After a command that may have put the player into a guild: its home, if the team's figures, fetched again after
  /// the failure, name one. Else what is open stays, for another try.
  void enterIfJoined();
  /// Asks the server, without the overlay, whether the player is in a guild now, and shows its home if so. Else what
  /// is open stays.
  void enterIfInGuild();

  /// Shows the loading overlay until this request and all that follow from it are answered, and gives the request's
  /// callback. `keep` is given the value even when the scene has been left, `show` only when it has not.
  template <class T>
  Done<T> await(Then<T> show, std::vector<Refusal> refusals = {}, Then<T> keep = {}) {
    beginRequest();
    return [this, visit = visit(), show, refusals, keep](const Answer<T>& answer) {
      if (answer && keep) keep(*answer);
      if (visit) answer ? show(*answer) : tellRefusal(answer.word, refusals);
      endRequest();
    };
  }

  /// The same for a command. One that fails without a refusal may have been carried out all the same: the failure is
  /// told, and `reread` draws the open view again from what the server holds.
  template <class T>
  Done<T> awaitCommand(Then<T> show, std::vector<Refusal> refusals, Action reread, Then<T> keep = {}) {
    const Done<T> awaited = await<T>(std::move(show), std::move(refusals), std::move(keep));
    return [visit = visit(), awaited, reread = std::move(reread)](const Answer<T>& answer) {
      awaited(answer);
      if (visit && answer.failed() && reread) reread();
    };
  }

  /// For a command that puts the player out of the guild.
  Done<Accepted> awaitParting(const std::string& farewell, std::vector<Refusal> refusals = {});

  /// A toast, as wide as its lines need.
  void notice(std::string_view text) const;
  /// Whether typed text can be sent; if not, the player is told.
  bool accepts(std::string_view typed) const;

  // From the bottom up.
  Ref<Group> bgGroup, contactGroup, listGroup, homeGroup, mercenaryGroup, mstatusGroup, adminGroup, defenseGroup,
      chatGroup, popupGroup;

 private:
  void beginRequest();
  void endRequest();
  void tellRefusal(const std::string& word, const std::vector<Refusal>& refusals) const;
  void closePanels();

  int requestsOut_ = 0;
};

}  // namespace tulvex::guild
