#pragma once

#include <string>
#include <vector>

#include "app/server.h"

namespace tulvex::api {

/// One stage of a gate.
struct GateDifficulty {
  int difficulty = 0;
  int lv = 0;  ///< The team level that it needs.
  int no = 0;
};

/// A trial or a special gate.
struct GateEntry {
  int no = 0;
  std::string name;
  std::string thum;
  std::string open;  ///< "open", or the digits of the weekdays on which it opens.
  std::vector<int> item;
  int chanceNum = 0;
  int waittime = 0;
  int rules = 0;
  std::vector<GateDifficulty> data;

  bool isOpen() const { return open == "open"; }
};

void gateList(Server& server, const std::string& endpoint, Done<std::vector<GateEntry>> done);

}  // namespace tulvex::api
