#pragma once

#include <functional>
#include <string>
#include <vector>

#include "devserver/query.h"
#include "devserver/reply.h"
#include "devserver/world.h"

namespace tulvex::dev {

/// One request, as its handler sees it.
struct Call {
  World& world;
  const Query& query;
  std::string device;  // the sender's device id; empty when none was sent
  std::string host;    // the Host header, for the addresses that are handed out

  const Masters& masters() const { return world.masters(); }
  /// The sender's account. Refuses the request when the device has none.
  Account& player() const;
  /// The account that the pair `mid` names: the sender's own, unless the route is open to `Access::AnyPlayer`.
  const Account& subject() const { return world.account(query.id("mid")); }
  /// The sender's document of that name.
  Json& document(const std::string& name) const { return world.document(player(), name); }
};

/// Who may send a command.
enum class Access {
  Owner,      // the device must own the account `mid`
  AnyPlayer,  // the device must own some account; `mid` may be another player's
  Public,     // the handler checks what it needs
};

using Handler = std::function<Reply(Call&)>;
/// Also given the parts of the request that stood in the pattern's "{}" places.
using PatternHandler = std::function<Reply(Call&, const std::vector<std::string>& values)>;

/// What the features offer. Each has a file in features/ with a function `void addX(Registry&)`, named by one line
/// of registry.inc.
class Registry {
 public:
  /// Holds every feature of registry.inc.
  Registry();

  /// Answers the requests to `endpoint` ("gacha.php") that hold the pairs of `command` ("t@buy&p@check"; "" for all).
  /// The command with the most pairs wins. A table of the table gateway is a command like any other:
  /// `on(kTableGateway, "findCase@save&table@products", ..., Access::AnyPlayer)`.
  void on(const std::string& endpoint, const std::string& command, Handler handler, Access access = Access::Owner);
  /// Answers a statement that a player sends to the SQL gateway; "{}" stands for a value. No SQL text is ever run.
  void onSql(const std::string& pattern, PatternHandler handler);
  /// Answers a GET whose path fits `pattern`; the address's parameters arrive as the query.
  void onGet(const std::string& pattern, PatternHandler handler);

  /// Runs for each new account once it has its starting data; `Account::kind` tells which sort it is.
  void onNewAccount(std::function<void(World&, Account&)> seed) { accountSeeders_.push_back(std::move(seed)); }
  /// Runs once for a new world, when the computer players exist and no player does.
  void onNewWorld(std::function<void(World&)> seed) { worldSeeders_.push_back(std::move(seed)); }
  /// Lets a feature put its own part into the home status: a notice mark, the news id, the rare merchant.
  void onHomeStatus(std::function<void(Call&, Json& status)> amend) { homeAmenders_.push_back(std::move(amend)); }

  /// Whether some command is answered at that endpoint file: "gacha.php", the table or the SQL gateway.
  bool answersAt(const std::string& endpoint) const;
  Reply answerCommand(const std::string& endpoint, Call& call) const;
  Reply answerSql(const std::string& statement, Call& call) const;
  Reply answerGet(const std::string& path, Call& call) const;
  const auto& accountSeeders() const { return accountSeeders_; }
  const auto& worldSeeders() const { return worldSeeders_; }
  const auto& homeAmenders() const { return homeAmenders_; }

 private:
  struct Route {
    std::string endpoint;
    Query command;
    Handler handler;
    Access access;
  };
  using Patterns = std::vector<std::pair<std::string, PatternHandler>>;

  static Reply answerFirstFit(const Patterns& patterns, const std::string& text, Call& call);

  std::vector<Route> routes_;
  Patterns statements_;
  Patterns pages_;
  std::vector<std::function<void(World&, Account&)>> accountSeeders_;
  std::vector<std::function<void(World&)>> worldSeeders_;
  std::vector<std::function<void(Call&, Json&)>> homeAmenders_;
};

inline constexpr const char* kTableGateway = "dbio.php";
inline constexpr const char* kSqlGateway = "dbiosql.php";

}  // namespace tulvex::dev
