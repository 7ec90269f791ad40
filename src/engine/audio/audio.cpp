/*
 * Keeps the state of the game's sounds and passes it on to a Mixer when there is one. An
 * AudioSource owns its Playbacks through its Voice, while the shared Output holds weak pointers to
 * them. Audio::Update moves them along by the unscaled frame time and starts them on the device
 * when their delay is over, so it has to run once a frame. IsPlaying reads this clock and not the
 * device, and so gives its answers in a silent run too.
 */
#include "engine/audio/audio.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/assets.h"
#include "engine/core/resources.h"
#include "engine/core/run_local.h"
#include "engine/core/time.h"

namespace pellora {

/// A sound file and its length. Only a device ever decodes it.
class AudioClip {
 public:
  std::filesystem::path file;
  float seconds = 0;
};

namespace {

namespace fs = std::filesystem;

/// The length that a WAV file's chunk headers give, or nothing for any other file.
std::optional<float> WavSeconds(const fs::path& path) {
  constexpr int kFileHeaderBytes = 12;
  // The format tag, the channel count and the sample rate, 2 + 2 + 4 bytes, come before the bytes
  // per second.
  constexpr int kBytesBeforeRate = 8;
  const auto close = [](SDL_RWops* file) { SDL_RWclose(file); };
  const std::unique_ptr<SDL_RWops, decltype(close)> file(SDL_RWFromFile(path.c_str(), "rb"));
  if (!file) return std::nullopt;

  Uint32 bytesPerSecond = 0;
  std::string name(4, ' ');
  Sint64 next = kFileHeaderBytes;
  while (SDL_RWseek(file.get(), next, RW_SEEK_SET) == next && SDL_RWread(file.get(), name.data(), name.size(), 1)) {
    const Sint64 size = SDL_ReadLE32(file.get());
    // Chunks are padded to an even length, so one of 5 bytes takes up 6. This is worked out before
    // the format is read, which moves the file position.
    next = SDL_RWtell(file.get()) + size + size % 2;
    if (name == "fmt ") {
      SDL_RWseek(file.get(), kBytesBeforeRate, RW_SEEK_CUR);
      bytesPerSecond = SDL_ReadLE32(file.get());
    }
    // The rate has to be known by now, so the format chunk must come first. 88200 bytes at 44100 a
    // second make 2 seconds.
    if (name == "data" && bytesPerSecond > 0) return static_cast<float>(size) / static_cast<float>(bytesPerSecond);
  }
  return std::nullopt;
}

/// Every clip, by its lower-case path without the extension.
std::map<std::string, Clip> FindClips() {
  std::map<std::string, Clip> clips;
  std::error_code missing;
  // With the error code, a missing folder gives an empty loop and not an exception.
  for (const fs::path& file : fs::recursive_directory_iterator(assets::Folder() / "Audio", missing)) {
    if (file.extension() != ".wav") continue;
    // A file whose length cannot be read is left out, and Load then returns null for it.
    if (const auto seconds = WavSeconds(file)) {
      const fs::path path = file.lexically_relative(assets::Folder()).replace_extension();
      clips[LowerCase(path.string())] = std::make_shared<AudioClip>(AudioClip{file, *seconds});
    }
  }
  return clips;
}

/// One playing of a clip. It keeps time by the frame clock, and the device, when there is one, follows.
struct Playback {
  Clip clip;
  float volume = 1;
  bool loop = false;
  /// Seconds into the clip; negative during the delay.
  float position = 0;
  bool paused = false;
  bool muted = false;
  bool begun = false;
  // Zero while the device has nothing to play for this, as in a delay or a silent run; calls to
  // the mixer are then skipped.
  Mixer::Sound sound = 0;

  // A looping sound never ends, and its position simply grows past the clip's length.
  bool Ended() const { return !loop && position >= clip->seconds; }
  float Level() const { return muted ? 0 : volume; }
};

struct Output {
  void BeginIfDue(Playback& playback) const {
    // The order matters: a sound still in its delay is not marked as begun, but one that falls due
    // without a mixer is, so it does not start late if a device is opened afterwards.
    if (playback.position < 0 || std::exchange(playback.begun, true) || !mixer) return;
    playback.sound = mixer->Play(playback.clip->file, playback.Level(), playback.loop);
  }

  std::shared_ptr<Playback> Start(Playback wanted) {
    wanted.volume = std::clamp(wanted.volume, 0.0f, 1.0f);
    auto playback = std::make_shared<Playback>(std::move(wanted));
    playbacks.push_back(playback);
    BeginIfDue(*playback);
    return playback;
  }

