#pragma once

#include <QCameraDevice>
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
    // Frames are read only while running: start() sets it, stop() clears it.
    Q_PROPERTY(bool running READ running NOTIFY changed)
    // The torch of the current camera; off at first.
    Q_PROPERTY(bool torchOn READ torchOn NOTIFY changed)
    // The camera facing the user instead of the rear one; false at first.
    Q_PROPERTY(bool frontCamera READ frontCamera NOTIFY changed)
    // The camera the view opens: the first one facing as asked, else the default camera.
    Q_PROPERTY(QCameraDevice cameraDevice READ cameraDevice NOTIFY changed)
    // Least time between two frames handed to the decoder, in milliseconds.
    Q_PROPERTY(int intervalMs READ intervalMs WRITE setIntervalMs NOTIFY intervalMsChanged)
public:
    static constexpr int kDefaultIntervalMs = 250;

    explicit CodeScannerState(QObject* parent = nullptr);

    QVideoSink* videoSink() const { return m_sink; }
    void setVideoSink(QVideoSink* sink);
    bool cameraAvailable() const { return m_available; }
    QString message() const { return m_message; }
    bool running() const { return m_running; }
    bool torchOn() const { return m_torchOn; }
    bool frontCamera() const { return m_frontCamera; }
    QCameraDevice cameraDevice() const;
    int intervalMs() const { return m_intervalMs; }
    void setIntervalMs(int ms);

    // Asks the channel for a camera and scans once one is there.
    Q_INVOKABLE void start();
    // Pauses scanning (the view turns the camera off); start() resumes.
    Q_INVOKABLE void stop();
    Q_INVOKABLE void toggleTorch();
    // Front and rear swap; the torch goes off, as the other camera starts with it off.
    Q_INVOKABLE void switchCamera();
    // The same code may be reported again (after the page used the last one).
    Q_INVOKABLE void rearm() { m_lastText.clear(); }

signals:
    void detected(const QString& text, const QString& format);
    void changed();
    void videoSinkChanged();
    void intervalMsChanged();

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
    bool m_running = false;
    bool m_torchOn = false;
    bool m_frontCamera = false;
    int m_intervalMs = kDefaultIntervalMs;
};

}  // namespace velmar::presenter
