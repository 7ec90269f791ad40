#include "localhost/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <stdexcept>

#include "localhost/text.h"

namespace pellora::localhost {
namespace {

constexpr const char* kFileName = "host.sqlite";
constexpr const char* kDamagedFileName = "host.sqlite.damaged";
constexpr int kBusyTimeoutMs = 1000;
/// SQLite's user version of a file whose tokens are kept as digests.
constexpr int64_t kVersion = 1;

constexpr const char* kSchema = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  BEGIN;
  CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY, udid TEXT NOT NULL, facebook_id TEXT UNIQUE, name TEXT, picture TEXT,
    balance TEXT, coins TEXT, counts TEXT, login_day INTEGER, synced_by TEXT, synced_at INTEGER);
  -- token is the SHA-256 of the device's record-host token, and secret that of its install's secret, once it has
  -- shown one. points_seen is the highest lifetime arena score that the device has reported.
  CREATE TABLE IF NOT EXISTS devices (
    udid TEXT PRIMARY KEY, token TEXT NOT NULL UNIQUE, account INTEGER NOT NULL, points_seen INTEGER DEFAULT 0,
    secret TEXT);
  -- claimed_by and paid_to name the device that a prize or a reward was handed over to, which may ask again.
  -- transaction_id is the offerwall's name for the completed offer.
  CREATE TABLE IF NOT EXISTS scores (
    day INTEGER, account INTEGER, points INTEGER NOT NULL, claimed INTEGER DEFAULT 0, claimed_by TEXT,
    PRIMARY KEY (day, account));
  CREATE TABLE IF NOT EXISTS offers (
    id INTEGER PRIMARY KEY, account INTEGER NOT NULL, type TEXT, value INTEGER, worth TEXT, paid INTEGER DEFAULT 0,
    paid_to TEXT, transaction_id TEXT);
  CREATE TABLE IF NOT EXISTS codes (phone TEXT PRIMARY KEY, code TEXT, expires INTEGER, tries_left INTEGER);
  CREATE TABLE IF NOT EXISTS applications (
    id INTEGER PRIMARY KEY, af_id TEXT, idfa TEXT, cash_type INTEGER, phone TEXT, email TEXT,
    in_amount INTEGER, out_amount INTEGER, time INTEGER, udid TEXT, account INTEGER, apply_id TEXT);
  CREATE TABLE IF NOT EXISTS notes (name TEXT PRIMARY KEY, value);
  -- The login service's access tokens that were shown, by their SHA-1, with the device that showed each first.
  CREATE TABLE IF NOT EXISTS access_tokens (digest TEXT PRIMARY KEY, udid TEXT NOT NULL, expires INTEGER NOT NULL);
  -- A verification code, for one install (udid) and one number: another install's codes for the number are its own.
  CREATE TABLE IF NOT EXISTS verify_codes (
    udid TEXT NOT NULL, phone TEXT NOT NULL, code TEXT NOT NULL, expires INTEGER NOT NULL,
    tries_left INTEGER NOT NULL, PRIMARY KEY (udid, phone));
  -- One row for each verification code sent, with the install that asked for it.
  CREATE TABLE IF NOT EXISTS verify_sends (udid TEXT NOT NULL, phone TEXT NOT NULL, time INTEGER NOT NULL);
  -- Older hosts kept codes by what their callers said.
  DROP TABLE IF EXISTS codes;
  DROP TABLE IF EXISTS code_sends;
  COMMIT;
)";

/// Every look-up of a request goes through an index. Made after `Migrate`, which adds columns that they cover.
constexpr const char* kIndexes = R"(
  CREATE INDEX IF NOT EXISTS accounts_by_udid ON accounts (udid);
  CREATE INDEX IF NOT EXISTS offers_by_account ON offers (account, paid);
  CREATE INDEX IF NOT EXISTS applications_by_udid ON applications (udid);
  CREATE INDEX IF NOT EXISTS applications_by_account ON applications (account);
  CREATE INDEX IF NOT EXISTS scores_by_account ON scores (account);
  CREATE INDEX IF NOT EXISTS access_tokens_by_expiry ON access_tokens (expires);
  CREATE INDEX IF NOT EXISTS verify_codes_by_expiry ON verify_codes (expires);
  CREATE INDEX IF NOT EXISTS verify_sends_by_udid ON verify_sends (udid, phone);
  CREATE INDEX IF NOT EXISTS verify_sends_by_time ON verify_sends (time);
)";

/// The file holds secrets, if only their digests, so it is made before SQLite would make it readable to all.
std::string PrivateFile(const std::filesystem::path& folder) {
  std::error_code ignored;  // Opening the file reports it.
  std::filesystem::create_directories(folder, ignored);
  const std::filesystem::path file = folder / kFileName;
  if (const int made = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR); made >= 0) {
    close(made);
  }
  return file;
}

}  // namespace

