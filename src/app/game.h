#pragma once

#include <memory>
#include <optional>

#include "app/settings.h"
#include "engine/engine.h"
#include "engine/storage/data_folder.h"
#include "localhost/local_host.h"
#include "platform/desktop/desktop.h"

namespace pellora {

/// One run of the whole game: its data folder, its hosts, the engine and the content. One exists at a time.
class Game {
 public:
  /// Gets everything ready; no code of the game runs before Start. `run` gets its data folder from `settings`, and the
  /// clock must outlive the game. With no `opener`, web pages and mails are only logged. Throws one clear line when it
  /// cannot.
  Game(const Settings& settings, RunSettings run, const CalendarClock& clock, platform::desktop::Opener opener = {});
  /// Goes to the background, which saves, and gives the last upload a moment to finish.
  ~Game();

  /// Runs the first frame of the first scene and reports the launch's gain of focus.
  void Start();

  Engine& engine() { return *mEngine; }
  /// None when the game talks to other hosts.
  localhost::LocalHost* Host() { return mHost.get(); }

 private:
  /// Starts the local host unless another is named, and fills in the addresses and the key that were not set.
  platform::Config Connect(const Settings& settings, const CalendarClock& clock);

  // In this order, so that the engine's last requests still find the host, and both still hold the folder.
  DataFolder mFolder;
  std::unique_ptr<localhost::LocalHost> mHost;
  std::optional<Engine> mEngine;
};

}  // namespace pellora
