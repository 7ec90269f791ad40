/*
 * Keeps the named pictures that sections register before main starts, and takes the ones asked
 * for, each in its own run. Write gives every picture the same settings and start time and a data
 * folder of its own; Take stages the run, shoots it and then checks it. A failure does not stop
 * the loop: it is logged, and the names are thrown together at the end.
 */
#include "drive/gallery.h"

#include <fmt/format.h>

#include <map>

#include "drive/temp_folder.h"
#include "engine/core/log.h"

namespace pellora::gallery {
namespace {

// Built on first use, since sections in other source files register during static initialization,
// whose order across files is not fixed.
std::multimap<std::string, Picture>& Registered() {
  static std::multimap<std::string, Picture> byName;
  return byName;
}

void Take(Driver& driver, const Picture& picture, const std::filesystem::path& folder) {
  // The name is also the file's name, so a second picture would overwrite the first. The multimap
  // keeps both, which lets this be noticed.
  if (Pictures().count(picture.name) > 1) throw std::runtime_error("two pictures have this name");
  const bool tableCameUp = Stage(driver, picture);
  // Shot before the checks below, so that a failed picture still leaves a file to look at.
  driver.Shot(folder / (picture.name + ".png"));
  if (!tableCameUp) throw std::runtime_error("the table did not come up");
  if (Application::Faults() > 0) throw std::runtime_error("a callback of the game threw");
}

}  // namespace

const std::multimap<std::string, Picture>& Pictures() { return Registered(); }

Section::Section(std::vector<Picture> pictures) {
  for (const Picture& picture : pictures) Registered().emplace(picture.name, picture);
}

bool Stage(Driver& driver, const Picture& picture) {
  for (const std::string& setting : picture.settings) driver.settings.Assign(setting);
  driver.Launch([&picture] {
    SkipTutorial();
    if (picture.prepare) picture.prepare();
  });
  const bool tableCameUp = driver.WaitForTable();
  // The answers to the logins switch features on.
  driver.Wait(0.3);
  if (picture.open) picture.open(driver);
  driver.Wait(picture.wait);
  return tableCameUp;
}

void Write(Driver& driver, const std::filesystem::path& folder, std::string_view only) {
  const Settings common = driver.settings;
  const double start = driver.UnixNow();
  int tried = 0;
  std::vector<std::string> failed;
  for (const auto& [name, picture] : Pictures()) {
    if (name.find(only) == std::string::npos) continue;
    ++tried;
    const TempFolder data;
    driver.settings = common;
    driver.settings.dataFolder = data.Path();
    // Undoes what the last picture took in waits and skips. ShowGift alone moves the clock two
    // days.
    driver.Skip(start - driver.UnixNow());
    try {
      Take(driver, picture, folder);
    } catch (const std::exception& failure) {
      log::Error(fmt::format("{}: {}", name, failure.what()));
      failed.push_back(name);
    }
    // Also reached after a failure, and while `data` still exists.
    driver.Quit();
  }
  if (tried == 0) throw UsageError(fmt::format("no picture's name contains \"{}\"", only));
  if (!failed.empty()) throw std::runtime_error(fmt::format("these pictures failed: {}", fmt::join(failed, ", ")));
}

}  // namespace pellora::gallery
