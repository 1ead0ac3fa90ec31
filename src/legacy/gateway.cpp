/*
 * Sends an update of the player's own row, or a whole SQL statement, and judges the reply, so that
 * a caller's callback runs on success alone.
 */
#include "legacy/gateway.h"

#include "app/app.h"

namespace tulvex::legacy {

void saveOwnRow(App& app, const std::string& table, const Server::Fields& values, Action onUpdated, bool autoTime) {
  const auto answered = [&app, onUpdated = std::move(onUpdated)](const Reply& reply) {
    // Only an update counts as success; a reply that reports an insert is a failure too.
    if (reply.response != "UPDATE") return NetworkErrorMessage(app);
    if (onUpdated) onUpdated();
  };
  app.server.saveDB(table, {{"id", std::to_string(app.player.AID)}}, values, answered, autoTime);
}

void runStatement(App& app, const std::string& sql, Action onDone) {
  app.server.getDBsql(sql, [&app, onDone = std::move(onDone)](const Reply& reply) {
    if (reply.failed() || reply.response.empty() || reply.holds("MISS")) return NetworkErrorMessage(app);
    if (onDone) onDone();
  });
}

}  // namespace tulvex::legacy
