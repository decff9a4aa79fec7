// Arbitrary JSON through the church account's readers: charges with their transaction tree,
// receivables, operations with their movement, day summaries, the balance, withdrawals and
// the wallet's saved cards; and the church record, whose fees turn service numbers into cents.
#include "core/features/church/domain/entities/church.h"
#include "core/features/payment/domain/entities/balance_entity.h"
#include "core/features/payment/domain/entities/charge_entity.h"
#include "core/features/payment/domain/entities/credit_card_entity.h"
#include "core/features/payment/domain/entities/operation_day_entity.h"
#include "core/features/payment/domain/entities/operation_payment_entity.h"
#include "core/features/payment/domain/entities/payable_payment_entity.h"
#include "core/features/payment/domain/entities/withdrawals_entity.h"
#include "core/features/payment/domain/rules/withdrawal_rules.h"
#include "tests/support/fuzz_read_back.h"

#include <cstddef>
#include <cstdint>

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Json reply = Json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (reply.is_discarded()) return 0;
    test::readBack<ChargeEntity>(reply);
    test::readBack<PayablePaymentEntity>(reply);
    test::readBack<OperationPaymentEntity>(reply);
    test::readBack<OperationDayEntity>(reply);
    test::readBack<BalanceEntity>(reply);
    test::readBack<WithdrawalsEntity>(reply);
    test::readBack<CreditCardEntity>(reply);
    test::readBack<Church>(reply);
    try {
        const Church church = Church::fromMap(reply);
        if (church.withdrawalFee) (void)wallet::netWithdrawal(10000, church.withdrawalFee);
    } catch (const std::exception&) {
    }
    return 0;
}