  /// None in a silent run.
  std::unique_ptr<Mixer> mixer;
  // Weak, so that Update drops a playback once its source has let go of it.
  std::vector<std::weak_ptr<Playback>> playbacks;
  float volume = 1;
};

RunLocal<Output> gOutput;

void Silence(const Playback& playback) {
  if (playback.sound && gOutput->mixer) gOutput->mixer->Stop(playback.sound);
}

}  // namespace

Clip Audio::Load(std::string_view path) {
  // The folder is searched once, at the first Load; later calls share the same clips.
  static const std::map<std::string, Clip> clips = FindClips();
  const auto found = clips.find(LowerCase(path));
  return found == clips.end() ? nullptr : found->second;
}

float Audio::ListenerVolume() { return gOutput->volume; }

void Audio::SetListenerVolume(float volume) {
  gOutput->volume = std::clamp(volume, 0.0f, 1.0f);
  if (gOutput->mixer) gOutput->mixer->SetMasterVolume(gOutput->volume);
}

void Audio::Open(bool useDevice) { gOutput->mixer = useDevice ? Mixer::Open() : nullptr; }

void Audio::Update() {
  Output& output = *gOutput;
  std::erase_if(output.playbacks, [&output](const std::weak_ptr<Playback>& handle) {
    const auto playback = handle.lock();
    if (!playback) return true;
    // A paused sound keeps its position and its place in the list, and a delay stops running too.
    if (playback->paused) return false;
    playback->position += Time::UnscaledDelta();
    output.BeginIfDue(*playback);
    return playback->Ended();
  });
}

void Audio::Suspend(bool suspended) {
  if (gOutput->mixer) gOutput->mixer->Suspend(suspended);
}

struct AudioSource::Voice {
  /// Changes everything that the source plays, and tells the device.
  template <class Change>
  void Adjust(Change change) {
    const auto adjust = [&](Playback& playback) {
      change(playback);
      // The change itself is already stored, so a sound that has not begun picks up its volume
      // when it does.
      if (!playback.sound || !gOutput->mixer) return;
      gOutput->mixer->SetVolume(playback.sound, playback.Level());
      gOutput->mixer->SetPaused(playback.sound, playback.paused);
    };
    if (main) adjust(*main);
    for (const auto& oneShot : oneShots) adjust(*oneShot);
  }

  std::shared_ptr<Playback> main;
  std::vector<std::shared_ptr<Playback>> oneShots;
  // Kept for the source as well, so that sounds started later are muted from the beginning.
  bool muted = false;
};

AudioSource::AudioSource() : mVoice(std::make_unique<Voice>()) {}

// Letting go of a playback does not silence the device, so the source has to stop its sounds
// itself.
AudioSource::~AudioSource() { Stop(); }

void AudioSource::Play(Clip clip, float volume, bool loop, float delay) {
  // The device runs a little behind the frame clock, so a sound that has ended is left to ring out.
  if (const auto old = std::exchange(mVoice->main, nullptr); old && !old->Ended()) Silence(*old);
  if (!clip) return;
  mVoice->main = gOutput->Start({.clip = std::move(clip),
                                 .volume = volume,
                                 .loop = loop,
                                 .position = -std::max(delay, 0.0f),
                                 .muted = mVoice->muted});
}

void AudioSource::PlayOneShot(Clip clip, float volume) {
  if (!clip) return;
  // Ended one-shots are cleared here because Update removes just the weak pointers, and the list
  // would otherwise grow.
  std::erase_if(mVoice->oneShots, [](const auto& oneShot) { return oneShot->Ended(); });
  mVoice->oneShots.push_back(gOutput->Start({.clip = std::move(clip), .volume = volume, .muted = mVoice->muted}));
}

void AudioSource::Stop() {
  // A null clip silences the main sound and starts nothing in its place.
  Play(nullptr);
  for (const auto& oneShot : std::exchange(mVoice->oneShots, {})) Silence(*oneShot);
}

void AudioSource::Pause() {
  // An ended sound is not paused, so that its tail on the device can still ring out.
  mVoice->Adjust([](Playback& playback) { playback.paused = !playback.Ended(); });
}

void AudioSource::Resume() {
  mVoice->Adjust([](Playback& playback) { playback.paused = false; });
}

void AudioSource::SetMuted(bool muted) {
  mVoice->muted = muted;
  mVoice->Adjust([muted](Playback& playback) { playback.muted = muted; });
}

bool AudioSource::IsPlaying() const {
  // A sound waiting out its delay counts as playing, since its position is still short of the end.
  const auto playing = [](const auto& playback) { return playback && !playback->paused && !playback->Ended(); };
  return playing(mVoice->main) || std::ranges::any_of(mVoice->oneShots, playing);
}

}  // namespace pellora
