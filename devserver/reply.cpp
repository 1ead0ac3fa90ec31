/*
 * Turns a JSON value into body text when the reply is made.
 */
#include "devserver/reply.h"

#include <nlohmann/json.hpp>

namespace tulvex::dev {

Reply::Reply(const Json& value) : body(value.dump()), type("application/json") {}

}  // namespace tulvex::dev
