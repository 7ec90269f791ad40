/*
 * Routes static calls to the one KVSound2D that registered itself in Awake; until then playing,
 * pausing and stopping have no effect. Starting an effect takes over an idle voice or creates one,
 * files it in the map under a fresh id and returns that id for later pausing, resuming or
 * stopping. A timer drops spare voices once they are idle. Music has a voice of its own, and the
 * mute switches are read from Prefs whenever they are needed.
 */
#include "foundation/kv_sound_2d.h"

#include <algorithm>
#include <vector>

#include "engine/core/run_local.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "foundation/logger.h"
#include "foundation/stored.h"

namespace pellora {
namespace {

constexpr char kMuteKey[] = "isSound2DMute";
constexpr char kMuteEffectsKey[] = "isSound2DMuteSoundEffect";
constexpr char kMuteMusicKey[] = "isSound2DMuteBackground";
/// Seconds between two looks for voices to free.
constexpr float kCheckInterval = 1;

RunLocal<Ref<KVSound2D>> gInstance;
RunLocal<std::string> gLastMusicName;
RunLocal<Event<bool>> gOnMute;

KVSound2D* Player() { return gInstance->Get(); }

Clip LoadClip(const std::string& name) {
  Clip clip = Audio::Load(KVSound2D::audioClipPathPrefix + name);
  if (!clip) Logger::Log("KVSound2D: not found audio clip " + name);
  return clip;
}

}  // namespace

// A paused voice is silent too, but it may be resumed, so it does not count as idle. The minimum
// time keeps a voice from being taken again right after its start: one started at 10.0 s is idle
// only after 10.1 s.
bool KVSound2D::PlayingEffectInfo::Idle() const {
  return !Source->IsPlaying() && !IsPause && Time::SinceStartup() - StartTime > EFFECT_MIN_PLAY_TIME;
}

void KVSound2D::Awake() {
  // The first object to wake stays the player; a later one changes nothing.
  if (Player()) return;
  *gInstance = this;
  // gInstance must be set by now, because CreateAudioListener finds the object through Player().
  CreateAudioListener();
  Audio::SetListenerVolume(Mute() ? 0 : 1);
  m_bgAudioSource.SetMuted(MuteBackground());
}

void KVSound2D::Start() {
  Every(kCheckInterval, [this] { CheckEffectAudioSource(); });
}

void KVSound2D::CheckEffectAudioSource() {
  // The first two voices made are the pooled ones and never leave for good, so up to this size
  // there is nothing to free.
  if (m_allEffectDict.size() <= EFFECT_SOURCE_POOL_SIZE) return;
  std::erase_if(m_allEffectDict, [](const auto& entry) { return !entry.second.IsInPool && entry.second.Idle(); });
}

int KVSound2D::PlayEffect(const Clip& audioClip, bool loop, float volume, float delay) {
  KVSound2D* player = Player();
  if (!player || !audioClip || MuteSoundEffect()) return kNoEffect;

  auto& effects = player->m_allEffectDict;
  const auto idle = std::ranges::find_if(effects, [](const auto& entry) { return entry.second.Idle(); });
  PlayingEffectInfo effect;
  if (idle != effects.end()) {
    // Taking the entry out of the map retires its old id, so a caller still holding that id cannot
    // pause or stop the new sound. IsInPool moves along with the voice, and IsPause is false
    // because Idle demands it.
    effect = std::move(effects.extract(idle).mapped());
  } else {
    effect.Source = std::make_unique<AudioSource>();
    // Sizes 0 and 1 give pooled voices; a third simultaneous sound gets a spare one.
    effect.IsInPool = effects.size() < EFFECT_SOURCE_POOL_SIZE;
  }
  const int id = ++player->m_lastEffectId;
  effect.StartTime = Time::SinceStartup();
  effect.KeyEffectId = id;
  effect.Source->Play(audioClip, volume, loop, delay);
  effects.emplace(id, std::move(effect));
  return id;
}

int KVSound2D::PlayEffect(const std::string& audioClip, bool loop, float volume, float delay) {
  // Loading comes before the mute check, so a missing clip is logged even while effects are muted.
  return PlayEffect(LoadClip(audioClip), loop, volume, delay);
}

void KVSound2D::PlayEffectOneShot(const Clip& audioClip, float volume) {
  // Plays on the music voice and yields no id, so it cannot be stopped through StopEffect.
  if (Player() && audioClip && !MuteSoundEffect()) Player()->m_bgAudioSource.PlayOneShot(audioClip, volume);
}

void KVSound2D::PlayEffectOneShot(const std::string& audioClip, float volume) {
  PlayEffectOneShot(LoadClip(audioClip), volume);
}

// Map entries stay in place, so the pointer survives changes to other effects, but not the reuse
// or removal of this one.
KVSound2D::PlayingEffectInfo* KVSound2D::FindEffect(int effectId) {
  if (!Player()) return nullptr;
  const auto found = Player()->m_allEffectDict.find(effectId);
  return found == Player()->m_allEffectDict.end() ? nullptr : &found->second;
}

bool KVSound2D::IsPlaying(int effectId) {
  const PlayingEffectInfo* effect = FindEffect(effectId);
  return effect && effect->Source->IsPlaying();
}

void KVSound2D::PauseEffect(int effectId) {
  if (PlayingEffectInfo* effect = FindEffect(effectId)) {
    effect->Source->Pause();
    effect->IsPause = true;
  }
}

void KVSound2D::ResumeEffect(int effectId) {
  if (PlayingEffectInfo* effect = FindEffect(effectId)) {
    effect->Source->Resume();
    effect->IsPause = false;
  }
}

void KVSound2D::StopEffect(int effectId) {
  if (PlayingEffectInfo* effect = FindEffect(effectId)) {
    effect->IsPause = false;
    effect->Source->Stop();
    // A pooled voice keeps its entry and id until it is reused. A spare one is destroyed here, so
    // `effect` is invalid afterwards.
    if (!effect->IsInPool) Player()->m_allEffectDict.erase(effectId);
  }
}

void KVSound2D::StopAllEffectExcept(int effectId) {
  if (!Player()) return;
  // The ids are gathered first because StopEffect may erase entries, which would break a loop over
  // the map. Ids begin at 1025, so kNoEffect spares none.
  std::vector<int> others;
  for (const auto& [id, effect] : Player()->m_allEffectDict) {
    if (id != effectId) others.push_back(id);
  }
  std::ranges::for_each(others, StopEffect);
}

void KVSound2D::PlayBackgroundMusic(const std::string& audioClip, float volume) {
  if (audioClip == *gLastMusicName) return;
  Logger::Log("PlayBackgroundMusic " + (audioClipPathPrefix + audioClip));
  PlayBackgroundMusic(LoadClip(audioClip), volume);
  *gLastMusicName = audioClip;
}

void KVSound2D::PlayBackgroundMusic(const Clip& audioClip, float volume) {
  if (Player() && audioClip) Player()->m_bgAudioSource.Play(audioClip, volume, true);
}

void KVSound2D::PauseBackgroundMusic() {
  if (Player()) Player()->m_bgAudioSource.Pause();
}

void KVSound2D::ResumeBackgroundMusic() {
  if (Player()) Player()->m_bgAudioSource.Resume();
}

bool KVSound2D::Mute() { return Prefs::GetInt(kMuteKey) == 1; }
bool KVSound2D::MuteSoundEffect() { return Prefs::GetInt(kMuteEffectsKey) == 1; }
bool KVSound2D::MuteBackground() { return Prefs::GetInt(kMuteMusicKey) == 1; }
Event<bool>& KVSound2D::OnMuteCallback() { return *gOnMute; }

void KVSound2D::SetMute(bool mute) {
  setting::SetInt(kMuteKey, mute);
  Audio::SetListenerVolume(mute ? 0 : 1);
  OnMuteCallback()(mute);
}

// The switch is read when an effect starts; this call does not stop those already playing.
void KVSound2D::SetMuteSoundEffect(bool mute) { setting::SetInt(kMuteEffectsKey, mute); }

void KVSound2D::SetMuteBackground(bool mute) {
  setting::SetInt(kMuteMusicKey, mute);
  if (Player()) Player()->m_bgAudioSource.SetMuted(mute);
}

void KVSound2D::CreateAudioListener() {
  KVSound2D* player = Player();
  if (!player) return;
  player->m_audioListener = player->node().Get<AudioListener>();
  if (!player->m_audioListener) player->m_audioListener = player->node().Add<AudioListener>();
  player->m_audioListener->SetEnabled(true);
}

void KVSound2D::RemoveAudioListener() {
  if (Player()) Player()->m_audioListener->SetEnabled(false);
}

}  // namespace pellora
