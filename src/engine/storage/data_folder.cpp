#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/log.h"

namespace pellora {
namespace {

namespace fs = std::filesystem;

std::string LastError() { return std::generic_category().message(errno); }

/// Locks an open folder and shuts other users out of it. Returns why that failed, or nothing.
std::string Claim(int folder) {
  struct stat status {};
  if (fstat(folder, &status) != 0 || faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) != 0) return LastError();
  // A folder like /tmp can neither be kept private nor be taken from its other users.
  if (status.st_mode & S_ISVTX) return "it is shared with other users";
  // The lock is on the folder itself, so a refused game leaves no file and a killed one no stale lock.
  if (flock(folder, LOCK_EX | LOCK_NB) != 0) return errno == EWOULDBLOCK ? "another game is using it" : LastError();
  if ((status.st_mode & (S_IRWXG | S_IRWXO)) && fchmod(folder, status.st_mode & S_IRWXU) != 0) return LastError();
  return {};
}

}  // namespace

DataFolder::DataFolder(fs::path path) : mPath(std::move(path)) {
  const auto refusal = [this](std::string_view reason) {
    return std::runtime_error(fmt::format("cannot use the data folder {}: {}", mPath.string(), reason));
  };
  std::error_code error;
  fs::create_directories(mPath, error);
  if (error) throw refusal(error.message());
  mLock = open(mPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (mLock < 0) throw refusal(LastError());
  if (const std::string reason = Claim(mLock); !reason.empty()) {
    close(mLock);
    throw refusal(reason);
  }
}

DataFolder::~DataFolder() { close(mLock); }

fs::path DataFolder::Default(std::string_view application) {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
    return fs::path(data) / application;
  }
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = getpwuid(getuid());
    if (!user) throw std::runtime_error("cannot find a home folder to keep the data in");
    home = user->pw_dir;
  }
  return fs::path(home) / ".local" / "share" / application;
}

namespace {

/// The first name beside a damaged file that no earlier one took.
std::string FreeNameAside(const fs::path& file) {
  std::error_code error;
  std::string aside = file.string() + ".damaged";
  for (int copy = 2; fs::exists(aside, error); ++copy) aside = fmt::format("{}.damaged-{}", file.string(), copy);
  return aside;
}

}  // namespace

void DataFolder::CopyAside(const fs::path& file) {
  const std::string aside = FreeNameAside(file);
  std::error_code error;
  fs::copy_file(file, aside, error);
  if (error) log::Error(fmt::format("{} is damaged and cannot be copied aside: {}", file.string(), error.message()));
}

void DataFolder::SetAside(const fs::path& file) {
  std::error_code error;
  const std::string aside = FreeNameAside(file);

  fs::rename(file, aside, error);
  if (error) {
    log::Error(fmt::format("{} is damaged and cannot be set aside: {}", file.string(), error.message()));
    return;
  }
  // A database's side files may hold its newest rows, and must not be replayed into the one that replaces it.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) fs::rename(file.string() + suffix, aside + suffix, error);
  log::Error(fmt::format("{} is damaged; it is kept as {}", file.string(), aside));
}

}  // namespace pellora
