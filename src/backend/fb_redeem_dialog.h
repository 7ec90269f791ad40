#pragma once

#include <vector>

#include "backend/gserver.h"
#include "engine/ui/text.h"
#include "ui/dialog_base.h"

namespace pellora {

/// One row of the cash-out history.
class FBRedeemItem final : public Component {
 public:
  void SetInfo(const CashLog& log);
  /// Counted from 1; a number with no picture shows none.
  void ShowStatus(int shown);

  Ref<Text> email;
  Ref<Text> cash;
  Ref<Text> time;
  std::vector<Ref<Text>> status;

 private:
  CashLog cashLog;
};

/// The player's cash-out applications, as the admin host listed them at the last login.
class FBRedeemDialog final : public DialogBase {
 public:
  static void ShowDialog();

  Ref<Node> goContent;
  /// Shown while there is nothing to list.
  Ref<Node> goEmpty;

 private:
  void SuperStart() override;
};

}  // namespace pellora
