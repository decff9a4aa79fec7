#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmar::event {

// Check-in at the door: a scanned admission code is checked and sent for validation; the outcome
// opens one of two sheets, and scanning goes on once the sheet is closed.
class QRCodeScannerPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // A code is being handled or its sheet is open: further codes are dropped.
    Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY stateChanged)
    // The validation request runs: the overlay "Validando ingresso..." shows.
    Q_PROPERTY(bool isValidating READ isValidating NOTIFY stateChanged)

public:
    static inline const QString kPrefix = QStringLiteral("ticket_velmar_");

    explicit QRCodeScannerPageController(QObject* parent = nullptr);

    bool isProcessing() const { return m_processing; }
    bool isValidating() const { return m_validating; }

    // The whole text is a version-4 UUID in hyphenated form (either case), nothing around it.
    Q_INVOKABLE static bool isValidUUID(const QString& text);
    // One scanned text; not awaited by the scanner.
    Q_INVOKABLE void handleQRCode(const QString& scanned);
    // The sheet of `kind` ("invalid" or "result") was closed: scanning goes on, the camera
    // started again after a validation attempt.
    Q_INVOKABLE void sheetClosed(const QString& kind);

    // "Validado em:" of the success sheet: the instant in local time, to the second; the text
    // as sent when it is no date, "-" when empty.
    static QString validatedAtText(const QString& validatedAt);

signals:
    void stateChanged();
    // {kind: "invalid", code} or {kind: "result", success, code, message, participant, event,
    // ticket, validatedAt}
    void sheetRequested(const QVariantMap& sheet);
    void cameraStopRequested();
    void cameraStartRequested();

private:
    void setFlags(bool processing, bool validating);
    void showResult(const QString& code, bool success, const QVariantMap& details, const QString& message);

    bool m_processing = false;
    bool m_validating = false;
};

}  // namespace velmar::event
