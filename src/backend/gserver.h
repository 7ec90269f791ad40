#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "backend/http_helper.h"
#include "foundation/json_read.h"

namespace pellora {

/// One cash-out offer.
struct CashOutFile {
  // The values of `CashType`.
  static constexpr int kGiftCard = 1, kPayPal20 = 2, kPayPal100 = 3;

  int Id = 0;
  float InAmount = 0;   ///< What the player pays: chips for offer 1, dollars for offer 2.
  float OutAmount = 0;  ///< Dollars.
  int CashType = 0;
};

/// One application of the cash-out history.
struct CashLog {
  int id = 0;
  int userId = 0;
  std::string afId;
  int cashType = 0;
  std::string paymentPhone;
  std::string paymentEmail;
  float inAmount = 0;
  float outAmount = 0;
  std::string createdAt;
  std::string updatedAt;
  int status = 0;  ///< Counted from 1.
  /// The id that the application carried ("apply_id"); empty where the host keeps none.
  std::string applyId;

  /// False, with the record unchanged, when a member is missing or a number does not parse.
  bool Load(const Json& object);
};

/// A player's balances, as the record host hands them back.
struct BalanceFile {
  float money = 0;
  int chips = 0;
  int version = 0;

  /// False, with the record unchanged, unless both balances are numbers of at least 0.
  bool Load(const Json& object);
  bool LoadJson(std::string_view text);
  std::string ToJson() const;
};

/// What a history answer did to an application whose answer never came (see CashoutHold).
enum class Settled { Nothing, Charged, GivenBack };

/// The client of the admin host, with the two cash-out offers and the history of the player's applications.
class GServer {
 public:
  static GServer& GetInstance();

  // The indexes of the offer that is paid in chips and of the one that is paid in dollars.
  static constexpr int kChipOffer = 0, kDollarOffer = 1;

  /// Every offer that some country and group are made, whatever this player's are.
  static std::span<const CashOutFile> EveryOffer();

  /// Empty before `InitCashoutFiles`.
  const std::vector<CashOutFile>& CashOutFiles() const { return mCashOutFiles; }
  const std::vector<CashLog>& CashLogs() const { return mCashLogs; }

  /// Builds the offers for the player's country and config group.
  void InitCashoutFiles();
  /// `then`, when given, hears what the answer settled; `failed` runs when no answer comes.
  void RequestCashoutLogs(std::function<void(Settled)> then = {}, Action failed = {});
  /// Takes the answer to that request; any but a successful one leaves the history as it was. A successful one also
  /// settles an application whose answer never came, when it was asked for after that application left: `sent` is
  /// the run's count of applications when it was asked for (CashoutHold::Sent), the present one when left out.
  Settled LoadCashLogs(const std::string& answer);
  Settled LoadCashLogs(const std::string& answer, int sent);
  /// Reports the config group, once per install.
  static void SubmitGroup(const std::string& group);

  /// Posts a plain form to a path of the admin host. Both handlers run on the main thread.
  static void Post(std::string_view path, Form form, AnswerHandler handler = {}, Action errorHandler = {});

 private:
  std::vector<CashOutFile> mCashOutFiles;
  std::vector<CashLog> mCashLogs;
};

}  // namespace pellora
