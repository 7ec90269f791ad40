#pragma once

#include "engine/scene/node.h"

namespace pellora {

class CanvasGroup;

/// Keeps an object of a canvas out of sight until the pictures that it opens with are painted, so that its first frame
/// is whole. Meanwhile it is not drawn and its controls take no presses, though, like a faded-out group, it still
/// covers what lies below. The painting goes to the painting threads at once; no frame waits for it.
class HeldBack final : public Component {
 public:
  /// The longest hold, in seconds of unscaled time, after which the object shows anyway.
  static constexpr float kLongest = 0.3f;

  /// Runs `reveal` once the object may show: within the call where nothing draws a canvas, so nothing would be waited
  /// for. Holding an object that is held already starts its hold anew, with the new `reveal`.
  static void Hold(Node& node, Action reveal);
  /// Forgets the reveal of a held object, which stays out of sight until it is destroyed or held anew.
  static void Abandon(Node& node);
  /// Whether it is out of sight, waiting or abandoned.
  static bool Holds(const Node& node);
  /// Whether an object of the scene waits to show.
  static bool AnyWaits();

 private:
  void Update() override;
  void LateUpdate() override;
  void Reveal();

  Action mReveal;
  float mWaited = 0;
  bool mWaiting = false;
  /// It may show from the next frame on.
  bool mReady = false;
  /// The object's own group, which hides it; as it was before the hold.
  CanvasGroup* mGroup = nullptr;
  float mAlpha = 1;
  bool mInteractable = true;
};

}  // namespace pellora
