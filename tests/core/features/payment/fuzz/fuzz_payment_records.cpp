// Arbitrary JSON through the church account's readers: charges with their transaction tree,
// receivables, operations with their movement, day summaries, the balance, withdrawals and
// the wallet's saved cards.
#include "core/features/payment/domain/entities/balance_entity.h"
#include "core/features/payment/domain/entities/charge_entity.h"
#include "core/features/payment/domain/entities/credit_card_entity.h"
#include "core/features/payment/domain/entities/operation_day_entity.h"
#include "core/features/payment/domain/entities/operation_payment_entity.h"
#include "core/features/payment/domain/entities/payable_payment_entity.h"
#include "core/features/payment/domain/entities/withdrawals_entity.h"
#include "support/fuzz_read_back.h"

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
    return 0;
}
