/*
 * Drives sprite and text flipbooks from the per-frame Update. FrameAnimation keeps the clock, the
 * index and the loop flag and calls ShowFrame and ShowIdle, so a subclass supplies only its frames
 * and how to draw them. TavinGUISpriteAnimation stands apart: it counts its own time and can run
 * backwards.
 */
#include "ui/frame_animation.h"

#include "engine/core/time.h"
#include "foundation/number_text.h"
#include "tables/strings_template.h"

namespace pellora {

void FrameAnimation::Play(bool _IsLoop) {
  Time_ = 0;
  FrameIndex_ = 0;
  Loop_ = _IsLoop;
  // With no frames it stays stopped, so ShowFrame is not asked to index an empty list.
  Playing_ = FrameCount() > 0;
  if (Playing_) ShowFrame();
}

void FrameAnimation::Stop() {
  Playing_ = false;
  ShowIdle();
}

void FrameAnimation::Start() {
  Time_ = 0;
  if (AutoPlay_) Play(IsLoop_);
}

void FrameAnimation::Update() {
  if (!Playing_) return;
  Time_ += Time::Delta();
  if (Time_ < FrameTime_) return;
  Time_ = 0;
  if (++FrameIndex_ < FrameCount()) {
    ShowFrame();
  } else if (Loop_) {
    Play(true);
  } else {
    Stop();
  }
}

void ImageFrameAnimation::ShowIdle() {
  if (NorSprite_) Image_->sprite = NorSprite_;
}

void TextFrameAnimation::ShowIdle() {
  if (NorColor_) Show(*NorColor_);
}

void TextFrameAnimation::Show(const std::string& format) {
  text->markup = true;
  text->text = Format(format, StringsTemplate::Text(node().Name()));
}

void TavinGUISpriteAnimation::PlayReverse() {
  IsPlaying = true;
  Foward = false;
}

void TavinGUISpriteAnimation::Stop() {
  ShowFrame(0);
  Pause();
}

void TavinGUISpriteAnimation::Rewind() {
  ShowFrame(0);
  Play();
}

void TavinGUISpriteAnimation::Start() { AutoPlay ? Play() : Pause(); }

void TavinGUISpriteAnimation::Update() {
  if (!IsPlaying || SpriteFrames.empty()) return;
  mDelta += Time::Delta();
  if (mDelta <= 1 / FPS) return;
  mDelta = 0;
  const int next = mCurFrame + (Foward ? 1 : -1);
  if (Loop || (next >= 0 && next < FrameCount())) {
    // Adding the count keeps the remainder from going negative: with 4 frames, a step back from 0
    // gives -1, and (-1 + 4) % 4 is 3.
    ShowFrame((next + FrameCount()) % FrameCount());
  } else {
    Pause();
  }
}

void TavinGUISpriteAnimation::ShowFrame(int frame) {
  mCurFrame = frame;
  if (frame < FrameCount()) ImageSource->sprite = SpriteFrames[frame];
}

}  // namespace pellora
