#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace pellora::gallery {

/// One picture. Each is taken in a run of its own, on a fresh install with the tutorial marked as seen.
struct Picture {
  /// The file's name without ".png", as in "dialog-no-coin".
  std::string name;
  /// Called once the table is up: opens the machine, page or dialog.
  std::function<void(Driver&)> open;
  /// Called before any code of the game runs: stores sample data.
  Action prepare;
  /// "KEY=VALUE" settings on top of those of the command line.
  std::vector<std::string> settings;
  /// Seconds from `open` to the picture.
  double wait = 1;
};

/// A constant of this type in any gallery_*.cpp adds its pictures to the gallery.
struct Section {
  explicit Section(std::vector<Picture> pictures);
};

/// Those of all sections, by name.
const std::multimap<std::string, Picture>& Pictures();

/// Launches the game and brings it to the moment of the picture. False when the table did not come up.
bool Stage(Driver& driver, const Picture& picture);

/// Writes the pictures whose names contain `only`. One that fails is logged, and the rest are still taken before
/// this throws.
void Write(Driver& driver, const std::filesystem::path& folder, std::string_view only);

}  // namespace pellora::gallery
