/*
 * Builds one picture of the table for each machine, and one more with another coin chosen, all by
 * storing the choice before the game starts.
 */
#include <fmt/format.h>

#include "content/looks/theme.h"
#include "drive/gallery.h"
#include "foundation/putils.h"

namespace pellora::gallery {
namespace {

std::vector<Picture> Machines() {
  std::vector<Picture> pictures;
  for (int machine = 1; machine <= looks::kMachineCount; ++machine) {
    // Two digits keep the names in the order of the machines when sorted: machine-02 comes before
    // machine-10.
    pictures.push_back({.name = fmt::format("machine-{:02}", machine), .prepare = [machine] {
                          PUtils::SetSceneUnlocked(machine);
                          PUtils::SetSelectSceneIndex(machine);
                        }});
  }
  pictures.push_back({.name = "coins-las-vegas", .prepare = [] { PUtils::SetCoinShopItemSelected(1); }});
  return pictures;
}

const Section kMachines(Machines());

}  // namespace
}  // namespace pellora::gallery
