#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace pellora::monkey {

/// What the local host's tables count of money that crossed to it, read from its file alone.
struct HostTables {
  /// Of the data folder's embedded host, which serves that install alone. Empty when it has no file yet.
  static HostTables Read(const std::filesystem::path& dataFolder);

  /// Cash-out applications, by cash type.
  std::map<int, int> applications;
  /// An offerwall reward that the host counts as handed over.
  struct PaidOffer {
    std::string id;
    int64_t cents = 0, chips = 0;
  };
  std::vector<PaidOffer> paidOffers;
  /// All the offerwall rewards that it was told of, by worth in cents.
  int64_t offeredCents = 0;
  int offers = 0;

  /// The chips of the rewards that the host counts as handed over, but those whose ids are in `claimed`.
  int64_t PaidOfferChips(const std::set<std::string>& claimed = {}) const;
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

/// What the open stored settings hold of the money that the host hands over once.
struct StoreLedger {
  static StoreLedger Read();

  /// The offerwall rewards that the store has booked, in cents of what they earned, and the arena prizes in cents.
  int64_t bookedOfferCents = 0, bookedArenaCents = 0;
  /// The offerwall rewards that the game has asked the host for and not yet credited: the host hands them over to this
  /// device again, and the game credits them then.
  std::set<std::string> claimedOffers;
  /// An arena prize claimed and not yet credited, which the game claims again at its next login.
  bool arenaClaimed = false;
};

/// Throws one line unless every application at the host has a hold that reached the store (which the host's history
/// then settles), every reward that the host counts as handed over is booked in the store or still claimed there (to
/// be handed over again), and the store books no more than the host was ever told of.
void CheckHostAgainstStore(const HostTables& host, std::span<const SeenHold> holdsStored, const StoreLedger& store);
/// Whether the store still claims a reward or prize that the host counts as handed over: one that the game must credit
/// when the host hands it over again, or the check above passes for a game that claims it for ever.
bool StillClaimed(const HostTables& host, const StoreLedger& store);

}  // namespace pellora::monkey
