/*
 * Keeps the waiting screen in step with a payment until its status is no longer "pending". A
 * record setter supplies the transaction to show; initState then works out the time left, asks
 * once and starts a one-second countdown and a three-second poll. Each request takes a serial
 * through fetchOnce to checkPayment, which either replaces the shown transaction or stops the
 * timers and leaves for the list. The texts are read from m_transaction and m_remainingMs, so a
 * record must be set before initState.
 */
#include "core/_app/user/payments/payment_pending_page_controller.h"

#include "core/_app/user/payments/member_payment_labels.h"

#include "core/_app/user/member/member_list_page.h"
#include "core/features/apis/api.h"
#include "core/features/apis/donation_details_api.h"
#include "core/features/apis/ticket_detail_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/configs/globals.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velmar::member {

PaymentPendingPageController::PaymentPendingPageController(QObject* parent) : PageController(parent) {
    // Both intervals are in milliseconds; the timers stand still until initState starts them.
    m_countdown.setInterval(1000);
    m_poll.setInterval(3000);
    connect(&m_countdown, &QTimer::timeout, this, &PaymentPendingPageController::tick);
    connect(&m_poll, &QTimer::timeout, this, &PaymentPendingPageController::checkPaymentStatus);
}

PaymentPendingPageController::~PaymentPendingPageController() { stopTimers(); }

QVariant PaymentPendingPageController::donationDetail() const {
    return m_donation ? QVariant::fromValue(*m_donation) : QVariant();
}

void PaymentPendingPageController::setDonationDetail(const QVariant& record) {
    m_donation = memberRecordOf<DonationDetail>(record);
    // Replaced only when a donation was read, so an empty value for this property does not wipe
    // the transaction the ticket property supplied. The time left is not worked out here but in
    // initState.
    if (m_donation) m_transaction = m_donation->lastTransaction;
    emit recordChanged();
    emit changed();
}

QVariant PaymentPendingPageController::ticketDetail() const {
    return m_ticket ? QVariant::fromValue(*m_ticket) : QVariant();
}

void PaymentPendingPageController::setTicketDetail(const QVariant& record) {
    m_ticket = memberRecordOf<TicketDetail>(record);
    if (m_ticket) m_transaction = m_ticket->lastTransaction;
    emit recordChanged();
    emit changed();
}

// Part seconds are cut, not rounded: 65,999 ms left reads "00:01:05".
QString PaymentPendingPageController::remainingText() const { return formatDuration(remaining()); }

QString PaymentPendingPageController::qrCode() const {
    return m_transaction ? m_transaction->qrCode.value_or(QString()) : QString();
}

QString PaymentPendingPageController::qrCodeUrl() const {
    return m_transaction ? m_transaction->qrCodeUrl.value_or(QString()) : QString();
}

QString PaymentPendingPageController::amountText() const {
    return memberMoney(m_transaction ? m_transaction->amount.value_or(0) : 0);
}

QString PaymentPendingPageController::methodText() const {
    return pendingPaymentLabel(m_transaction ? m_transaction->transactionType.value_or(QString()) : QString());
}

QString PaymentPendingPageController::dueText() const {
    return memberDate(m_transaction ? m_transaction->expiresAt : std::nullopt);
}

// The tickets list is also the answer when neither record is held.
QString PaymentPendingPageController::listPath() const {
    return MemberListPage::profilePath(m_donation ? QStringLiteral("donations") : QStringLiteral("tickets"));
}

void PaymentPendingPageController::initState() {
    // m_remainingMs starts at 0, which reads as expired, so it must be worked out before the page
    // is told to redraw and before the first poll tick.
    calculateTimeRemaining();
    emit changed();
    // The page's own copy of the payment, whatever the navigation carried.
    const quint64 serial = ++m_nextSerial;
    run([this, serial](presenter::RequestGuard guard) { return fetchOnce(guard, serial); },
        {.presentation = Presentation::Silent, .setsBusy = false});
    // The first poll tick comes a full interval later, which is why a fetch is sent above.
    m_countdown.start();
    m_poll.start();
}

