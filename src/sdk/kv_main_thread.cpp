/*
 * Runs tasks from a shared queue, one per Update, which the first object to wake opens.
 */
#include "sdk/kv_main_thread.h"

#include "engine/core/log.h"
#include "foundation/task_queue.h"

namespace pellora::KvSdk::Utils {
namespace {

TaskQueue gTasks;

}  // namespace

void MainThread::PostTask(Action task) {
  if (!gTasks.Post(std::move(task))) log::Error("找不到对象");
}

void MainThread::Awake() {
  // Checked before opening, so a second object leaves the queue with the first.
  if (gTasks.IsOpen()) return log::Error("只能有一个对象");
  gTasks.Open(*this);
}

void MainThread::Update() { gTasks.RunOne(*this); }
void MainThread::OnDestroy() { gTasks.Close(*this); }

}  // namespace pellora::KvSdk::Utils
