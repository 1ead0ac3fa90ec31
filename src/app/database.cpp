#include "app/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include <map>

#include "platform/log.h"

namespace tulvex {
namespace {

Json readRow(const SQLite::Statement& statement) {
  std::vector<Json::Entry> cells;
  for (int i = 0; i < statement.getColumnCount(); ++i) {
    const SQLite::Column column = statement.getColumn(i);
    if (column.isInteger()) cells.emplace_back(column.getName(), column.getInt64());
    if (column.isFloat()) cells.emplace_back(column.getName(), column.getDouble());
    if (column.isText()) cells.emplace_back(column.getName(), column.getString());
  }
  return Json::object(cells);
}

void bindAll(SQLite::Statement& statement, const std::vector<SqlValue>& values) {
  int place = 0;
  for (const SqlValue& value : values) std::visit([&](const auto& held) { statement.bind(++place, held); }, value);
}

/// False, after a line in the log, when SQLite refuses what `work` does.
template <class Work>
bool attempt(const std::string& table, Work work) {
  try {
    work();
    return true;
  } catch (const SQLite::Exception& fault) {
    logLine(fmt::format("The table {} failed: {}", table, fault.what()));
    return false;
  }
}

}  // namespace

struct Database::Connection {
  SQLite::Database sqlite;
  std::map<std::string, SQLite::Statement> writes;  // prepared once, for the refills
};

Database::Database(std::string table) : table_(std::move(table)) {}

Database::~Database() = default;

bool Database::open(const std::string& path, Worth worth) {
  close();
  return attempt(table_, [&] {
    std::unique_ptr<Connection> opened(new Connection{{path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE}});
    opened->sqlite.exec("SELECT count(*) FROM sqlite_master");
    // Without a journal file, none can outlive a crash and be played back into a newly downloaded copy.
    opened->sqlite.exec(worth == Worth::Cache ? "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY"
                                              : "PRAGMA synchronous = NORMAL");
    connection_ = std::move(opened);
  });
}

void Database::close() { connection_.reset(); }

bool Database::hasColumn(const std::string& name) const {
  bool found = false;
  if (!connection_) return found;
  attempt(table_, [&] {
    SQLite::Statement columns(connection_->sqlite, "SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
    bindAll(columns, {table_, name});
    found = columns.executeStep();
  });
  return found;
}

bool Database::run(const std::string& sql, const std::vector<SqlValue>& values) {
  return connection_ && attempt(table_, [&] {
           SQLite::Statement& statement = connection_->writes.try_emplace(sql, connection_->sqlite, sql).first->second;
           statement.tryReset();
           bindAll(statement, values);
           statement.exec();
         });
}

void Database::together(const std::function<void()>& work) {
  const bool began = run("BEGIN");
  work();
  if (began && !run("COMMIT")) run("ROLLBACK");
}

std::vector<Json> Database::getDBdataSQLite(const RowFilter& filter) const {
  std::vector<Json> rows;
  if (!connection_) return rows;
  std::string sql = "SELECT * FROM " + table_;
  if (!filter.where.empty()) sql += " WHERE " + filter.where;
  if (!filter.order.empty()) sql += " ORDER BY " + filter.order;
  attempt(table_, [&] {
    SQLite::Statement select(connection_->sqlite, fmt::format("{} LIMIT {};", sql, filter.limit));
    bindAll(select, filter.values);
    while (select.executeStep()) rows.push_back(readRow(select));
  });
  return rows;
}

}  // namespace tulvex
