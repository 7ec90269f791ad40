/*
 * Checks when background jobs run: in lockstep, in order as the frame ends; in free mode, on their
 * own, with the end of a run waiting for quick jobs and cancelling a stuck one.
 */
#include "engine/core/workers.h"

#include <thread>

#include "support/engine_test.h"

namespace pellora {
namespace {

using WorkersTest = EngineTest;

TEST_F(WorkersTest, LockstepRunsJobsInOrderOnAnotherThreadWhenTheFrameEnds) {
  std::string order;
  // Starts as this thread's id, so the check below also fails if the job never ran.
  std::thread::id worker = std::this_thread::get_id();
  Workers::Post([&] {
    order += 'a';
    worker = std::this_thread::get_id();
    // A job posted by a job queues behind "b" but still runs in the same frame.
    Workers::Post([&] { order += 'c'; });
    throw std::runtime_error("broken job");
  });
  Workers::Post([&] { order += 'b'; });
  // Gives a thread that did not wait for the frame time to betray itself.
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(order, "");

  Frames(1);
  EXPECT_EQ(order, "abc");
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_THAT(Log(), testing::HasSubstr("broken job"));
}

TEST_F(WorkersTest, TheEndOfARunFinishesQuickJobsAndCancelsOneThatHangs) {
  settings.workers = Workers::Mode::Free;
  Relaunch();
  std::atomic<int> finished = 0;
  Workers::Post([] {
    while (!Workers::Cancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  // Counts only if the job was not cancelled when it ran.
  for (int i = 0; i < 20; ++i) Workers::Post([&] { finished += !Workers::Cancelled(); });

  Relaunch();
  EXPECT_EQ(finished, 20);
  EXPECT_FALSE(Workers::Cancelled());
}

}  // namespace
}  // namespace pellora
