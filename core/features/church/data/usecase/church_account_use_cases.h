/*
 * Names the payment-account use cases by pairing the shared request templates with payment
 * entities: RemoteRecord where one record comes back, RemoteList where several do. Creating a
 * withdrawal has its own converter, because its reply may carry the record one level deeper.
 */
#pragma once

#include "core/features/payment/domain/entities/balance_entity.h"
#include "core/features/payment/domain/entities/operation_day_entity.h"
#include "core/features/payment/domain/entities/operation_payment_entity.h"
#include "core/features/payment/domain/entities/payable_payment_entity.h"
#include "core/features/payment/domain/entities/withdrawals_entity.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// The church's payment account: balance, receivables, day summaries, operations, withdrawals.
using RemoteGetBalance = RemoteRecord<BalanceEntity>;
using RemoteListPayables = RemoteList<PayablePaymentEntity>;
using RemoteGetOperationDay = RemoteRecord<OperationDayEntity>;
using RemoteGetOperationDayRange = RemoteList<OperationDayEntity>;
using RemoteListOperations = RemoteList<OperationPaymentEntity>;
using RemoteListWithdrawals = RemoteList<WithdrawalsEntity>;

// The withdrawal a request created: under "message.withdrawals", or the message itself.
struct CreatedWithdrawalOf {
    using Result = WithdrawalsEntity;
    static WithdrawalsEntity convert(const Json& reply) {
        const Json& m = envelope::message(reply);
        // contains is true even when the key holds null, so {"withdrawals": null} hands null to
        // fromMap rather than falling back to the whole message.
        if (m.is_object() && m.contains("withdrawals")) return WithdrawalsEntity::fromMap(m["withdrawals"]);
        return WithdrawalsEntity::fromMap(m);
    }
};
using RemoteGenerateWithdrawals = RemoteUseCase<CreatedWithdrawalOf>;

}  // namespace velmar
