/*
 * Plays sounds by key: a key leads to its table row, the row to one clip name picked at random,
 * and the loaded clip goes to KVSound2D. The short overloads take delay, loop and volume from the
 * row, and the long one takes them from its caller. An effect that gets an id is remembered under
 * its key, which lets the calls by key reach it later.
 */
#include "foundation/common.h"

#include <algorithm>
#include <map>

#include "engine/core/run_local.h"
#include "foundation/kv_sound_2d.h"
#include "foundation/logger.h"
#include "foundation/putils.h"
#include "foundation/split.h"
#include "tables/sound_template.h"

namespace pellora {
namespace {

constexpr int kNoEffect = KVSound2D::kNoEffect;
constexpr char kDefaultAudioPath[] = "Audio/";
/// Tried first. No sound differs by language so far.
constexpr char kLocalizationAudioPath[] = "Audio/";

/// The most recent effect of each key.
RunLocal<std::map<std::string, int>> gSoundIds;

const SoundTemplate* RowOf(const std::string& soundKey) {
  const SoundTemplate* row = SoundTemplate::Tem(soundKey);
  if (!row) Logger::Warning("not found SoundEffect key:" + soundKey);
  return row;
}

// The row's names are separated by ":", so "a:b:c" gives the indices 0, 1 and 2 an equal part in
// the draw.
std::string PickClipName(const SoundTemplate& row) {
  const std::vector<std::string> names = SplitText(row.Name, ":");
  return names[Random::Range(0, static_cast<int>(names.size()))];
}

Clip LoadClip(const std::string& name) {
  const std::string localized = kLocalizationAudioPath + name;
  const std::string plain = kDefaultAudioPath + name;
  Clip clip = Audio::Load(localized);
  if (!clip) clip = Audio::Load(plain);
  if (!clip) Logger::Warning(FormatInvariant("未找到  Audio Clip :{0} 和 {1}", localized, plain));
  return clip;
}

// Hands the row on with its values, so the long overload need not look it up again; an unknown key
// ends here with one warning.
int PlayRow(const std::string& soundKey, bool oneShot) {
  const SoundTemplate* row = RowOf(soundKey);
  return row ? Common::PlaySoundEffect(soundKey, row->Delay, row->IsLoop, row->Volume, oneShot, row) : kNoEffect;
}

}  // namespace

int Common::PlaySoundEffect(const std::string& soundKey) { return PlayRow(soundKey, false); }
int Common::PlaySoundEffectOneShot(const std::string& soundKey) { return PlayRow(soundKey, true); }

int Common::PlaySoundEffect(const std::string& soundKey, float delay, bool isLoop, float volume, bool bOneShot,
                            const SoundTemplate* st) {
  if (!st) st = RowOf(soundKey);
  if (!st) return kNoEffect;
  const std::string name = PickClipName(*st);
  if (name.empty()) {
    Logger::Warning("没有指定的音效资源-播放失败:" + soundKey);
    return kNoEffect;
  }
  // This test comes before the stops below, so a play that is refused leaves the other sounds
  // running.
  if (std::ranges::any_of(SplitText(st->MutexSoundID, ","), [](const auto& key) { return IsPlaySoundEffect(key); })) {
    Logger::Log("播放声音失败[被互斥掉了!]: " + soundKey);
    return kNoEffect;
  }
  // The stops happen before the clip is loaded, so they stand even if the load then fails.
  for (const std::string& key : SplitText(st->MutexAndStopSoundID, ",")) StopSoundEffect(key);

  const Clip clip = LoadClip(name);
  if (!clip) return kNoEffect;
  if (bOneShot) {
    KVSound2D::PlayEffectOneShot(clip, volume);
    // A one-shot has no id to give back: -1 is returned though it sounds, and the key keeps the id
    // of its earlier play.
    return kNoEffect;
  }
  const int id = KVSound2D::PlayEffect(clip, isLoop, volume, delay);
  // A second play of the same key replaces the id; an earlier one that still runs can then be
  // reached only by its own id.
  if (id != kNoEffect) (*gSoundIds)[soundKey] = id;
  return id;
}

int Common::PlaySoundEffectDelay(const std::string& soundKey, float delay, Action handler) {
  if (delay > 0) PUtils::SetTimeout(delay, std::move(handler));
  return PlaySoundEffect(soundKey);
}

void Common::PlayBackground(const std::string& key) {
  if (const SoundTemplate* row = RowOf(key)) KVSound2D::PlayBackgroundMusic(PickClipName(*row));
}

void Common::StopSoundEffect(int soundId) { KVSound2D::StopEffect(soundId); }
void Common::PauseEffect(int soundId) { KVSound2D::PauseEffect(soundId); }
void Common::ResumeEffect(int soundId) { KVSound2D::ResumeEffect(soundId); }
bool Common::IsPlaySoundEffect(int soundId) { return KVSound2D::IsPlaying(soundId); }
void Common::MuteAudio(bool mute) { KVSound2D::SetMute(mute); }

// Entries are not removed when an effect ends, so the id may belong to a finished effect.
int Common::IdOf(const std::string& soundKey) {
  const auto found = gSoundIds->find(soundKey);
  return found == gSoundIds->end() ? kNoEffect : found->second;
}

}  // namespace pellora
