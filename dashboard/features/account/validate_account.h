#pragma once

#include "core/features/church/domain/entities/church_payment_records.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::dashboard {

// "Validar conta": a fresh validation link from the service, shown as a QR code and a button
// for 20 minutes; then the start view again.
class ValidateAccountPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // Seconds left on the link shown (1200 when a link arrives).
    Q_PROPERTY(int remaining READ remaining NOTIFY changed)
    // "20:00", "9:05", "0:00".
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // The explanation and "Validar conta" instead of a link.
    Q_PROPERTY(bool startView READ startView NOTIFY changed)
    // The QR code as base64 SVG text ("" without one).
    Q_PROPERTY(QString qrCode READ qrCode NOTIFY changed)
    // "Acessar link" only for a web address.
    Q_PROPERTY(bool hasLink READ hasLink NOTIFY changed)
public:
    static constexpr int kLinkSeconds = 20 * 60;

    explicit ValidateAccountPageController(QObject* parent = nullptr);

    int remaining() const { return m_remaining; }
    QString remainingText() const;
    bool loading() const { return m_loading; }
    bool startView() const { return m_startView; }
    QString qrCode() const;
    bool hasLink() const;
    // The countdown's timer; tests step it by hand.
    QTimer* countdown() { return &m_countdown; }

    Q_INVOKABLE void validateAccount();
    Q_INVOKABLE void openLink();
    // One second of the countdown.
    void tick();

signals:
    void changed();

private:
    void startTimer();

    QTimer m_countdown;
    std::optional<KycDetails> m_link;
    int m_remaining = kLinkSeconds;
    bool m_loading = false;
    bool m_startView = true;
};

}  // namespace velmar::dashboard
