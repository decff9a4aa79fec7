#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// The scanner view's logic: asks the code-scanner channel whether a camera exists, hands it the
// viewfinder's frames a few times a second, and passes each new code on once.
class CodeScannerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The viewfinder's sink (VideoOutput.videoSink); frames are read from it while scanning.
    Q_PROPERTY(QVideoSink* videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
    // A camera exists and the view may show it (false until start() has asked).
    Q_PROPERTY(bool cameraAvailable READ cameraAvailable NOTIFY changed)
    // Why nothing can be scanned ("" while a camera is available).
    Q_PROPERTY(QString message READ message NOTIFY changed)
public:
    explicit CodeScannerState(QObject* parent = nullptr);

    QVideoSink* videoSink() const { return m_sink; }
    void setVideoSink(QVideoSink* sink);
    bool cameraAvailable() const { return m_available; }
    QString message() const { return m_message; }

    Q_INVOKABLE void start();
    // The same code may be reported again (after the page used the last one).
    Q_INVOKABLE void rearm() { m_lastText.clear(); }

signals:
    void detected(const QString& text, const QString& format);
    void changed();
    void videoSinkChanged();

private:
    void onFrame(const QVideoFrame& frame);
    void onDecoded(const QVariantMap& code);
    void setAvailability(bool available, const QString& message);

    QPointer<QVideoSink> m_sink;
    QMetaObject::Connection m_frames;
    QString m_lastText;
    QString m_message;
    qint64 m_lastFrameMs = 0;
    bool m_decoding = false;
    bool m_available = false;
};

}  // namespace velmar::presenter
