#include "board/game_main.h"
#include "board/loading_page.h"
#include "engine/scene/routine.h"
#include "slots/celebrations.h"
#include "slots/hot_mode.h"
#include "slots/pending_prizes.h"
#include "slots/rlx_machine.h"

namespace pellora {
namespace {

bool LoadingPageCovers() {
  const LoadingPage* page = LoadingPage::Singleton();
  return page && page->node().ActiveInHierarchy();
}

void Resume(const PendingPrizes::Entry& entry) {
  using Kind = PendingPrizes::Kind;
  switch (entry.kind) {
    case Kind::Spin: RLXMachine::Singleton()->ResumeSpin(entry.id); break;
    case Kind::BigWin: BigwinEffect::Resume(entry.id); break;
    case Kind::Jackpot:
    case Kind::LongPush: JackpotEffect::Resume(entry.id); break;
    case Kind::Tower: {
      // Raised afresh: the board file kept none of its pieces.
      const std::string name = entry.result;
      PendingPrizes::Remove(entry.id);
      GameMain::Singleton()->ShowTower(name);
      break;
    }
    case Kind::Fever: HotMode::Singleton()->Resume(entry.id); break;
  }
}

Routine ResumeLeftPrizes(std::vector<int> ids) {
  while (LoadingPageCovers()) co_await NextFrame();
  // A fever first, so that the spins queued before it wait for its end again, as they did before the quit.
  for (const bool fevers : {true, false}) {
    for (const int id : ids) {
      const PendingPrizes::Entry* entry = PendingPrizes::Find(id);
      if (entry && (entry->kind == PendingPrizes::Kind::Fever) == fevers) Resume(PendingPrizes::Entry(*entry));
    }
  }
}

}  // namespace

void PendingPrizes::ResumeWhenPlayable() {
  std::vector<int> ids = Load();
  if (RLXMachine* machine = RLXMachine::Singleton(); machine && !ids.empty()) {
    machine->StartRoutine(ResumeLeftPrizes(std::move(ids)));
  }
}

}  // namespace pellora
