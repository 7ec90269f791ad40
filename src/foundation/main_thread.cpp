#include "foundation/main_thread.h"

#include "foundation/logger.h"
#include "foundation/task_queue.h"

namespace pellora {
namespace {

/// It outlasts the runs, since a worker may post at any time; between runs it is closed and empty.
TaskQueue gTasks;

}  // namespace

void MainThread::PostTask(Action task) {
  if (!gTasks.Post(std::move(task))) Logger::Log("PostTask failed because instance_ is null");
}

void MainThread::Awake() { gTasks.Open(*this); }
void MainThread::Update() { gTasks.RunOne(*this); }
void MainThread::OnDestroy() { gTasks.Close(*this); }

}  // namespace pellora
