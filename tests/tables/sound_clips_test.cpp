/*
 * Reads the built sound clips as raw samples and checks loudness, clean ends, length and how they
 * add up when played together. Clip names come from the sound table, and ReadClip turns each into
 * samples. A missing file gives no samples, so tests check for that before they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

#include "tables/sound_template.h"

namespace pellora {
namespace {

constexpr double kSampleRate = 44100;

/// The samples of a clip that the build has made; none when it is missing.
std::vector<int> ReadClip(const std::string& name) {
  constexpr int kHeaderBytes = 44;
  // Found from the running program's own path, so the working directory does not matter.
  const auto buildFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
  std::ifstream file(buildFolder / "assets/Audio" / (name + ".wav"), std::ios::binary);
  file.seekg(kHeaderBytes);
  std::vector<int> samples;
  for (std::int16_t sample; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) samples.push_back(sample);
  return samples;
}

std::vector<std::string> ClipNames(const SoundTemplate& sound) {
  std::vector<std::string> names;
  std::istringstream list(sound.Name);
  // One sound may list several clips: "a:b" gives a and b.
  for (std::string name; std::getline(list, name, ':');) names.push_back(name);
  return names;
}

// Needs at least one sample, as an empty range has no maximum.
int Peak(const std::vector<int>& samples) { return std::max(std::ranges::max(samples), -std::ranges::min(samples)); }

TEST(SoundClipsTest, EveryClipIsAudibleWithoutClickOrOffset) {
  std::vector<std::string> names = {"reel_spin", "reel_stop"};
  for (const auto* sound : SoundTemplate::Lis()) std::ranges::copy(ClipNames(*sound), std::back_inserter(names));
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::vector<int> samples = ReadClip(name);
    ASSERT_FALSE(samples.empty());
    EXPECT_GT(Peak(samples), 2000);
    // A clip that starts or ends away from zero would jump there, which is heard as a click.
    EXPECT_LE(Peak({samples.front(), samples.back()}), 2);
    EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 1);
  }
}

TEST(SoundClipsTest, TimedClipsLastAsLongAsWhatTheyAccompany) {
  EXPECT_NEAR(ReadClip("fever").size() / kSampleRate, 60, 0.05);
  EXPECT_NEAR(ReadClip("triggering").size() / kSampleRate, 2.586, 0.05);
}

TEST(SoundClipsTest, TwentyCoinsAtOnceDoNotClip) {
  for (const char* key : {"Game:coin_drop", "Chip:collect"}) {
    const auto names = ClipNames(*SoundTemplate::Tem(key));
    std::vector<int> mix;
    for (std::size_t coin = 0; coin < 20; ++coin) {
      // Coins take the clips in turn: with three names, the fourth coin plays the first again.
      const std::vector<int> samples = ReadClip(names[coin % names.size()]);
      ASSERT_FALSE(samples.empty());
      mix.resize(std::max(mix.size(), samples.size()));
      // Summed as int, so a mix beyond 16 bits shows as a large peak and does not wrap round.
      for (std::size_t i = 0; i < samples.size(); ++i) mix[i] += samples[i];
    }
    EXPECT_LT(Peak(mix), INT16_MAX) << key;
  }
}

}  // namespace
}  // namespace pellora
