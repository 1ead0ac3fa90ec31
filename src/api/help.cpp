/*
 * Fetches the title and text of one feature's rules; the caller's `kind` becomes the query's `t`.
 */
#include "api/help.h"

namespace tulvex::api {

void ruleHelp(Server& server, std::string_view kind, Done<RuleHelp> done) {
  const auto read = [](const Json& reply) { return RuleHelp{reply["title"].toText(), reply["text"].toText()}; };
  server.ask({"rulehelp.php", server.query("t", kind)}, read, std::move(done));
}

}  // namespace tulvex::api
