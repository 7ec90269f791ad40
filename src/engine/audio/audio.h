#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"

namespace pellora {

class AudioClip;
using Clip = std::shared_ptr<const AudioClip>;

/// The sound output. Whether a source is playing follows the frame clock, so the game is the same with no device.
class Audio {
 public:
  /// The clip at a path such as "Audio/fever", or none.
  static Clip Load(std::string_view path);
  static float ListenerVolume();
  static void SetListenerVolume(float volume);

  // Only the engine calls these.
  /// Without `useDevice`, or when no device opens, the run is silent.
  static void Open(bool useDevice);
  static void Update();
  /// Holds all sound while the game is in the background.
  static void Suspend(bool suspended);
};

/// One voice. It falls silent when it is deleted.
class AudioSource {
 public:
  AudioSource();
  ~AudioSource();

  /// Replaces whatever it plays, after `delay` seconds. It counts as playing during the delay.
  void Play(Clip clip, float volume = 1, bool loop = false, float delay = 0);
  /// Plays the clip once on top of whatever it plays.
  void PlayOneShot(Clip clip, float volume = 1);
  void Stop();
  void Pause();
  void Resume();
  void SetMuted(bool muted);
  bool IsPlaying() const;

 private:
  struct Voice;
  std::unique_ptr<Voice> mVoice;
};

/// Marks the object that hears the game. Sound is not placed in space, so its position does not matter.
class AudioListener : public Component {};

}  // namespace pellora
