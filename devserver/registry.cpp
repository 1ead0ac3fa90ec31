/*
 * Collects the handlers that features register and picks one for each request. The constructor
 * runs the functions named in registry.inc, so routes and patterns stand in the order of that
 * list. A command goes to the matching route with the most pairs, and the sender is checked before
 * its handler runs. SQL statements and page paths go to the first pattern that fits, so there the
 * order of registration decides.
 */
#include "devserver/registry.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "devserver/text.h"

namespace tulvex::dev {

// The list is read twice: here each line declares its function, in the constructor each line calls
// it.
#define FEATURE(add) void add(Registry&);
#include "devserver/registry.inc"
#undef FEATURE

namespace {

/// The values that stand in the "{}" places of `pattern`, when `text` fits it.
std::optional<std::vector<std::string>> fit(const std::string& pattern, std::string_view text) {
  const std::vector<std::string> fixed = split(pattern, "{}");
  if (!text.starts_with(fixed.front())) return std::nullopt;
  text.remove_prefix(fixed.front().size());

  std::vector<std::string> values;
  for (size_t i = 1; i < fixed.size(); ++i) {
    // The last fixed part must end the text, so it is sought from the back. For "a{}" that part is
    // empty and rfind places it at the very end, which gives the value everything after "a".
    const size_t end = i + 1 == fixed.size() ? text.rfind(fixed[i]) : text.find(fixed[i]);
    if (end == std::string_view::npos) return std::nullopt;
    values.emplace_back(text.substr(0, end));
    text.remove_prefix(end + fixed[i].size());
  }
  return text.empty() ? std::optional(values) : std::nullopt;
}

}  // namespace

Account& Call::player() const {
  Account* account = world.findDevice(device);
  require(account != nullptr);
  return *account;
}

Registry::Registry() {
#define FEATURE(add) add(*this);
#include "devserver/registry.inc"
#undef FEATURE
}

void Registry::on(const std::string& endpoint, const std::string& command, Handler handler, Access access) {
  Query pairs(command);
  for (const Route& route : routes_) {
    // Keys are unique within a query, so equal size plus inclusion means the same pairs.
    if (route.endpoint == endpoint && route.command.size() == pairs.size() && route.command.includes(pairs)) {
      throw std::logic_error("two handlers for " + endpoint + " " + command);
    }
  }
  routes_.push_back({endpoint, std::move(pairs), std::move(handler), access});
}

void Registry::onSql(const std::string& pattern, PatternHandler handler) {
  statements_.emplace_back(pattern, std::move(handler));
}

void Registry::onGet(const std::string& pattern, PatternHandler handler) {
  pages_.emplace_back(pattern, std::move(handler));
}

bool Registry::answersAt(const std::string& endpoint) const {
  if (endpoint == kSqlGateway) return !statements_.empty();
  return std::ranges::any_of(routes_, [&](const Route& route) { return route.endpoint == endpoint; });
}

Reply Registry::answerCommand(const std::string& endpoint, Call& call) const {
  const Route* best = nullptr;
  for (const Route& route : routes_) {
    if (route.endpoint != endpoint || !call.query.includes(route.command)) continue;
    // Strictly more pairs are needed, so on a tie the route registered first stays.
    if (!best || route.command.size() > best->command.size()) best = &route;
  }
  if (!best) throw std::invalid_argument("unknown command");
  if (best->access != Access::Public) {
    // This runs for `AnyPlayer` too, so a device without an account is refused there as well.
    const AccountId sender = call.player().id;
    require(best->access == Access::AnyPlayer || sender == call.query.id("mid"));
  }
  return best->handler(call);
}

Reply Registry::answerSql(const std::string& statement, Call& call) const {
  // Called for its refusal alone: a device without an account gets no further.
  call.player();
  return answerFirstFit(statements_, statement, call);
}

Reply Registry::answerGet(const std::string& path, Call& call) const { return answerFirstFit(pages_, path, call); }

Reply Registry::answerFirstFit(const Patterns& patterns, const std::string& text, Call& call) {
  for (const auto& [pattern, handler] : patterns) {
    if (const auto values = fit(pattern, text)) return handler(call, *values);
  }
  throw Refusal{"error"};
}

}  // namespace tulvex::dev
