#pragma once

#include "app/server.h"

namespace tulvex::api {

struct NewsEntry {
  int64_t id = 0;
  std::string title;
  int64_t start_time = 0;  ///< 0 for none.
  int64_t end_time = 0;
};

/// Absent when there is no news at all.
using NewsList = std::optional<std::vector<NewsEntry>>;

struct NewsBlock {
  std::string img;  ///< "" for none.
  std::string text;
};

void newsList(Server& server, Then<NewsList> then);
void newsDetail(Server& server, int64_t id, Then<std::vector<NewsBlock>> then);

}  // namespace tulvex::api
