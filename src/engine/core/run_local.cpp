#include "engine/core/run_local.h"

#include <mutex>
#include <vector>

namespace pellora {
namespace {

std::mutex gLock;
std::vector<std::function<void()>> gResets;

std::function<void()> TakeNewest() {
  std::scoped_lock lock(gLock);
  if (gResets.empty()) return nullptr;
  auto reset = std::move(gResets.back());
  gResets.pop_back();
  return reset;
}

}  // namespace

void detail::ResetWithRun(std::function<void()> reset) {
  std::scoped_lock lock(gLock);
  gResets.push_back(std::move(reset));
}

void ResetRunLocals() {
  // A value's destructor may use other run locals, so the list can grow while it is emptied.
  while (auto reset = TakeNewest()) reset();
}

}  // namespace pellora
