#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace pellora::monkey {

/// What the local host's tables count of money that crossed to it, read from its file alone.
struct HostTables {
  /// Of the data folder's embedded host, which serves that install alone. Empty when it has no file yet.
  static HostTables Read(const std::filesystem::path& dataFolder);

  /// Cash-out applications, by cash type.
  std::map<int, int> applications;
  /// Offerwall rewards: those that the host counts as handed over, and all it was told of, by worth in cents.
  int64_t paidOfferCents = 0, offeredCents = 0;
  int paidOffers = 0, offers = 0;
  /// The chips of the rewards that the host counts as handed over.
  int64_t paidOfferChips = 0;
  /// Arena days whose prize the host counts as handed over.
  int arenaClaims = 0;
};

/// A cash-out hold that reached the stored settings.
struct SeenHold {
  int64_t sentAt = 0;
  int cashType = 0;
  bool operator==(const SeenHold&) const = default;
};

/// Read from the open stored settings, raw, so that nothing is set aside by the reading.
std::optional<SeenHold> StoredHold();
/// The offerwall rewards that the store has booked, in cents of what they earned, and the arena prizes in cents.
int64_t BookedOfferCents();
int64_t BookedArenaCents();

/// Throws one line unless every application at the host has a hold that reached the store (which the host's history
/// then settles), every reward that the host counts as handed over is booked in the store, and the store books no more
/// than the host was ever told of.
void CheckHostAgainstStore(const HostTables& host, std::span<const SeenHold> holdsStored, int64_t bookedOfferCents,
                           int64_t bookedArenaCents);

}  // namespace pellora::monkey
