#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/features/church/domain/entities/register_church_params.h"
#include "core/features/church/domain/entities/register_payment_params_entity.h"
#include "core/features/payment/domain/entities/balance_entity.h"
#include "core/features/payment/domain/entities/operation_day_entity.h"
#include "core/features/payment/domain/entities/operation_payment_entity.h"
#include "core/features/payment/domain/entities/payable_payment_entity.h"
#include "core/features/payment/domain/entities/withdrawals_entity.h"

#include <QCoro/QCoroTask>

namespace velmar {

// The church record and its registration, and the church's payment account: balance,
// receivables, day summaries, operations, withdrawals, account validation.
class ChurchApi {
public:
    static constexpr qint64 kDashboardPageSize = 24;
    static constexpr qint64 kPayablesPageSize = 200;
    static constexpr qint64 kWithdrawalsPageSize = 30;

    // The changes of an update; the fields left out keep the current church's values (null
    // when the church being updated is not the current one).
    struct UpdateValues {
        std::optional<QString> name, description, logo, cover, username, phone, institutionalVideo, color, category;
        std::optional<QStringList> tags, characteristics, membershipFormSettings;
        std::optional<double> creditCardFee;
        std::optional<bool> visibility, isVisitorAutomatic, isMemberAutomatic, isAttendeeAutomatic;
    };

    // Filters of the operations list; the ones left out are still sent, as null.
    struct OperationsFilter {
        std::optional<QString> status, createdSince, createdUntil;
    };

    QCoro::Task<BalanceEntity> balance(QString id);
    QCoro::Task<QList<OperationPaymentEntity>> operations(QString id, OperationsFilter filter = {});
    QCoro::Task<OperationDayEntity> operationInDay(QString id, QString startDate, QString endDate);
    QCoro::Task<QList<OperationDayEntity>> operationInDayRange(QString id, QString startDate, QString endDate);
    // 200 receivables a page; `skip` is what the caller pages with.
    QCoro::Task<QList<PayablePaymentEntity>> payables(QString id, qint64 skip, std::optional<QString> status = {},
                                                      std::optional<QString> paymentDateSince = {});
    // 30 withdrawals a page, by page number.
    QCoro::Task<QList<WithdrawalsEntity>> listWithdrawals(QString id, qint64 page);
    QCoro::Task<WithdrawalsEntity> createWithdrawals(qint64 amount, QString id);
    QCoro::Task<KycDetails> generateValidateAccount(QString id);
    // One page of the dashboard list, 24 churches from `skip`.
    QCoro::Task<QList<Church>> dashboard(qint64 skip = 0);
    QCoro::Task<QList<Church>> list();
    QCoro::Task<Church> findByUsernameOrId(QString church);
    QCoro::Task<Church> insert(RegisterChurchParams params);
    QCoro::Task<Church> registerToPayments(RegisterPaymentChurch params);
    QCoro::Task<Church> update(QString id, UpdateValues values = {});
    // The update's body in the service's key order, from `current` (when it is church `id`)
    // with the changes over it.
    static Json updateBody(const QString& id, const UpdateValues& changes, const std::optional<Church>& current);
    QCoro::Task<bool> exists(QString documentNumber);
    QCoro::Task<bool> remove(QString id);  // the table's `delete`
};

}  // namespace velmar
