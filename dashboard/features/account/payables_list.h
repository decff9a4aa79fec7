#pragma once

#include "core/features/payment/domain/entities/payable_payment_entity.h"
#include "core/shared/presenter/state/paged_list_controller.h"

#include <QVariantMap>

#include <optional>

namespace velmar::dashboard::account {

// What a receivables list asks for and which date heads its rows.
struct PayablesQuery {
    std::optional<QString> status;
    std::optional<QString> paymentDateSince;
    enum class DateBy { creation, payment } dateBy = DateBy::creation;
};

// A receivable as its row shows it: the record's map plus "title", "net" (marked money),
// "methodLabel", "statusLabel", "icon", "dateText" and "showsHeader" (its date differs from
// the row before's, `previousDate`; the first row always has one).
QVariantMap payableRow(const PayablePaymentEntity& payable, const PayablesQuery& query, const QString& previousDate,
                       bool first);

// The receivables, 200 a page, "skip" the page number; a short page ends the list. A failure
// shows the account's dialog and closes the page.
presenter::PagedListController* makePayablesList(QObject* owner, PayablesQuery query);

// The receivable of a row, read back from its map; none for a row that is gone.
std::optional<PayablePaymentEntity> payableAt(const presenter::PagedListController* list, int row);

}  // namespace velmar::dashboard::account
