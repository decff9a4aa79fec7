#pragma once

#include "core/features/donationDetail/domain/entities/donation_detail.h"
#include "core/features/ticketDetail/domain/entities/ticket_detail.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QDateTime>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace velmar::member {

// The payment receipt of a ticket order or a donation: its rows, the status card, the sections,
// the payer and the identifiers of its footer. A row is {label, value}; a row without a value
// (absent, blank, "null") is left out. The receipt calls no endpoint.
class MemberReceiptController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The TicketDetail or DonationDetail shown.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    Q_PROPERTY(QString dateText READ dateText NOTIFY recordChanged)
    // The visual status: "expired" for a pending PIX or boleto past its deadline.
    Q_PROPERTY(QString visualStatus READ visualStatus NOTIFY recordChanged)
    // {shown, icon ("moneyOff"/"cancel"), title, text}: canceled, refunded and chargedback only.
    Q_PROPERTY(QVariantMap statusCard READ statusCard NOTIFY recordChanged)
    // The card stands after the first row ("Valor") on a donation's receipt, before it on an order's.
    Q_PROPERTY(bool cardAfterFirstRow READ cardAfterFirstRow NOTIFY recordChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY recordChanged)
    // [{title, icon, rows}]: the event or the church, then the payment details.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY recordChanged)
    Q_PROPERTY(bool hasPayer READ hasPayer NOTIFY recordChanged)
    Q_PROPERTY(QVariantList payerItems READ payerItems NOTIFY recordChanged)
    // Upper case; "-" when the payment carries no such identifier.
    Q_PROPERTY(QString transactionId READ transactionId NOTIFY recordChanged)
    Q_PROPERTY(QString identifier READ identifier NOTIFY recordChanged)
public:
    explicit MemberReceiptController(QObject* parent = nullptr) : PageController(parent) {}

    QVariant record() const;
    void setRecord(const QVariant& record);
    QString dateText() const;
    QString visualStatus() const;
    QVariantMap statusCard() const;
    bool cardAfterFirstRow() const { return m_donation.has_value(); }
    QVariantList rows() const;
    QVariantList sections() const;
    bool hasPayer() const;
    QVariantList payerItems() const;
    QString transactionId() const;
    QString identifier() const;

    // "Me ajuda": the help centre.
    Q_INVOKABLE void openHelp();

    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

signals:
    void recordChanged();

private:
    const std::optional<TransactionPaymentEntity>& transaction() const;

    std::optional<TicketDetail> m_ticket;
    std::optional<DonationDetail> m_donation;
    std::function<QDateTime()> m_now;
};

}  // namespace velmar::member
