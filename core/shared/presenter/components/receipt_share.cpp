/*
 * Shares a picture of a receipt item in one call: it waits a short time, captures the item through
 * its own ItemCapture, and passes the resulting file to the share sheet. The steps are chained by
 * signals, with captured starting the share and failures from either step ending in fail. busy
 * spans the whole chain by joining m_waiting with the capture's own flag.
 */
#include "core/shared/presenter/components/receipt_share.h"

#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/components/item_capture.h"

#include <QTimer>

namespace velmar::presenter {

ReceiptShare::ReceiptShare(QObject* parent) : QObject(parent), m_capture(new ItemCapture(this)) {
    connect(m_capture, &ItemCapture::busyChanged, this, &ReceiptShare::busyChanged);
    // Works because ItemCapture clears its busy flag before emitting captured.
    connect(m_capture, &ItemCapture::captured, this, [this](const QString& path) { m_capture->share(path, m_fileName); });
    connect(m_capture, &ItemCapture::shared, this, &ReceiptShare::shared);
    connect(m_capture, &ItemCapture::failed, this, &ReceiptShare::fail);
}

bool ReceiptShare::busy() const { return m_waiting || m_capture->busy(); }

void ReceiptShare::setWaiting(bool on) {
    if (m_waiting == on) return;
    m_waiting = on;
    emit busyChanged();
}

void ReceiptShare::share(QQuickItem* receipt) {
    if (busy()) return;
    setWaiting(true);
    // The receipt may be destroyed during the delay; the QPointer then turns null and the share
    // fails with the default text.
    QPointer<QQuickItem> item(receipt);
    QTimer::singleShot(std::max(m_settleMs, 0), this, [this, item] {
        setWaiting(false);
        if (!item) {
            fail(QString());
            return;
        }
        // A 300 x 500 item at ratio 2 gives 600 x 1000 pixels; a ratio of 0 is raised to 0.1 and
        // gives 30 x 50.
        const QSize pixels = (item->size() * std::max<qreal>(m_pixelRatio, 0.1)).toSize();
        m_capture->capture(item, pixels);
    });
}

void ReceiptShare::fail(const QString& error) {
    const QString text = error.isEmpty() ? QStringLiteral("Não foi possível gerar a imagem.") : error;
    const QString toast = failureToast(text, m_explainsRefusal);
    // An empty toast keeps only the message on screen quiet; failed is emitted either way.
    if (!toast.isEmpty()) ErrorSink::instance()->toast(toast);
    emit failed(text);
}

QString ReceiptShare::failureToast(const QString& error, bool explainsRefusal) {
    if (explainsRefusal) {
        // Lowercasing lets "Permission Denied" match too, so the phrases searched for must be
        // written in lower case.
        const QString lower = error.toLower();
        if (lower.contains(QLatin1String("denied")))
            return QStringLiteral("Ocorreu um erro: Seu dispositivo não permite fazer o compartilhamento via navegador.");
        if (lower.contains(QLatin1String("gesture to perform a share"))) return {};
    }
    return QStringLiteral("Ocorreu um erro: ") + error;
}

}  // namespace velmar::presenter

#include "moc_receipt_share.cpp"
