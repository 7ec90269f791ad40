#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/gserver.h"

namespace pellora {

/// The price of a cash-out application that is out with the admin host. It leaves the balance when the application
/// goes out, so that nothing can spend it twice, and it is stored, so that a quit or a kill before the answer loses
/// nothing: the next history answer settles it by the host's records.
struct CashoutHold {
  int offer = 0;  ///< An index of GServer::CashOutFiles.
  int cashType = 0;
  std::int64_t amount = 0;  ///< Chips, or cents of a dollar.
  float outAmount = 0;      ///< Dollars.
  std::int64_t sentAt = 0;  ///< Unix seconds.
  /// The applications that the history held when this one went out; none of them is this one.
  std::vector<int> knownIds;
  /// The id that the application carries, by which the host's history names it. Empty in a hold stored before
  /// applications carried one.
  std::string applyId;

  bool InChips() const { return offer == GServer::kChipOffer; }

  /// The stored hold, if there is one. A damaged one is set aside, with a line in the log, and read as none.
  static std::optional<CashoutHold> Stored();
  /// Whether an application is out, in this run or in an earlier one that ended before its answer.
  static bool Pending() { return Stored().has_value(); }

  /// What `Take` did.
  enum class Taken {
    Held,
    Unaffordable,  ///< The balance does not afford the price, or another application is out.
    Unsaved,       ///< The hold could not be made durable, so the application must not go out.
  };

  /// Takes the offer's price from the balance and stores the hold, on disk before this returns: a kill once the
  /// application is out finds the hold. Anything but `Held` leaves nothing taken.
  static Taken Take(int offer, const CashOutFile& file);
  /// The host accepted the application: what was taken stays taken, and the record host hears of it.
  static void Charge();
  /// The host refused the application: what was taken goes back.
  static void GiveBack();
  /// Ends a hold whose answer never came, the way the host's history says: charged when it lists the application,
  /// given back when it does not. Does nothing while an answer may still come in this run, nor by a history asked for
  /// before this run's last application left, which cannot list it: `sent` is `Sent()` as it was when it was asked.
  static Settled SettleBy(const std::vector<CashLog>& logs, int sent);
  /// Whether this run waits for the answer to an application.
  static bool Awaited();
  /// Waiting for an answer means that an application has left, and counts it.
  static void SetAwaited(bool awaited);
  /// How many applications this run has sent.
  static int Sent();
};

}  // namespace pellora
