/*
 * Turns each scanned text into a sheet: a code without the prefix opens the "invalid" sheet,
 * anything else ends in a "result" sheet. A well-formed admission id is sent for validation, with
 * the camera asked to stop first. Two flags shared by all steps hold off further codes from the
 * moment one is accepted until sheetClosed() clears the processing flag, so the view has to report
 * every closed sheet or scanning stays blocked.
 */
#include "dashboard/features/event/qr_code_scanner_page_controller.h"

#include "dashboard/features/event/current_church.h"

#include "core/features/apis/api.h"
#include "core/features/apis/ticket_detail_individual_api.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/utils/qz_format.h"

#include <QRegularExpression>

namespace velmar::event {

QRCodeScannerPageController::QRCodeScannerPageController(QObject* parent) : PageController(parent) {}

bool QRCodeScannerPageController::isValidUUID(const QString& text) {
    // Built once, on the first call. \A and \z bind the whole text, where $ would let a trailing
    // line break through; the fixed 4 is the version digit and [89ab] the variant.
    static const QRegularExpression uuid(
        QStringLiteral("\\A[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\\z"),
        QRegularExpression::CaseInsensitiveOption);
    return uuid.match(text).hasMatch();
}

// An unreadable date converts to an empty text, so the raw value is shown instead.
QString QRCodeScannerPageController::validatedAtText(const QString& validatedAt) {
    if (validatedAt.trimmed().isEmpty()) return QStringLiteral("-");
    const QString shown = QzFormat::convertDate(validatedAt, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return shown.isEmpty() ? validatedAt : shown;
}

// Both flags change under one signal, and a call that changes nothing emits nothing.
void QRCodeScannerPageController::setFlags(bool processing, bool validating) {
    if (m_processing == processing && m_validating == validating) return;
    m_processing = processing;
    m_validating = validating;
    emit stateChanged();
}

// The fixed keys go in after the details and replace any of the same name. On success the message
// argument is ignored; on failure an empty one gives way to the general text.
void QRCodeScannerPageController::showResult(const QString& code, bool success, const QVariantMap& details,
                                             const QString& message) {
    QVariantMap sheet = details;
    sheet.insert(QStringLiteral("kind"), QStringLiteral("result"));
    sheet.insert(QStringLiteral("success"), success);
    sheet.insert(QStringLiteral("code"), code);
    sheet.insert(QStringLiteral("message"),
                 success ? QStringLiteral("O ingresso foi validado com sucesso. O participante pode entrar no evento.")
                 : message.isEmpty() ? QStringLiteral("Este ingresso não é válido ou já foi utilizado.")
                                     : message);
    emit sheetRequested(sheet);
}

void QRCodeScannerPageController::handleQRCode(const QString& scanned) {
    if (m_processing || m_validating) return;
    if (!scanned.startsWith(kPrefix)) {
        // Set before the sheet is requested, so a scan arriving meanwhile is already dropped.
        setFlags(true, false);
        emit sheetRequested({{QStringLiteral("kind"), QStringLiteral("invalid")}, {QStringLiteral("code"), scanned}});
        return;
    }
    // The prefix has 14 characters and the id 36, so a complete code is 50 long.
    const QString id = scanned.mid(kPrefix.size());
    if (!isValidUUID(id)) {
        setFlags(true, false);
        showResult(scanned, false, {}, QStringLiteral("QR Code inválido"));
        return;
    }
    const QString churchId = currentChurchId();
    if (churchId.isEmpty()) {
        // Without the church the service cannot tell whose admission this is: nothing is sent.
        setFlags(true, false);
        showResult(scanned, false, {},
                   QStringLiteral("Nenhuma igreja está aberta. Abra a igreja do evento para validar ingressos."));
        return;
    }
    setFlags(true, true);
    emit cameraStopRequested();
    // The captures are copies, since the scanned reference may be gone when the coroutine resumes
    // after the request.
    run(
        [this, scanned, id, churchId](presenter::RequestGuard guard) -> QCoro::Task<void> {
            QString failure;
            TicketValidationResponse response;
            try {
                auto validating = Api::ticketDetailIndividual().validate(churchId, id);
                response = co_await guard(std::move(validating));
            } catch (const std::exception& e) {
                failure = presenter::ErrorSink::messageOf(e);
            }
            if (failure.isEmpty()) {
                showResult(scanned, true,
                           {{QStringLiteral("participant"), response.buyerName},
                            {QStringLiteral("event"), response.eventTitle},
                            {QStringLiteral("ticket"), response.ticketTitle},
                            {QStringLiteral("validatedAt"), validatedAtText(response.validatedAt)}},
                           {});
            } else {
                showResult(scanned, false, {}, failure);
            }
            // Ends the overlay but keeps processing set: the sheet is still open.
            setFlags(true, false);
        },
        RunOptions{.presentation = Presentation::Silent, .setsBusy = false});
}

void QRCodeScannerPageController::sheetClosed(const QString& kind) {
    setFlags(false, m_validating);
    if (kind == QStringLiteral("result")) emit cameraStartRequested();
}

}  // namespace velmar::event

#include "moc_qr_code_scanner_page_controller.cpp"
