#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace pellora {

/// Tips that explain a kind of piece the first time it is won, each once per install. They are switched off: the game
/// reports no piece to them.
class Guild final : public Component {
 public:
  /// Null until it has started.
  static Guild* Singleton();

  void OnGetItem(std::string_view itemId);
  void PlayGotCollection();

  // Each answers whether the id is of its kind, and then shows its tip if that is still due.
  bool TestGotCoin(std::string_view itemId);
  bool TestGotCash(std::string_view itemId);
  bool TestGotClub(std::string_view itemId);
  bool TestGotJackpot(std::string_view itemId);
  bool TestGotMoney(std::string_view itemId);
  bool TestGotSpade(std::string_view itemId);
  bool TestGotHeart(std::string_view itemId);
  bool TestGotDiamond(std::string_view itemId);

  /// A tip is showing.
  bool mShowGuild = false;
  std::vector<std::string> coinNames{"chip01", "chip02", "chip03", "chip04", "chip05"};
  std::vector<std::string> cashNames{"Dollar1", "Dollar2", "Dollar3", "Dollar4", "Dollar5"};
  Ref<Node> mTipGetCoin, mTipCoin, mTipGetCash, mTipCash;
  Ref<Node> mTipGetClub, mTipGetJacckpot, mTipGetMoney, mTipGetSpade, mTipGetHeart, mTipGetDiamond, mTipGetCollection;

 private:
  struct Tip {
    /// The stored setting whose presence marks the tip as shown.
    const char* key;
    std::string reason;
    Ref<Node> first;
    /// Joins the first after a moment; may be empty.
    Ref<Node> second = nullptr;
  };

  void Start() override;
  bool Test(bool matches, const Tip& tip);
  void Play(Node& object, float wait, Action handler);
};

}  // namespace pellora
