/*
 * Checks playback by counting frames, then the mixed output by recording it to a file, and last
 * the limiter by itself. The playing test relies on one measured clip length, against which delay,
 * pause and loop are compared.
 */
#include "engine/audio/audio.h"

#include <cstring>
#include <thread>

#include "engine/audio/limiter.h"
#include "support/engine_test.h"
#include "support/files.h"

namespace pellora {
namespace {

using AudioTest = EngineTest;

// Gives 0 for an empty span, so an upper bound alone would pass on a recording without samples.
float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST_F(AudioTest, PlayingFollowsTheFrameClockThroughDelaysPausesAndLoops) {
  EXPECT_FALSE(Audio::Load("Audio/no such clip"));
  const Clip clip = Audio::Load("AUDIO/Fever");
  ASSERT_TRUE(clip);
  AudioSource source;
  // The cap of 5000 frames ends the count for a source that never stops. The length is required to
  // be below 4000, so the cap cannot pass for a real one.
  const auto framesLeft = [&] {
    int frames = 0;
    for (; source.IsPlaying() && frames < 5000; ++frames) Frames(1);
    return frames;
  };

  source.Play(clip);
  const int length = framesLeft();
  ASSERT_THAT(length, testing::AllOf(testing::Gt(10), testing::Lt(4000)));

  // Half a second of delay at 60 frames a second is 30 frames.
  source.Play(clip, 1, false, 0.5f);
  EXPECT_NEAR(framesLeft(), length + 30, 1);

  source.Play(clip);
  Frames(5);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  // A whole clip's length goes by during the pause, yet just the 5 frames played before it are
  // missing from the rest.
  Frames(length);
  source.Resume();
  EXPECT_EQ(framesLeft(), length - 5);

  source.Play(clip, 1, true);
  Frames(2 * length);
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TwentySoundsAtOnceReachTheDeviceUnclipped) {
  const auto recording = folder.Path() / "mix.raw";
  // SDL reads these when the device is opened, so they must be set before the relaunch.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  settings.sound = true;
  Relaunch();
  unsetenv("SDL_AUDIODRIVER");
  {
    AudioSource source;
    for (int i = 0; i < 20; ++i) source.PlayOneShot(Audio::Load("Audio/fever"));
    // The recording is written at the pace of a real device; this is about a third of a second of it.
    const auto enough = std::filesystem::file_size(recording) + 120000;
    while (std::filesystem::file_size(recording) < enough) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Relaunching without sound ends the recording before the file is read.
  settings.sound = false;
  Relaunch();

  const std::string bytes = ReadFile(recording);
  std::vector<float> mix(bytes.size() / sizeof(float));
  std::memcpy(mix.data(), bytes.data(), mix.size() * sizeof(float));
  EXPECT_GT(Peak(mix), 0.8f);
  EXPECT_LT(Peak(mix), 1);
}

TEST(LimiterTest, CatchesASuddenPeakAndThenLeavesQuietSoundAlone) {
  Limiter limiter;
  std::vector<float> burst(2000, 20.0f), quiet(100000, 0.5f);
  // The same limiter takes both buffers in turn, so the quiet one starts while the gain is still
  // held down by the burst. Its last sample must be back at 0.5.
  limiter.Process(burst);
  limiter.Process(quiet);
  EXPECT_LT(Peak(burst), 1);
  EXPECT_LT(Peak(quiet), 1);
  EXPECT_NEAR(quiet.back(), 0.5f, 1e-4);
}

}  // namespace
}  // namespace pellora
