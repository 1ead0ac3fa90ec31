#pragma once

#include <string>
#include <utility>

#include "devserver/json.h"

namespace tulvex::dev {

/// What a handler answers: a bare word, or JSON.
struct Reply {
  Reply(const char* word) : body(word) {}
  Reply(std::string text, std::string mediaType = "text/plain; charset=utf-8")
      : body(std::move(text)), type(std::move(mediaType)) {}
  Reply(const Json& value);

  std::string body;
  std::string type = "text/plain; charset=utf-8";
  int status = 200;
};

/// Thrown to end a request with this reply and undo all that it changed.
struct Refusal {
  Reply reply;
};

/// Refuses the request with `refusal` unless `condition` holds.
inline void require(bool condition, Reply refusal = "error") {
  if (!condition) throw Refusal{std::move(refusal)};
}

}  // namespace tulvex::dev
