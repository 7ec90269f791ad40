#include "board/save_moment.h"

#include <filesystem>

#include "board/board_file.h"
#include "board/game_manager.h"
#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "foundation/logger.h"
#include "foundation/putils.h"
#include "foundation/statistics.h"
#include "foundation/tools.h"

namespace pellora {
namespace {

/// The MD5 of the board file that belongs with the stored settings.
constexpr char kDigestKey[] = "BOARD_DIGEST";
/// Seconds of play between two saves that were asked for. A kill takes back at most this much, board and balances
/// together, and a busy table saves at most twice a second.
constexpr double kSpacing = 0.5;

struct State {
  bool requested = false;
  bool boardLoaded = false;
  double lastSave = -kSpacing;
};

RunLocal<State> gState;

std::filesystem::path NextPath() {
  std::filesystem::path path = board_file::Path();
  return path += ".next";
}

void Remove(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
}

}  // namespace

void SaveMoment::Request() {
  // Before the board is on the table there is nothing to keep in step with, and nothing needs to wait.
  if (gState->boardLoaded) {
    gState->requested = true;
  } else {
    Prefs::Flush();
  }
}

void SaveMoment::EndFrame() {
  if (gState->requested && Time::SinceStartup() - gState->lastSave >= kSpacing) Now();
}

bool SaveMoment::Now() {
  // What the statistics count of a credit, the arena's points or an emptied piggy bank, goes with the balances: a kill
  // takes back neither without the other.
  Statistics::Instance().SaveStatistics();
  gState->requested = false;
  gState->lastSave = Time::SinceStartup();
  std::optional<std::string> board;
  if (gState->boardLoaded) board = GameManager::GetInstance().BoardBytes();
  // A board that cannot be written keeps the last one with its digest, and the settings go on being saved.
  if (board && Tools::WriteByteToFile(*board, NextPath())) {
    Prefs::SetString(kDigestKey, PUtils::MD5Encrypt(*board));
  } else {
    board.reset();
  }
  GameManager::GetInstance().StampSaveTime();
  if (!Prefs::Flush()) return false;
  if (!board) return true;
  std::error_code error;
  std::filesystem::rename(NextPath(), board_file::Path(), error);
  if (error) Logger::Error("The board file cannot be replaced: " + error.message());
  return true;
}

void SaveMoment::BoardLoaded() { gState->boardLoaded = true; }

std::optional<std::string> SaveMoment::ReadBoard() {
  const std::filesystem::path file = board_file::Path();
  const std::string digest = Prefs::GetString(kDigestKey);
  std::error_code error;
  if (!std::filesystem::exists(NextPath(), error)) {
    return std::filesystem::exists(file, error) ? Tools::ReadByteToFile(file) : std::nullopt;
  }
  // A save was cut short: before the settings took the new board, or after.
  std::optional<std::string> next = Tools::ReadByteToFile(NextPath());
  if (next && !digest.empty() && PUtils::MD5Encrypt(*next) == digest) {
    std::filesystem::rename(NextPath(), file, error);
    if (error) Logger::Error("The board file cannot be replaced: " + error.message());
    return next;
  }
  Remove(NextPath());
  return std::filesystem::exists(file, error) ? Tools::ReadByteToFile(file) : std::nullopt;
}

void SaveMoment::DeleteBoard() {
  Remove(NextPath());
  std::error_code error;
  std::filesystem::remove(board_file::Path(), error);
  if (error) Logger::Error("The board file cannot be deleted: " + error.message());
  Prefs::SetString(kDigestKey, "");
}

}  // namespace pellora
