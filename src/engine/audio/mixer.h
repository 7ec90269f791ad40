#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>

#include "engine/audio/limiter.h"

struct Mix_Chunk;

namespace pellora {

/// The open sound device. Every change of level is a short ramp, so nothing clicks.
class Mixer {
 public:
  /// Names one playing of a file, and nothing once that has ended. 0 never names any.
  using Sound = uint64_t;

  /// None when there is no device.
  static std::unique_ptr<Mixer> Open();
  ~Mixer();

  Sound Play(const std::filesystem::path& file, float volume, bool loop);
  void SetVolume(Sound sound, float volume);
  void SetPaused(Sound sound, bool paused);
  void Stop(Sound sound);
  void SetMasterVolume(float volume) { mMaster.goal = volume; }
  void Suspend(bool suspended);

 private:
  static constexpr int kChannelCount = 64;

  /// A gain that the main thread aims and the device's thread moves.
  struct Ramp {
    void Apply(std::span<float> samples);

    std::atomic<float> goal = 1;
    std::atomic<float> level = 1;
  };

  struct Channel {
    Sound sound = 0;
    bool paused = false;
    Ramp gain;
  };

  Mixer();
  Mix_Chunk* Decoded(const std::filesystem::path& file);
  /// -1 for a sound that has ended.
  int ChannelOf(Sound sound) const;
  void RefreshPause(int channel);

  std::map<std::filesystem::path, Mix_Chunk*> mChunks;
  std::array<Channel, kChannelCount> mChannels;
  Sound mLastSound = 0;
  bool mSuspended = false;
  Ramp mMaster;
  Limiter mLimiter;
};

}  // namespace pellora
