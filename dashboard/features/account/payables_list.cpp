/*
 * Loads a church's receivables page by page into a list whose rows carry day headers.
 * makePayablesList ties the fetch to one query, and payableRow adds the display keys to each
 * entity and compares its day with the row before. Pages have to arrive in order, since a page's
 * first header depends on the last row already shown. payableAt goes the other way, rebuilding the
 * entity from the fields its row still holds.
 */
#include "dashboard/features/account/payables_list.h"

#include "dashboard/features/account/account_support.h"
#include "core/features/apis/api.h"
#include "core/features/apis/church_api.h"
#include "core/features/payment/domain/rules/account_rules.h"

#include <memory>

namespace velmar::dashboard::account {

using presenter::PageRequest;
using presenter::PageResult;

QVariantMap payableRow(const PayablePaymentEntity& p, const PayablesQuery& query, const QString& previousDate,
                       bool first) {
    QVariantMap row = json::toVariant(p.toMap()).toMap();
    const std::optional<QString> date =
        query.dateBy == PayablesQuery::DateBy::payment ? p.paymentDate : std::optional<QString>(p.createdAt);
    const QString day = dateText(date, QStringLiteral("dd/MM/yyyy"));
    row.insert(QStringLiteral("title"), velmar::account::payableTypeLabel(p.paymentType));
    row.insert(QStringLiteral("net"), hideableMoney(velmar::account::netAmount(p.amount, p.fee)));
    row.insert(QStringLiteral("methodLabel"), velmar::account::payableLabel(p.paymentMethod));
    row.insert(QStringLiteral("statusLabel"), velmar::account::payableLabel(p.status));
    row.insert(QStringLiteral("icon"),
               velmar::account::payableIcon(p.paymentType.value_or(QString()), p.status.value_or(QString())));
    row.insert(QStringLiteral("dateText"), day);
    // Days are compared as formatted text, so 09:00 and 17:00 of one date share a header. The
    // first row gets one even if its day equals previousDate.
    row.insert(QStringLiteral("showsHeader"), first || day != previousDate);
    return row;
}

presenter::PagedListController* makePayablesList(QObject* owner, PayablesQuery query) {
    // The fetch reads the list's last row; the list exists only after the fetch is made.
    auto self = std::make_shared<QPointer<presenter::PagedListController>>();
    auto fetch = [self, query](PageRequest request) -> QCoro::Task<PageResult> {
        // A QPointer turns null when the list is destroyed, so after the wait below the check on
        // guard keeps the model from being touched.
        const QPointer<presenter::PagedListController> guard = *self;
        const qint64 page = velmar::account::payablesPage(request.offset);
        auto call = Api::church().payables(churchIdText(), page, query.status, query.paymentDateSince);
        const QList<PayablePaymentEntity> items = co_await std::move(call);
        // The header of the first new row compares with the last row already shown.
        QString previous;
        if (guard && request.offset > 0)
            previous = guard->model()->get(guard->model()->count() - 1).value(QStringLiteral("dateText")).toString();
        PageResult result;
        bool first = request.offset == 0;
        for (const PayablePaymentEntity& p : items) {
            const QVariantMap row = payableRow(p, query, previous, first);
            previous = row.value(QStringLiteral("dateText")).toString();
            first = false;
            result.items << row;
        }
        co_return result;
    };
    // fetch shares self by pointer, so filling it after construction also reaches the copy the
    // list was given.
    auto* list = new presenter::PagedListController(int(ChurchApi::kPayablesPageSize), fetch, owner);
    *self = list;
    list->setErrorPresentation(presenter::ErrorSink::Presentation::Dialog, closingDialog(owner));
    return list;
}

std::optional<PayablePaymentEntity> payableAt(const presenter::PagedListController* list, int row) {
    const QVariantMap map = list->model()->get(row);
    if (map.isEmpty()) return std::nullopt;
    try {
        // The map also holds payableRow's display keys. If reading it back throws, the row counts
        // as absent and the caller gets nullopt.
        return PayablePaymentEntity::fromMap(json::fromVariant(map));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace velmar::dashboard::account
