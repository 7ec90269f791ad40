#pragma once

#include <map>
#include <string>

#include "features/collection_data.h"
#include "ui/dialog_base.h"

namespace pellora {

/// The whole fruit collection as a grid.
class ChallengDialog final : public DialogBase {
 public:
  static void ShowDialog();

  void Show() { DialogBase::Show(); }
  void OnCloseClicked();
  void SetItemNum(const std::string& name, int count);
  static void SetItemNum(Node& cell, int count);

  /// Holds a cell for each fruit, named after it, with the fruit's image and a child "num_Text".
  Ref<Node> contentItem;

 private:
  void SuperStart() override;
  void OnHidedOver() override;
  bool ShowBannerAfterHide() const override { return false; }
  void OnChallengItemGot(Object&, const ItemGotArgs& args) { SetItemNum(args.ItemName, args.ItemNum); }

  std::map<std::string, Ref<Node>> itemMap;
};

}  // namespace pellora
