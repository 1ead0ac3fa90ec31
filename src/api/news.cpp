/*
 * Reads the list of news and the blocks of a single entry.
 */
#include "api/news.h"

#include "core/text.h"

namespace tulvex::api {
namespace {

// Takes the whole Reply because it needs the raw text: "null" means no news and must be caught
// before container() is asked for. A list without rows gives an empty vector instead.
NewsList readList(const Reply& reply) {
  if (reply.response == "null") return std::nullopt;
  return reply.container().list([](const Json& row) {
    return NewsEntry{row["id"].toInt64(), row["title"].toText(""), row["start_time"].toInt64(0),
                     row["end_time"].toInt64(0)};
  });
}

std::vector<NewsBlock> readBlocks(const Json& reply) {
  return reply.container().list([](const Json& block) {
    // Turns "one<br>two" into two lines.
    return NewsBlock{block["img"].toText(""), replaceAll(block["text"].toText(""), "<br>", "\n")};
  });
}

}  // namespace

void newsList(Server& server, Then<NewsList> then) {
  server.fetch({"news.php", server.query("t", "check")}, readList, std::move(then));
}

void newsDetail(Server& server, int64_t id, Then<std::vector<NewsBlock>> then) {
  server.fetch({"news.php", server.query("t", "info").add("id", id)}, readBlocks, std::move(then));
}

}  // namespace tulvex::api
