#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace pellora {

/// Steps through frames on the game's clock, and shows an idle state when it stops.
class FrameAnimation : public Component {
 public:
  void Play(bool _IsLoop);
  void Stop();

  /// Seconds per frame.
  float FrameTime_ = 0;
  bool AutoPlay_ = false;
  /// Whether the automatic play loops.
  bool IsLoop_ = false;
  bool Playing_ = false;
  bool Loop_ = false;
  float Time_ = 0;
  int FrameIndex_ = 0;

 private:
  virtual int FrameCount() const = 0;
  virtual void ShowFrame() = 0;
  virtual void ShowIdle() = 0;

  void Start() override;
  void Update() override;
};

class ImageFrameAnimation final : public FrameAnimation {
 public:
  std::vector<Sprite> Sprites_;
  /// With none, the last frame stays.
  Sprite NorSprite_;
  Ref<Image> Image_;

 private:
  int FrameCount() const override { return static_cast<int>(Sprites_.size()); }
  void ShowFrame() override { Image_->sprite = Sprites_[FrameIndex_]; }
  void ShowIdle() override;
};

/// Each frame is a format with "{0}" for the localised text whose key is this object's name.
class TextFrameAnimation final : public FrameAnimation {
 public:
  std::vector<std::string> Colors_;
  /// With none, the last frame stays.
  std::optional<std::string> NorColor_;
  Ref<Text> text;

 private:
  int FrameCount() const override { return static_cast<int>(Colors_.size()); }
  void ShowFrame() override { Show(Colors_[FrameIndex_]); }
  void ShowIdle() override;
  void Show(const std::string& format);
};

/// Plays sprites on the image of its own object, forwards or backwards.
class TavinGUISpriteAnimation final : public Component {
 public:
  int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }
  void Play() { IsPlaying = Foward = true; }
  void PlayReverse();
  void Pause() { IsPlaying = false; }
  void Resume() { IsPlaying = true; }
  void Stop();
  void Rewind();

  Ref<Image> ImageSource;
  float FPS = 5;
  std::vector<Sprite> SpriteFrames;
  bool IsPlaying = false;
  bool Foward = true;
  bool AutoPlay = false;
  bool Loop = false;

 private:
  void Awake() override { ImageSource = node().Get<Image>(); }
  void Start() override;
  void Update() override;
  void ShowFrame(int frame);

  int mCurFrame = 0;
  float mDelta = 0;
};

}  // namespace pellora
