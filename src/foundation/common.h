#pragma once

#include <string>

#include "engine/core/object.h"

namespace pellora {

struct SoundTemplate;

/// Plays sounds by their keys in the sound table. A play returns the effect's id, or -1 when nothing plays.
class Common {
 public:
  static int PlaySoundEffect(const std::string& soundKey);
  /// `st` is the key's row, or none to look it up.
  static int PlaySoundEffect(const std::string& soundKey, float delay, bool isLoop, float volume, bool bOneShot,
                             const SoundTemplate* st = nullptr);
  /// Plays at once; only the handler waits for the delay, on the game scene's timer.
  static int PlaySoundEffectDelay(const std::string& soundKey, float delay, Action handler);
  static int PlaySoundEffectOneShot(const std::string& soundKey);
  static void PlayBackground(const std::string& key);

  // By id, or by key for that key's most recent play.
  static void StopSoundEffect(int soundId);
  static void StopSoundEffect(const std::string& soundKey) { StopSoundEffect(IdOf(soundKey)); }
  static void PauseEffect(int soundId);
  static void PauseEffect(const std::string& soundKey) { PauseEffect(IdOf(soundKey)); }
  static void ResumeEffect(int soundId);
  static void ResumeEffect(const std::string& soundKey) { ResumeEffect(IdOf(soundKey)); }
  static bool IsPlaySoundEffect(int soundId);
  static bool IsPlaySoundEffect(const std::string& soundKey) { return IsPlaySoundEffect(IdOf(soundKey)); }

  static void MuteAudio(bool mute);

 private:
  static int IdOf(const std::string& soundKey);
};

}  // namespace pellora
