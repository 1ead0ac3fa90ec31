#pragma once

#include "app/server.h"

namespace tulvex::api {

/// The rules of one feature.
struct RuleHelp {
  std::string title;
  std::string text;
};

void ruleHelp(Server& server, std::string_view kind, Done<RuleHelp> done);

}  // namespace tulvex::api
