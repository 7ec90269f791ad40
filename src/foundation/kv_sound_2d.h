#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/event.h"

namespace pellora {

/// The scene object that owns the game's voices: one for music, and one per effect. Effects are known by rising ids.
/// Without one in the scene nothing plays.
class KVSound2D final : public Component {
 public:
  static constexpr int kNoEffect = -1;
  static constexpr char audioClipPathPrefix[] = "Audio/";
  /// Voices that are kept for reuse.
  static constexpr std::size_t EFFECT_SOURCE_POOL_SIZE = 2;
  /// Seconds for which a voice counts as taken, however short its clip.
  static constexpr float EFFECT_MIN_PLAY_TIME = 0.1f;

  struct PlayingEffectInfo {
    std::unique_ptr<AudioSource> Source;
    /// Real seconds since the run began.
    double StartTime = 0;
    bool IsInPool = false;
    int KeyEffectId = kNoEffect;
    bool IsPause = false;

    bool Idle() const;
  };

  static int PlayEffect(const Clip& audioClip, bool loop = false, float volume = 1, float delay = 0);
  static int PlayEffect(const std::string& audioClip, bool loop = false, float volume = 1, float delay = 0);
  static void PlayEffectOneShot(const Clip& audioClip, float volume = 1);
  static void PlayEffectOneShot(const std::string& audioClip, float volume = 1);
  static PlayingEffectInfo* FindEffect(int effectId);
  static bool IsPlaying(int effectId);
  static void PauseEffect(int effectId);
  static void ResumeEffect(int effectId);
  static void StopEffect(int effectId);
  static void StopAllEffect() { StopAllEffectExcept(kNoEffect); }
  static void StopAllEffectExcept(int effectId);

  /// Does nothing when that music was the last to be asked for.
  static void PlayBackgroundMusic(const std::string& audioClip, float volume = 1);
  static void PlayBackgroundMusic(const Clip& audioClip, float volume = 1);
  static void PauseBackgroundMusic();
  static void ResumeBackgroundMusic();

  // The stored switches: all sound, the effects, the music.
  static bool Mute();
  static void SetMute(bool mute);
  static Event<bool>& OnMuteCallback();
  static bool MuteSoundEffect();
  static void SetMuteSoundEffect(bool mute);
  static bool MuteBackground();
  static void SetMuteBackground(bool mute);

  static void CreateAudioListener();
  static void RemoveAudioListener();

 private:
  void Awake() override;
  void Start() override;
  /// Frees the idle voices beyond the pool.
  void CheckEffectAudioSource();

  Ref<AudioListener> m_audioListener;
  AudioSource m_bgAudioSource;
  int m_lastEffectId = 1024;
  std::map<int, PlayingEffectInfo> m_allEffectDict;
};

}  // namespace pellora
