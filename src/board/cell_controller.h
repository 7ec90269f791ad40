#pragma once

#include "engine/core/event.h"
#include "engine/ui/text.h"

namespace pellora {

struct CellEventArgs {
  int Index = 0;
};

/// One machine of the carousel: its picture, its lock and its purchase. It has the descendants "bg" and "locked".
class CellController final : public Component {
 public:
  /// Shows the scene whose number follows from `_index`.
  void Init();
  void OnBtnDown() { Clicked(*this, {_index}); }
  void BuyScene(int sceneIndex);
  void UnlockScene();

  Event<CellController&, CellEventArgs> Clicked;
  /// The cell's place when it was added, from 0.
  int _index = 0;
  Ref<Text> _desc;

 private:
  void Awake() override { FindParts(); }
  void FindParts();
  void ShowLock();
  void UnLockedSceneCallBack();

  int mSceneIndex = 1;
  bool mIsUnlock = true;
  Ref<Image> mImage;
  Ref<Node> mLocked;
  int mUnlockType = 0;
  float mUnlockNum = 0;
};

}  // namespace pellora
