#pragma once

#include "core/features/donationDetail/domain/entities/donation_detail.h"
#include "core/features/ticketDetail/domain/entities/ticket_detail.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QDateTime>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace velmar::member {

// The waiting screen of a payment still to be made (a donation or a ticket order). The code and
// the QR of the record it opens with show at once; its own fetch at the start and every 3
// seconds after asks again: a "pending" answer replaces the payment (a newer deadline moves the
// countdown) unless a later poll has already been applied, and any other status replaces the
// page with the member's list.
class PaymentPendingPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The DonationDetail or TicketDetail being paid; set one of the two.
    Q_PROPERTY(QVariant donationDetail READ donationDetail WRITE setDonationDetail NOTIFY recordChanged)
    Q_PROPERTY(QVariant ticketDetail READ ticketDetail WRITE setTicketDetail NOTIFY recordChanged)
    // Whole seconds left to pay (never negative).
    Q_PROPERTY(qint64 remaining READ remaining NOTIFY changed)
    // No time is left at all: the deadline has passed or none reads (under a second left is
    // still time, shown as 00:00:00).
    Q_PROPERTY(bool expired READ expired NOTIFY changed)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY changed)
    // The page's own fetch has answered at least once.
    Q_PROPERTY(bool confirmed READ confirmed NOTIFY changed)
    Q_PROPERTY(QString qrCode READ qrCode NOTIFY changed)
    Q_PROPERTY(QString qrCodeUrl READ qrCodeUrl NOTIFY changed)
    Q_PROPERTY(QString amountText READ amountText NOTIFY changed)
    Q_PROPERTY(QString methodText READ methodText NOTIFY changed)
    Q_PROPERTY(QString dueText READ dueText NOTIFY changed)
    // "Visualizar QR Code" was tapped; stays for the page's life.
    Q_PROPERTY(bool qrShown READ qrShown NOTIFY changed)
public:
    explicit PaymentPendingPageController(QObject* parent = nullptr);
    ~PaymentPendingPageController() override;

    QVariant donationDetail() const;
    void setDonationDetail(const QVariant& record);
    QVariant ticketDetail() const;
    void setTicketDetail(const QVariant& record);

    qint64 remaining() const { return m_remainingMs / 1000; }
    bool expired() const { return m_remainingMs == 0; }
    QString remainingText() const;
    bool confirmed() const { return m_confirmed; }
    QString qrCode() const;
    QString qrCodeUrl() const;
    QString amountText() const;
    QString methodText() const;
    QString dueText() const;
    bool qrShown() const { return m_qrShown; }

    // Opening: the countdown from the given record, one fetch at once, then both timers.
    Q_INVOKABLE void initState();
    // One poll (the 3-second timer's tick): nothing once the time has run out.
    Q_INVOKABLE void checkPaymentStatus();
    // The countdown's tick.
    Q_INVOKABLE void tick();
    Q_INVOKABLE void showQr();
    // Puts the code on the clipboard and says so.
    Q_INVOKABLE void copyCode();

    // Whether the timers run (tests drive the ticks themselves).
    bool timersActive() const { return m_countdown.isActive() || m_poll.isActive(); }
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }
    // Where a settled payment goes: the member's donations or tickets list.
    QString listPath() const;

signals:
    void recordChanged();
    void changed();

private:
    void calculateTimeRemaining();
    // A fetched record's status and transaction; serial orders the polls.
    void checkPayment(const QString& status, const std::optional<TransactionPaymentEntity>& transaction, quint64 serial);
    void stopTimers();
    QCoro::Task<void> fetchOnce(presenter::RequestGuard guard, quint64 serial);

    std::optional<DonationDetail> m_donation;
    std::optional<TicketDetail> m_ticket;
    std::optional<TransactionPaymentEntity> m_transaction;
    qint64 m_remainingMs = 0;
    bool m_confirmed = false;
    bool m_qrShown = false;
    bool m_settled = false;
    quint64 m_nextSerial = 0;
    quint64 m_applied = 0;
    QTimer m_countdown;
    QTimer m_poll;
    std::function<QDateTime()> m_now;
};

}  // namespace velmar::member