int64_t Database::Row::Int(size_t column) const { return ParseNumber<int64_t>(Text(column)).value_or(0); }

Database::Database(const std::filesystem::path& folder) : mHandle(nullptr, sqlite3_close) {
  int result = Open(folder);
  // A damaged file must not keep the game from starting: the game holds the balances, and uploads them again.
  if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
    mHandle.reset();
    std::error_code ignored;  // The second try reports it.
    std::filesystem::rename(folder / kFileName, folder / kDamagedFileName, ignored);
    result = Open(folder);
  }
  if (result != SQLITE_OK) {
    throw std::runtime_error("the local host cannot use " + (folder / kFileName).string() + ": " +
                             sqlite3_errstr(result));
  }
}

int Database::Open(const std::filesystem::path& folder) {
  sqlite3* handle = nullptr;
  const int opened = sqlite3_open(folder.empty() ? ":memory:" : PrivateFile(folder).c_str(), &handle);
  mHandle.reset(handle);
  if (opened != SQLITE_OK) return opened;
  sqlite3_busy_timeout(handle, kBusyTimeoutMs);
  if (const int made = sqlite3_exec(handle, kSchema, nullptr, nullptr, nullptr); made != SQLITE_OK) return made;
  Migrate();
  return sqlite3_exec(handle, kIndexes, nullptr, nullptr, nullptr);
}

bool Database::HasColumn(std::string_view table, std::string_view column) {
  return First("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", {table, column}).has_value();
}

void Database::Migrate() {
  // Columns added since: the device that synced an account's balance last, and when; the account that an application
  // spends from, and the id that it names itself by; the device that a prize or a reward was handed over to, and the
  // offerwall's name for an offer. Older rows leave them empty.
  for (const auto& [table, column] : {std::pair{"accounts", "synced_by TEXT"},
                                      {"accounts", "synced_at INTEGER"},
                                      {"applications", "account INTEGER"},
                                      {"applications", "apply_id TEXT"},
                                      {"scores", "claimed_by TEXT"},
                                      {"offers", "paid_to TEXT"},
                                      {"offers", "transaction_id TEXT"}}) {
    const std::string_view name = std::string_view(column).substr(0, std::string_view(column).find(' '));
    if (!HasColumn(table, name)) Run(fmt::format("ALTER TABLE {} ADD COLUMN {}", table, column));
  }
  Run("CREATE UNIQUE INDEX IF NOT EXISTS offer_transactions ON offers (transaction_id)");
  const int64_t version = First("PRAGMA user_version").value().Int(0);
  if (version >= kVersion) return;
  // What a step replaces is overwritten, not only let go.
  Run("PRAGMA secure_delete = ON");
  Run("BEGIN IMMEDIATE");
  try {
    // Data from before applications were kept with the device that made them. Their rows are listed to nobody.
    if (!HasColumn("applications", "udid")) Run("ALTER TABLE applications ADD COLUMN udid TEXT");
    // Devices from before installs proved themselves take the first secret that they are shown.
    if (!HasColumn("devices", "secret")) Run("ALTER TABLE devices ADD COLUMN secret TEXT");
    // Tokens were once kept as they were handed out.
    for (const Row& device : Query("SELECT udid, token FROM devices")) {
      Run("UPDATE devices SET token = ? WHERE udid = ?", {Sha256Hex(device.Text(1)), device.Text(0)});
    }
    Run(fmt::format("PRAGMA user_version = {}", kVersion));
    Run("COMMIT");
  } catch (const std::exception&) {
    RollBack();
    throw;
  }
  Run("PRAGMA wal_checkpoint(TRUNCATE)");
  Run("PRAGMA secure_delete = OFF");
}

void Database::Check(bool ok) const {
  if (!ok) throw std::runtime_error(std::string("the local host's data: ") + sqlite3_errmsg(mHandle.get()));
}

std::vector<Database::Row> Database::Query(std::string_view sql, Values values) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(mHandle.get(), sql.data(), sql.size(), &statement, nullptr) == SQLITE_OK);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

  int index = 0;
  for (const auto& value : values) {
    const auto* text = std::get_if<std::string_view>(&value);
    const int bound =
        text ? sqlite3_bind_text(statement, ++index, text->empty() ? "" : text->data(), text->size(), SQLITE_STATIC)
             : sqlite3_bind_int64(statement, ++index, std::get<int64_t>(value));
    Check(bound == SQLITE_OK);
  }

  std::vector<Row> rows;
  int step;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      row.columns.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
  }
  Check(step == SQLITE_DONE);
  return rows;
}

std::optional<Database::Row> Database::First(std::string_view sql, Values values) {
  std::vector<Row> rows = Query(sql, values);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

int Database::Run(std::string_view sql, Values values) {
  Query(sql, values);
  return sqlite3_changes(mHandle.get());
}

void Database::RollBack() noexcept { sqlite3_exec(mHandle.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

}  // namespace pellora::localhost
