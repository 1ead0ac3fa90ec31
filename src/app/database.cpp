#include "app/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <map>
#include <utility>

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

/// False, after a line in the log, when SQLite refuses what `work` does, or there is no memory for what it reads.
template <class Work>
bool attempt(const std::string& table, Work work) {
  try {
    work();
    return true;
  } catch (const SQLite::Exception& fault) {
    logLine(fmt::format("The table {} failed: {}", table, fault.what()));
  } catch (const std::bad_alloc&) {
    logLine(fmt::format("The table {} failed: out of memory", table));
  }
  return false;
}

/// A statement over a downloaded file is cut off after a number of steps of SQLite's machine: a base, a small part of
/// a second, and a step for each byte of the file. A full read or an integrity check of a master takes about a step
/// for every five bytes, a table of many narrow rows up to one a byte.
constexpr int kStepsPerCheck = 1000;
constexpr int64_t kChecksPerStatement = 10'000;
constexpr int64_t kStepsPerByte = 1;

/// Far above what the masters hold, far below SQLite's own limits.
constexpr std::array<std::pair<int, int>, 11> kDownloadedLimits{{
    {SQLITE_LIMIT_LENGTH, 1'000'000},
    {SQLITE_LIMIT_SQL_LENGTH, 100'000},
    {SQLITE_LIMIT_COLUMN, 200},
    {SQLITE_LIMIT_EXPR_DEPTH, 100},
    {SQLITE_LIMIT_COMPOUND_SELECT, 4},
    {SQLITE_LIMIT_VDBE_OP, 25'000},
    {SQLITE_LIMIT_FUNCTION_ARG, 8},
    {SQLITE_LIMIT_ATTACHED, 0},
    {SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 100},
    {SQLITE_LIMIT_VARIABLE_NUMBER, 32},
    {SQLITE_LIMIT_TRIGGER_DEPTH, 1},
}};

/// Whether a downloaded file holds its table, and nothing else but the table's indexes and SQLite's own tables.
constexpr const char* kPlainSchema =
    "SELECT count(*) FILTER (WHERE type = 'table' AND name = ?1 AND sql LIKE 'CREATE TABLE %') = 1 AND "
    "count(*) FILTER (WHERE NOT ((type = 'table' AND name = ?1 AND sql LIKE 'CREATE TABLE %') OR "
    "(type = 'index' AND tbl_name = ?1) OR (type = 'table' AND name LIKE 'sqlite!_%' ESCAPE '!'))) = 0 "
    "FROM sqlite_master";

}  // namespace

struct Database::Connection {
  SQLite::Database sqlite;
  std::map<std::string, SQLite::Statement> writes;  // prepared once, for the refills
  int64_t checksPerStatement = kChecksPerStatement;
  int64_t checksLeft = 0;

  /// Bounds what a downloaded file's statements may cost, and takes away what they need not do.
  void guard(int64_t fileBytes) {
    checksPerStatement = kChecksPerStatement + fileBytes * kStepsPerByte / kStepsPerCheck;
    sqlite3* handle = sqlite.getHandle();
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    for (const auto& [limit, value] : kDownloadedLimits) sqlite3_limit(handle, limit, value);
    sqlite3_progress_handler(handle, kStepsPerCheck, &Connection::onSteps, this);
  }
  /// Gives the next statement its steps; an own file's statements are not counted.
  void allowStatement() { checksLeft = checksPerStatement; }

  static int onSteps(void* context) { return --static_cast<Connection*>(context)->checksLeft < 0 ? 1 : 0; }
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

bool Database::openDownloaded(const std::string& path, bool rewritable) {
  close();
  return attempt(table_, [&] {
    std::unique_ptr<Connection> opened(
        new Connection{{path, rewritable ? SQLite::OPEN_READWRITE : SQLite::OPEN_READONLY}});
    std::error_code unknown;
    const auto bytes = std::filesystem::file_size(path, unknown);
    opened->guard(unknown ? 0 : static_cast<int64_t>(bytes));
    opened->allowStatement();
    SQLite::Statement plain(opened->sqlite, kPlainSchema);
    plain.bind(1, table_);
    if (!plain.executeStep() || plain.getColumn(0).getInt64() != 1) {
      throw SQLite::Exception("it holds no plain table of its name, or more than that", SQLITE_CORRUPT);
    }
    opened->allowStatement();
    if (opened->sqlite.execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
      throw SQLite::Exception("it fails the integrity check", SQLITE_CORRUPT);
    }
    // Whole, since a read that fails, as on a value over the limits, would otherwise fail at every later start.
    opened->allowStatement();
    SQLite::Statement whole(opened->sqlite, "SELECT * FROM " + table_);
    while (whole.executeStep()) {
    }
    if (rewritable) opened->sqlite.exec("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY");
    connection_ = std::move(opened);
  });
}

void Database::close() { connection_.reset(); }

bool Database::hasColumn(const std::string& name) const {
  bool found = false;
  if (!connection_) return found;
  attempt(table_, [&] {
    connection_->allowStatement();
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
           connection_->allowStatement();
           bindAll(statement, values);
           statement.exec();
         });
}

void Database::together(const std::function<void()>& work) {
  const bool began = run("BEGIN");
  work();
  if (began && !run("COMMIT")) run("ROLLBACK");
}

std::optional<std::vector<Json>> Database::read(const RowFilter& filter) const {
  std::vector<Json> rows;
  if (!connection_) return rows;
  std::string sql = "SELECT * FROM " + table_;
  if (!filter.where.empty()) sql += " WHERE " + filter.where;
  if (!filter.order.empty()) sql += " ORDER BY " + filter.order;
  const bool whole = attempt(table_, [&] {
    SQLite::Statement select(connection_->sqlite, fmt::format("{} LIMIT {};", sql, filter.limit));
    connection_->allowStatement();
    bindAll(select, filter.values);
    while (select.executeStep()) rows.push_back(readRow(select));
  });
  if (!whole) return std::nullopt;
  return rows;
}

std::vector<Json> Database::getDBdataSQLite(const RowFilter& filter) const {
  return read(filter).value_or(std::vector<Json>{});
}

}  // namespace tulvex
