/*
 * Moves an account from an old phone to a new one by password, with two clients on one sandbox.
 * Interceptions on the server make the save request fail, answer oddly or lose its reply. The
 * tests then compare the new phone's AID with both accounts and ask the server which device owns
 * the old one.
 */
#include <fmt/core.h>

#include "core/text.h"
#include "tests/support/ledger.h"

namespace tulvex::tests {
namespace {

using dev::Interception;

/// An old phone whose account has a password, and a new one with an account of its own.
struct Transfer : VeteranGame {
  Transfer() {
    play("home\ntap 295 60\ntap \"引継ぎ設定\"\ntap \"パスワードを設定\"\nwait \"上記文字列で設定しました\"");
    password = sandbox.server().account(app.player.AID)->password;
    EXPECT_TRUE(password.size() == 5 && shows(client, password));
    restartNewPhone();
    ownAccount = newPhone->app.player.AID;
  }

  void restartNewPhone() {
    // emplace destroys the previous client before it builds the next, and the folder stays the
    // same, so a second call acts as a restart with the saved data.
    newPhone.emplace(sandbox, tools::ClientOptions{.folder = "new"});
    tools::play(*newPhone, "home");
  }

  void submit(const std::string& typedPassword, const std::string& alert) {
    tools::play(*newPhone, fmt::format(R"(
      open mode_title
      tap 160 300
      tap "データ引継ぎ"
      wait 30
      tap button_yes.png
      wait 30
      tap 160 146
      type "{}"
      tap 160 246
      type "{}"
      tap "引継ぎ実行"
      wait "{}")",
                                       app.player.AID, typedPassword, alert));
  }

  int64_t accountAfterAlert() {
    // The interception has to be lifted first, as the way home needs the server.
    sandbox.server().intercept({});
    tools::play(*newPhone, "tap \"OK\"\nhome");
    return newPhone->app.player.AID;
  }

  bool oldPhoneOwnsItsAccount() { return sandbox.server().account(app.player.AID)->device == app.player.UDID; }

  std::optional<Client> newPhone;
  std::string password;
  int64_t ownAccount = 0;
};

TEST_F(Transfer, FailuresLoseNeitherAccountAndTheRightPasswordStillMovesIt) {
  submit("12a45", "データ引継ぎに失敗しました");
  EXPECT_EQ(accountAfterAlert(), ownAccount);
  submit(password + "0", "ネットワークエラー");
  EXPECT_EQ(accountAfterAlert(), ownAccount);
  interceptQueries(sandbox, "findCase@save", {Interception::DropBefore});
  submit(password, "ネットワークエラー");
  EXPECT_EQ(accountAfterAlert(), ownAccount);
  EXPECT_TRUE(oldPhoneOwnsItsAccount());

  // The leading zeros would be lost in a number, and the item is set on the server behind the old
  // phone's back, so the comparison at the end needs data from the server.
  sandbox.server().editAccount(app.player.AID,
                               [](dev::Account& account) { account.items[50000] = 7, account.password = "00123"; });
  submit("00123", "データ引継ぎが完了しました");
  EXPECT_EQ(accountAfterAlert(), app.player.AID);
  EXPECT_FALSE(oldPhoneOwnsItsAccount());
  expectSameAsServer(*newPhone);
}

TEST_F(Transfer, OnlyTheWordUpdateTakesTheAccountOrShowsAPassword) {
  // Two of these contain the whole word, so a mere search for it would accept them.
  for (const char* answer : {"INSERT", "NOT UPDATE", "UPDATED", ""}) {
    SCOPED_TRACE(answer);
    interceptQueries(sandbox, "findCase@save", {Interception::Answer, 200, answer});
    submit(password, "ネットワークエラー");
    EXPECT_EQ(accountAfterAlert(), ownAccount);
    EXPECT_TRUE(oldPhoneOwnsItsAccount());
  }
  interceptQueries(sandbox, "findCase@save", {Interception::Answer, 200, "INSERT"});
  tools::play(*newPhone, "tap 295 60\ntap \"引継ぎ設定\"\ntap \"パスワードを設定\"\nwait \"ネットワークエラー\"");
  EXPECT_FALSE(shows(*newPhone, "上記文字列で設定しました"));
  sandbox.server().intercept({});
}

TEST_F(Transfer, ALostReplyIsMadeUpForByALookUp) {
  interceptQueries(sandbox, "findCase@save", {Interception::DropAfter});
  submit(password, "データ引継ぎが完了しました");
  EXPECT_EQ(accountAfterAlert(), app.player.AID);
}

TEST_F(Transfer, AConnectionLostAfterTheWriteIsSettledAtTheNextStart) {
  // Lets requests through until the save, which is carried out but not answered, and drops all
  // later ones, so a look-up fails as well.
  sandbox.server().intercept([written = false](const dev::Exchange& exchange) mutable {
    if (written) return Interception{Interception::DropBefore};
    written = contains(exchange.query, "findCase@save");
    return Interception{written ? Interception::DropAfter : Interception::Pass};
  });
  submit(password, "ネットワークエラー");
  sandbox.server().intercept({});
  // No password is typed again; the start alone finds the moved account.
  restartNewPhone();
  EXPECT_EQ(newPhone->app.player.AID, app.player.AID);
}

}  // namespace
}  // namespace tulvex::tests
