/*
 * Plays decoded files on SDL_mixer channels and shapes their samples as floats in SDL's audio
 * callback. Each channel's samples go through its own ramp, and the finished sum then passes the
 * limiter and the master ramp. The main thread starts sounds and sets goals, while the callback
 * walks the levels towards them; the two meet in the atomics of the ramps. Calls name a sound by
 * its number, which is looked up among the channels each time, so an unknown number does nothing.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/core/log.h"

namespace pellora {
namespace {

constexpr int kFramesPerSecond = 44100;
constexpr int kStereo = 2;
/// About 23 ms: short enough to feel immediate, long enough for a busy machine.
constexpr int kBufferFrames = 1024;
/// The most that a gain moves in one frame: from full to silent in 8 ms.
constexpr float kRampStep = 1 / (0.008f * kFramesPerSecond);
/// Milliseconds that a stopped sound keeps its channel, so that the device gets to play its ramp.
constexpr int kStopMilliseconds = 100;

// The cast holds because the device is opened as AUDIO_F32SYS with no changes allowed.
std::span<float> Samples(void* stream, int bytes) { return {static_cast<float*>(stream), bytes / sizeof(float)}; }

}  // namespace

void Mixer::Ramp::Apply(std::span<float> samples) {
  const float to = goal;
  float gain = level;
  for (size_t i = 0; i + 1 < samples.size(); i += kStereo) {
    // Moves by at most one step and lands exactly on a goal that is nearer than that. The step is
    // 1 / 352.8, so going from 1 to 0 takes 353 frames.
    gain = std::clamp(to, gain - kRampStep, gain + kRampStep);
    samples[i] *= gain;
    samples[i + 1] *= gain;
  }
  level = gain;
}

std::unique_ptr<Mixer> Mixer::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // Mixed as floats, so that the sum may pass full scale on its way to the limiter.
    if (Mix_OpenAudioDevice(kFramesPerSecond, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) == 0) {
      return std::unique_ptr<Mixer>(new Mixer);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  log::Info(fmt::format("No sound: {}", SDL_GetError()));
  return nullptr;
}

Mixer::Mixer() {
  Mix_AllocateChannels(kChannelCount);
  const auto finish = [](void* self, Uint8* stream, int bytes) {
    auto& mixer = *static_cast<Mixer*>(self);
    mixer.mLimiter.Process(Samples(stream, bytes));
    mixer.mMaster.Apply(Samples(stream, bytes));
  };
  // The callback keeps this address, so the destructor has to unhook it before the members go.
  Mix_SetPostMix(finish, this);
}

Mixer::~Mixer() {
  Mix_SetPostMix(nullptr, nullptr);
  for (const auto& [file, chunk] : mChunks) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Mixer::Decoded(const std::filesystem::path& file) {
  // A failed load leaves a null entry behind, so the file is neither tried nor logged again.
  const auto [entry, added] = mChunks.try_emplace(file);
  if (added) {
    entry->second = Mix_LoadWAV(file.c_str());
    if (!entry->second) log::Error(fmt::format("Cannot play {}: {}", file.string(), Mix_GetError()));
  }
  return entry->second;
}

Mixer::Sound Mixer::Play(const std::filesystem::path& file, float volume, bool loop) {
  Mix_Chunk* chunk = Decoded(file);
  // With all channels busy this is -1, and the new sound is dropped rather than cutting off
  // another.
  const int index = Mix_GroupAvailable(-1);
  if (!chunk || index < 0) return 0;

  Channel& channel = mChannels[index];
  channel.sound = ++mLastSound;
  channel.paused = false;
  channel.gain.goal = volume;
  // Starting at the goal keeps the beginning of the sound at full strength.
  channel.gain.level = volume;
  // A channel loses its effects whenever its sound ends.
  const auto apply = [](int, void* stream, int bytes, void* gain) {
    static_cast<Ramp*>(gain)->Apply(Samples(stream, bytes));
  };
  Mix_RegisterEffect(index, apply, nullptr, &channel.gain);
  // A sound that never starts never ends either, so its effect must be removed here, or the
  // channel's next sound would get the gain twice.
  if (Mix_PlayChannel(index, chunk, loop ? -1 : 0) < 0) Mix_UnregisterAllEffects(index);
  // A sound started during a suspension has to wait for its end.
  RefreshPause(index);
  return channel.sound;
}

int Mixer::ChannelOf(Sound sound) const {
  // Idle channels carry 0, so the search alone would match one of them.
  const auto found = std::ranges::find(mChannels, sound, &Channel::sound);
  return sound == 0 || found == mChannels.end() ? -1 : static_cast<int>(found - mChannels.begin());
}

void Mixer::SetVolume(Sound sound, float volume) {
  if (const int index = ChannelOf(sound); index >= 0) mChannels[index].gain.goal = volume;
}

void Mixer::SetPaused(Sound sound, bool paused) {
  const int index = ChannelOf(sound);
  if (index < 0) return;
  mChannels[index].paused = paused;
  RefreshPause(index);
}

void Mixer::Stop(Sound sound) {
  const int index = ChannelOf(sound);
  if (index < 0) return;
  mChannels[index].sound = 0;
  mChannels[index].gain.goal = 0;
  // A paused channel is not mixed, so its ramp could not run.
  if (Mix_Paused(index)) {
    Mix_HaltChannel(index);
  } else {
    Mix_ExpireChannel(index, kStopMilliseconds);
  }
}

void Mixer::Suspend(bool suspended) {
  mSuspended = suspended;
  for (int index = 0; index < kChannelCount; ++index) RefreshPause(index);
}

void Mixer::RefreshPause(int channel) {
  const bool hold = mSuspended || mChannels[channel].paused;
  // Without this check, a channel that is already playing would have its level dropped to 0.
  if (hold == (Mix_Paused(channel) != 0)) return;
  if (hold) {
    Mix_Pause(channel);
  } else {
    mChannels[channel].gain.level = 0;
    Mix_Resume(channel);
  }
}

}  // namespace pellora