void PaymentPendingPageController::calculateTimeRemaining() {
    const QDateTime now = m_now ? m_now() : QDateTime::currentDateTime();
    const QDateTime until = m_transaction && m_transaction->expiresAt ? QzFormat::parseDate(*m_transaction->expiresAt)
                                                                      : QDateTime();
    // A deadline five seconds ago gives -5000 and is raised to 0. An absent or unreadable deadline
    // also gives 0, so the page counts as expired.
    m_remainingMs = until.isValid() ? std::max<qint64>(0, now.msecsTo(until)) : 0;
}

void PaymentPendingPageController::tick() {
    calculateTimeRemaining();
    emit changed();
    if (expired()) m_countdown.stop();
}

void PaymentPendingPageController::checkPaymentStatus() {
    // Ends the polling only; an answer already on its way is still handled by checkPayment.
    if (expired()) {
        m_poll.stop();
        return;
    }
    // Taken when the request is sent, not when it is answered, so the numbers keep the order of
    // asking. The first is 1, above the initial m_applied of 0.
    const quint64 serial = ++m_nextSerial;
    run([this, serial](presenter::RequestGuard guard) { return fetchOnce(guard, serial); },
        {.presentation = Presentation::Silent, .setsBusy = false});
}

// The donation is asked for first, the ticket only when there is no donation with an id; without
// either id no request is made.
QCoro::Task<void> PaymentPendingPageController::fetchOnce(presenter::RequestGuard guard, quint64 serial) {
    if (m_donation && m_donation->id) {
        auto call = Api::donationDetails().find(*m_donation->id);
        const DonationDetail fresh = co_await guard(std::move(call));
        checkPayment(fresh.paymentStatus, fresh.lastTransaction, serial);
    } else if (m_ticket && m_ticket->id) {
        auto call = Api::ticketDetails().find(*m_ticket->id);
        const TicketDetail fresh = co_await guard(std::move(call));
        checkPayment(fresh.paymentStatus, fresh.lastTransaction, serial);
    }
}

void PaymentPendingPageController::checkPayment(const QString& status,
                                                const std::optional<TransactionPaymentEntity>& transaction,
                                                quint64 serial) {
    // Other polls may still be out when one settles the payment; their answers must not navigate a
    // second time or bring the pending view back.
    if (m_settled) return;
    if (status == QLatin1String("pending")) {
        // Polls overlap; an answer older than the one shown would move the countdown back.
        if (!transaction || serial < m_applied) return;
        // If poll 5 is applied while 4 is still out, m_applied is 5 and the late 4 is dropped. A
        // pending answer without a transaction does not get here either, so it neither clears the
        // code on show nor confirms the page.
        m_applied = serial;
        m_transaction = transaction;
        m_confirmed = true;
        calculateTimeRemaining();
        emit changed();
        return;
    }
    // The serial is not compared on this path: a status other than "pending" settles the payment
    // even when an older poll brings it.
    m_settled = true;
    stopTimers();
    // Worked out now and captured by value, so the navigation does not read this page while it is
    // being replaced.
    const QString location = listPath();
    run([location]() -> QCoro::Task<void> { co_await navigatorKey()->replaceTop(location); },
        {.presentation = Presentation::Silent, .setsBusy = false});
}

void PaymentPendingPageController::stopTimers() {
    m_countdown.stop();
    m_poll.stop();
}

void PaymentPendingPageController::showQr() {
    m_qrShown = true;
    emit changed();
}

void PaymentPendingPageController::copyCode() {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(qrCode());
    presenter::UiFeedback::instance()->showToast(QStringLiteral("Código copiado"));
}

}  // namespace velmar::member

#include "moc_payment_pending_page_controller.cpp"
