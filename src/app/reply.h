#pragma once

#include <string>

#include "core/json.h"

namespace tulvex {

struct HttpResponse;

/// What came back from the server. It reads as its JSON, which is absent for a bare word.
struct Reply : Json {
  explicit Reply(const HttpResponse& http);

  bool isError;   ///< No reply arrived at all.
  bool tooLarge;  ///< One came, larger than the client takes: sending again would bring the same.
  bool tooSlow;   ///< It was cut off for its pace or its total: sent again at once, it would be as slow.
  /// It arrived with a status of success and is not somebody's HTML page.
  bool delivered;
  std::string response;

  /// Whether the word occurs anywhere but in the free text (a name, post or description) of a JSON reply.
  bool holds(std::string_view word) const;
  /// The server's own refusal: a reply of the server holding "error". The server changed nothing for it.
  bool refused() const { return delivered && holds("error"); }
  /// Nothing to read: no reply of the server, or its refusal.
  bool failed() const { return !delivered || refused(); }
};

/// The outcome of a request: a value, a refusal in one of the words that the call listed, or a failure.
template <class T>
struct Answer {
  std::optional<T> value;
  std::string word;  ///< The refusal; "error" for the server's own when the call listed no word for it.

  explicit operator bool() const { return value.has_value(); }
  const T& operator*() const { return value.value(); }
  const T* operator->() const { return &value.value(); }
  bool is(std::string_view refusal) const { return word == refusal; }
  /// Neither a value nor a refusal: no reply of the server, or one that cannot be read. Only then may the server have
  /// acted without the device knowing; a refusal, "error" included, settles the command.
  bool failed() const { return !value && word.empty(); }
};

/// The value of a reply that has nothing to tell but its success.
struct Accepted {};

/// Takes any reply that is not empty.
Accepted readAccepted(const Reply& reply);

}  // namespace tulvex
