#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/json.h"

namespace tulvex {

using SqlValue = std::variant<int64_t, std::string>;

/// Which rows to read. The texts are the program's own; every value stands for a "?" of `where`.
struct RowFilter {
  std::string where;
  std::vector<SqlValue> values;
  std::string order;
  int limit = 9999;
};

/// One SQLite file that holds the table of its name. A statement that fails is logged and changes nothing, and a
/// database that is not open has no rows.
class Database {
 public:
  /// What a power cut may cost: a cache is fetched again, so its writes need not wait for the disk.
  enum class Worth { Cache, Kept };

  explicit Database(std::string table);
  ~Database();

  /// Creates a missing file. False, and closed, when it is no database.
  bool open(const std::string& path, Worth worth);
  /// Opens a downloaded file, which may be hostile: read-only unless `rewritable`, defensive, without a trusted schema,
  /// with low limits and every statement cut off past a number of steps. False, and closed, unless it is whole and
  /// holds this table alone as a plain table, with no view or trigger.
  bool openDownloaded(const std::string& path, bool rewritable);
  void close();
  const std::string& table() const { return table_; }
  bool hasColumn(const std::string& name) const;

  bool run(const std::string& sql, const std::vector<SqlValue>& values = {});
  /// Runs the statements of `work` as one transaction.
  void together(const std::function<void()>& work);

  /// Each row maps its columns to their values; NULL ones are absent. None when the read fails or is cut off, which
  /// is not a shorter table.
  std::optional<std::vector<Json>> read(const RowFilter& filter = {}) const;
  /// The same, with no rows for a read that fails.
  std::vector<Json> getDBdataSQLite(const RowFilter& filter = {}) const;

  /// The rows as `read` makes them, without those that it cannot use; none when the read fails.
  template <class Read>
  auto all(Read read, const RowFilter& filter = {}) const {
    return allOrNone(read, filter).value_or(std::vector<decltype(read(Json()))>{});
  }
  template <class Read>
  auto allOrNone(Read read, const RowFilter& filter = {}) const -> std::optional<std::vector<decltype(read(Json()))>> {
    const std::optional<std::vector<Json>> found = this->read(filter);
    if (!found) return std::nullopt;
    std::vector<decltype(read(Json()))> rows;
    for (const Json& row : *found) {
      if (auto typed = tryRead(row, read)) rows.push_back(std::move(*typed));
    }
    return rows;
  }
  template <class Read>
  auto first(Read read, RowFilter filter) const {
    filter.limit = 1;
    const std::vector<Json> rows = getDBdataSQLite(filter);
    return rows.empty() ? std::nullopt : tryRead(rows.front(), read);
  }
  template <class Read>
  auto byNo(Read read, int64_t no) const {
    return first(read, {"no = ?", {no}});
  }

 private:
  struct Connection;
  std::string table_;
  std::unique_ptr<Connection> connection_;
};

}  // namespace tulvex
