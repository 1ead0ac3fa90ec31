#pragma once

#include "tests/support/game.h"
#include "tools/agreement.h"

namespace tulvex::tests {

/// Registers the client's device with that server and opens its empty tables, as the title scene would.
void signIn(Client& client, dev::DevServer& server, const std::string& device = "TEST-DEVICE");

using tools::Figures;
using tools::figuresOf;

/// Passes when the client's header values and its items, heroes and dragon souls are those that the sandbox's server
/// holds for its account: `EXPECT_TRUE(agreesWithServer(client))`. A failure lists the differences.
testing::AssertionResult agreesWithServer(Client& client);

/// A newcomer's client with no scene, its tables open and empty, and the masters downloaded.
struct SignedInClient : BareClient {
  SignedInClient();
};

}  // namespace tulvex::tests
