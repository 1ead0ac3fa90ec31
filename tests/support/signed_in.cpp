/*
 * Signs a test client in without the title scene: `signIn` sets the player's ids and the server's
 * addresses before the constructor starts the download of the masters, and a comparison with the
 * server becomes a test result.
 */
#include "tests/support/signed_in.h"

#include "app/download.h"
#include "devserver/dev_server.h"
#include "tools/agreement.h"

namespace tulvex::tests {

void signIn(Client& client, dev::DevServer& server, const std::string& device) {
  App& app = client.app;
  const auto known = server.accountOfDevice(device);
  app.player.UDID = device;
  // A device that the server knows keeps its account; only an unknown one adds a player.
  app.player.AID = known ? known->id : server.addPlayer(device);
  app.login.APPMASTERS.fileDLurl = "http://" + server.host() + "/file?path=";
  app.login.APPMASTERS.tokenurl = "http://" + server.host() + "/token";
  app.local.open();
}

testing::AssertionResult agreesWithServer(Client& client) {
  const std::string differences = tools::differencesFromServer(client);
  return differences.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << differences;
}

SignedInClient::SignedInClient() {
  signIn(client, sandbox.server());
  networkFileDL(app, {8});  // a group without files, which leaves the masters
  client.stepUntil([&] { return !isDownloading(app); });
}

}  // namespace tulvex::tests
