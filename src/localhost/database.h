#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace pellora::localhost {

/// The host's SQLite file with its tables. Every failure is a `std::runtime_error`.
class Database {
 public:
  using Values = std::initializer_list<std::variant<int64_t, std::string_view>>;

  /// One result row; a null column reads as empty or 0.
  struct Row {
    std::vector<std::string> columns;

    const std::string& Text(size_t column) const { return columns.at(column); }
    int64_t Int(size_t column) const;
  };

  /// An empty folder keeps the data in memory. A damaged file is set aside.
  explicit Database(const std::filesystem::path& folder);

  std::vector<Row> Query(std::string_view sql, Values values = {});
  std::optional<Row> First(std::string_view sql, Values values = {});
  /// Returns the number of rows that changed.
  int Run(std::string_view sql, Values values = {});
  /// Undoes the open transaction, if there is one.
  void RollBack() noexcept;

 private:
  /// Returns SQLite's result code.
  int Open(const std::filesystem::path& folder);
  /// Brings a file of an older host up to date, once.
  void Migrate();
  bool HasColumn(std::string_view table, std::string_view column);
  void Check(bool ok) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> mHandle;
};

}  // namespace pellora::localhost
