/*
 * Feeds the stored input files of each fuzz target to that target, one after another, and demands
 * that none makes it throw.
 */
#include <gtest/gtest.h>

#include <set>

#include "fuzz/targets.h"
#include "support/captured_log.h"
#include "support/files.h"

namespace pellora {
namespace {

class FuzzInputsTest : public testing::TestWithParam<const char*> {};

TEST_P(FuzzInputsTest, TheSeedsAndAllThatOnceFailedAreHandled) {
  const std::filesystem::path folder = std::filesystem::path(PELLORA_FUZZ_INPUTS) / GetParam();
  // A directory is listed in no fixed order; the set sorts the files, so runs are alike.
  const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
  // Without files the loop would pass while testing nothing.
  ASSERT_FALSE(files.empty());
  const CapturedLog quiet;
  const fuzz::Target target = fuzz::Targets().at(GetParam())();
  for (const auto& file : files) ASSERT_NO_THROW(target(ReadFile(file))) << file;
}

// Each name is at once the folder, the key of the target and the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Each, FuzzInputsTest,
                         testing::Values("answers", "board", "markup", "native", "requests", "stored"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace pellora
