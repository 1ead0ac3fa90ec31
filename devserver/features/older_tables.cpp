// The tables that the client's older routines read and write directly. Each player has its own copy of them.
#include <nlohmann/json.hpp>

#include "devserver/registry.h"
#include "devserver/table_gateway.h"
#include "devserver/text.h"

namespace tulvex::dev {
namespace {

using Values = std::vector<std::string>;

// Holds one entry per table name. "players" and "masters" map columns to numbers, "logs" and
// "mails" are arrays of rows, and "units" and "books" map a row's key to its remaining fields.
Json& tables(Call& call) { return call.document("olderTables"); }

// A request names its owner in its own text, so the handlers compare that with the player who is
// calling before they touch or answer anything for it.
void requireOwn(Call& call, std::string_view account) { require(parseInteger(account) == call.player().id); }

// The id in the key serves only for the ownership check: a player's copy holds one row of such a
// table, so columns are written straight under the table's name. Columns that are not sent keep
// their value.
Handler updates(std::string table) {
  // The table name is captured by value because the handler runs long after this function has
  // returned.
  return [table](Call& call) -> Reply {
    requireOwn(call, gatewayKey(call.query).at("id"));
    for (const auto& [column, value] : gatewayValues(call.query)) tables(call)[table][column] = parseInteger(value);
    return "UPDATE";
  };
}

// `ownerColumn` names the column that holds the sender: "mid" for logs, "writer" for mails. Rows
// are appended as they were sent, without turning values into numbers, and the same request sent
// twice adds two rows.
Handler inserts(std::string table, std::string ownerColumn) {
  return [table, ownerColumn](Call& call) -> Reply {
    const Columns row = gatewayValues(call.query);
    requireOwn(call, row.at(ownerColumn));
    tables(call)[table].push_back(row);
    return "INSERT";
  };
}

// `values` holds the column and then the id, in the order of the pattern's braces. A table or
// column that was not saved reads as 0, and the number goes back as text under the column's own
// name.
Reply readBalance(Call& call, const Values& values) {
  requireOwn(call, values.at(1));
  const int64_t balance = tables(call).value("players", Json::object()).value(values.at(0), int64_t{0});
  return Json::array({{{"id", values[1]}, {values[0], std::to_string(balance)}}});
}

/// Stores the rows "( NULL , mid , key , ... )" under their keys.
PatternHandler insertsRows(std::string table) {
  return [table](Call& call, const Values& values) -> Reply {
    // The pattern has already taken off the outer brackets, so only the joints between rows
    // remain. "NULL , 7 , 3 , 12 , 1 , 0" is a unit of player 7, stored under "3" as ["12", "1",
    // "0"].
    for (const std::string& row : split(values.at(0), " ),( ")) {
      const Values fields = split(row, " , ");
      requireOwn(call, fields.at(1));
      // A row with a key that is already stored replaces the old one. A row for "books" has
      // nothing after its key, so its list is empty and the key alone records it.
      tables(call)[table][fields.at(2)] = Values(fields.begin() + 3, fields.end());
    }
    return "null";
  };
}

Reply deleteUnits(Call& call, const Values& values) {
  // The pattern removes the first "(`mid` = " and the last bracket. "7 AND `index` = 3) OR (`mid`
  // = 7 AND `index` = 4" thus splits into two conditions, each with an owner and an index.
  for (const std::string& condition : split(values.at(0), ") OR (`mid` = ")) {
    const Values terms = split(condition, " AND `index` = ");
    requireOwn(call, terms.at(0));
    // Without this test, indexing would create "units" as null, and erasing from null throws.
    // Erasing an index that is not there does nothing.
    if (tables(call).contains("units")) tables(call)["units"].erase(terms.at(1));
  }
  return "null";
}

/// The first two computer players are everybody's friends, and the third has asked to be.
Reply listFriends(Call& call, const Values& values) {
  requireOwn(call, values.at(0));
  const auto computers = call.world.computerIds();
  // One row leads from the player to a computer player and the other the opposite way, since the
  // query joins both directions of a friendship. Its second half, in values[1], is not read.
  return Json::array({{{"ida", values[0]}, {"idb", std::to_string(computers.at(0))}, {"case", "1"}},
                      {{"ida", std::to_string(computers.at(1))}, {"idb", values[0]}, {"case", "1"}}});
}

// The answer is fixed, and the column is named as SQL names an unnamed count.
Reply countRequests(Call& call, const Values& values) {
  requireOwn(call, values.at(0));
  return Json::array({{{"count(*)", "1"}}});
}

}  // namespace

// The braces in a pattern fill `values` from left to right, so changing their order or number
// changes the indexes that the handlers read.
void addOlderTables(Registry& registry) {
  registry.on(kTableGateway, "findCase@save&table@players", updates("players"), Access::AnyPlayer);
  registry.on(kTableGateway, "findCase@save&table@masters", updates("masters"), Access::AnyPlayer);
  registry.on(kTableGateway, "findCase@save&table@logs", inserts("logs", "mid"), Access::AnyPlayer);
  registry.on(kTableGateway, "findCase@save&table@mails", inserts("mails", "writer"), Access::AnyPlayer);
  registry.onSql("SELECT `id`, `{}` FROM `players` WHERE `id` = {} LIMIT 1;", readBalance);
  registry.onSql("INSERT INTO `units` ( `id` ,`mid` ,`index` ,`no` ,`lv` ,`exp` ) VALUES ( {} );",
                 insertsRows("units"));
  registry.onSql("INSERT INTO `books` ( `id` ,`mid` ,`no` ) VALUES ( {} );", insertsRows("books"));
  registry.onSql("DELETE FROM `units` WHERE (`mid` = {});", deleteUnits);
  registry.onSql("SELECT * FROM `friends` WHERE `ida` = {} AND `case` = 1 UNION {} LIMIT 999;", listFriends);
  registry.onSql("SELECT count(*) FROM `friends` WHERE `case` = 0 AND `send` != {} AND ({});", countRequests);
}

}  // namespace tulvex::dev
