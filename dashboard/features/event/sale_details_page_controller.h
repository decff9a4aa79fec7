#pragma once

#include "core/features/ticketDetail/domain/entities/ticket_detail.h"
#include "core/features/ticketDetailIndividual/domain/entities/ticket_detail_individual.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QDateTime>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::event {

// A paid order of the last 30 whole days may be refunded by the church.
bool canRequestRefund(const TicketDetail& order, const QDateTime& now);
// "Pedido #" and the order's code, else the first eight characters of its id.
QString orderTitle(const TicketDetail& order);

// One order of an event as the sales list handed it over, with its admissions; the church may
// refund it from here. It fetches nothing.
class SaleDetailsPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The navigation's map: {"ticketDetail": TicketDetail, "ticketDetailIndividuals": [TicketDetailIndividual]}.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY orderChanged REQUIRED)
    // False when the page was opened without an order (a typed or restored address).
    Q_PROPERTY(bool hasOrder READ hasOrder NOTIFY orderChanged)
    // The order itself, for the receipt.
    Q_PROPERTY(QVariant order READ order NOTIFY orderChanged)
    Q_PROPERTY(QString title READ title NOTIFY orderChanged)
    Q_PROPERTY(bool paid READ paid NOTIFY orderChanged)
    // The status's label ("Pago", "Pendente", "Reembolsado", ...).
    Q_PROPERTY(QString statusText READ statusText NOTIFY orderChanged)
    // {purchaseDate, quantity, amount, method, methodIcon}.
    Q_PROPERTY(QVariant summary READ summary NOTIFY orderChanged)
    // Per admission: {name, email, ticketText, valueText, validated}.
    Q_PROPERTY(QVariantList participants READ participants NOTIFY orderChanged)
    // The purchase data rows, only those with a value: {icon, label, value}.
    Q_PROPERTY(QVariantList dataRows READ dataRows NOTIFY orderChanged)
    // The transaction's end-to-end id, else the order's last transaction id; "" hides the line.
    Q_PROPERTY(QString transactionId READ transactionId NOTIFY orderChanged)
    Q_PROPERTY(bool canRefund READ canRefund NOTIFY orderChanged)

public:
    explicit SaleDetailsPageController(QObject* parent = nullptr);

    QVariant record() const { return m_record; }
    void setRecord(const QVariant& record);
    bool hasOrder() const { return m_order.has_value(); }
    QVariant order() const { return m_order ? QVariant::fromValue(*m_order) : QVariant(); }
    QString title() const;
    bool paid() const { return m_order && m_order->paymentStatus == u"paid"; }
    QString statusText() const;
    QVariantMap summary() const;
    QVariantList participants() const;
    QVariantList dataRows() const;
    QString transactionId() const;
    bool canRefund() const { return m_order && canRequestRefund(*m_order, QDateTime::currentDateTime()); }

    // "Enviar Reembolso": sent at once for the current church; refunded() reports the result.
    Q_INVOKABLE void requestRefund();
    // "OK" of the refund's dialog: back to the sales list, which loads its figures again.
    Q_INVOKABLE void finishRefund();

signals:
    void orderChanged();
    // The refund went through: {message, amount, date, tickets} as the dialog shows them.
    void refunded(const QVariantMap& result);

private:
    QVariant m_record;
    std::optional<TicketDetail> m_order;
    QList<TicketDetailIndividual> m_admissions;
};

}  // namespace velmar::event
