#pragma once

#include <string>
#include <vector>

#include "foundation/json_read.h"
#include "foundation/singleton.h"

namespace pellora {

/// The players whom the marquee names as having cashed out.
class HorseData final : public Singleton<HorseData> {
 public:
  struct HorseItem {
    std::string UserName;  ///< As the host sent it.
    int CashMoney = 0;     ///< Dollars.
  };

  const std::vector<HorseItem>& HorseList() const { return HorseList_; }

  /// Replaces the list and raises "refreshHorseData". A value that is no array is ignored.
  void LoadData(const Json& array);

 private:
  std::vector<HorseItem> HorseList_;
};

}  // namespace pellora
