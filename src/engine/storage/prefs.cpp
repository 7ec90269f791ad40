/*
 * Holds the settings in a map in memory and keeps them in an SQLite table. Opening fills the map
 * from the file; the getters then read just the map, while the setters change it and note the key
 * as unflushed. A flush writes the noted keys in one transaction and forgets them only once that
 * has succeeded. Map, noted keys and connection live in one store, which opening replaces.
 */
#include "engine/storage/prefs.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>
#include <variant>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/storage/data_folder.h"

namespace pellora {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;
using Keys = std::set<std::string, std::less<>>;

constexpr std::string_view kFileName = "settings.db";

struct DatabaseError : std::runtime_error {
  explicit DatabaseError(int result) : std::runtime_error(sqlite3_errstr(result)), code(result) {}

  /// The fault lies in the file's content, not in the disk or the permissions. A plain error means a foreign table.
  bool Damaged() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

  int code;
};

int Check(int result) {
  if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError(result);
  return result;
}

/// The file behind the settings. Every failure is a DatabaseError.
class Database {
 public:
  /// Opens or creates the file and reads all of it into `values`.
  Database(const std::filesystem::path& file, Values& values) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.c_str(), &connection);
    // SQLite can hand out a connection even when opening fails, so it needs an owner before the
    // check can throw.
    mConnection.reset(connection);
    Check(opened);
    // Opening falls back to read-only when the file cannot be written. Failing here shows that at
    // once, and as this code does not count as damage, the file stays in place.
    if (sqlite3_db_readonly(connection, "main")) throw DatabaseError(SQLITE_READONLY);
    // It holds a login token. Its side files take their permissions from it.
    chmod(file.c_str(), S_IRUSR | S_IWUSR);

    // Closing a file that turns out to be damaged must leave it and its log as they were found.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const Statement check = Prepare("PRAGMA quick_check(1)");
    Check(sqlite3_step(check.get()));
    if (TextAt(check, 0) != "ok") throw DatabaseError(SQLITE_CORRUPT);
    // Ends the check's read, since SQLite refuses a change to WAL while another statement is still
    // reading.
    sqlite3_reset(check.get());

    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // `value` has no declared type, so an entry keeps the type it was bound with: the float 3.0
    // comes back as a float, not an int. An existing table without these columns stays, and the
    // reading below then fails with SQLITE_ERROR.
    Execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    values = ReadAll();
    mWrite = Prepare("REPLACE INTO settings (key, value) VALUES (?, ?)");
    // Only a file that passed everything above gets its log folded in on closing.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  }

  /// Writes all of the keys, or none.
  void Write(const Keys& keys, const Values& values) {
    try {
      Execute("BEGIN IMMEDIATE");
      for (const std::string& key : keys) {
        Bind(1, key);
        std::visit([this](const auto& value) { Bind(2, value); }, values.at(key));
        // The result is not lost: the reset returns the error of a failed step. The reset must
        // also come before the next binding, which SQLite refuses on a statement still in
        // progress.
        sqlite3_step(mWrite.get());
        Check(sqlite3_reset(mWrite.get()));
      }
      Execute("COMMIT");
    } catch (const DatabaseError&) {
      // Its own result is ignored, as there may be no transaction to undo, for instance when BEGIN
      // failed; the first error is the one to report.
      sqlite3_exec(mConnection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

 private:
  struct Release {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Release>;

  static std::string TextAt(const Statement& row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : std::string();
  }

  void Execute(const char* sql) { Check(sqlite3_exec(mConnection.get(), sql, nullptr, nullptr, nullptr)); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(mConnection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
  }

  Values ReadAll() {
    Values values;
    const Statement row = Prepare("SELECT key, value FROM settings");
    while (Check(sqlite3_step(row.get())) == SQLITE_ROW) {
      const int type = sqlite3_column_type(row.get(), 1);
      // Entries of other types, null or blob, are left out and so read as absent.
      if (type == SQLITE_INTEGER) values[TextAt(row, 0)] = sqlite3_column_int(row.get(), 1);
      if (type == SQLITE_FLOAT) values[TextAt(row, 0)] = static_cast<float>(sqlite3_column_double(row.get(), 1));
      if (type == SQLITE_TEXT) values[TextAt(row, 0)] = TextAt(row, 1);
    }
    return values;
  }

  void Bind(int index, int value) { Check(sqlite3_bind_int(mWrite.get(), index, value)); }
  void Bind(int index, float value) { Check(sqlite3_bind_double(mWrite.get(), index, value)); }
  // SQLite keeps the pointer instead of a copy, so the string must stay unchanged until the step
  // is done.
  void Bind(int index, const std::string& value) {
    Check(sqlite3_bind_text64(mWrite.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  std::unique_ptr<sqlite3, Release> mConnection;
  // Declared after the connection so that it is destroyed first: sqlite3_close refuses to close
  // while a statement is left.
  Statement mWrite;
};

struct Store {
  Values values;
  Keys unflushed;
  /// None outside a run.
  std::unique_ptr<Database> database;
  /// The last flush failed. Only changes of this are logged, since the game flushes many times a second.
  bool failing = false;
};

RunLocal<Store> gStore;

template <class T>
const T* Find(std::string_view key) {
  const auto found = gStore->values.find(key);
  return found == gStore->values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Value value) {
  const auto [entry, added] = gStore->values.try_emplace(std::string(key));
  // A new entry holds the int 0, so without the test of `added` a first SetInt(key, 0) would look
  // unchanged and not be saved. The comparison covers the type too: the float 1 over the int 1 is
  // a change.
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  gStore->unflushed.insert(entry->first);
}

std::unique_ptr<Database> OpenOrReplace(const std::filesystem::path& file, Values& values) {
  try {
    return std::make_unique<Database>(file, values);
  } catch (const DatabaseError& error) {
    if (!error.Damaged()) throw;
  }
  // The failed attempt has closed its connection by now. If the second one fails too, its error
  // goes to the caller.
  DataFolder::SetAside(file);
  return std::make_unique<Database>(file, values);
}

}  // namespace

bool Prefs::HasKey(std::string_view key) { return gStore->values.contains(key); }

int Prefs::GetInt(std::string_view key, int fallback) {
  const auto* value = Find<int>(key);
  return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const auto* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Prefs::Flush() {
  Store& store = *gStore;
  if (!store.database) return false;
  if (store.unflushed.empty()) return true;
  try {
    store.database->Write(store.unflushed, store.values);
    store.unflushed.clear();
    if (std::exchange(store.failing, false)) log::Info("The stored settings are being saved again");
    return true;
  } catch (const DatabaseError& error) {
    if (!std::exchange(store.failing, true)) {
      log::Error(fmt::format("Cannot save the stored settings ({}); the changes are kept for later", error.what()));
    }
    return false;
  }
}

void Prefs::Open(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / kFileName;
  // Drops the previous store first, closing its database and losing what it had not flushed.
  Store& store = *gStore = Store();
  try {
    store.database = OpenOrReplace(file, store.values);
  } catch (const DatabaseError& error) {
    throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), error.what()));
  }
}

}  // namespace pellora
