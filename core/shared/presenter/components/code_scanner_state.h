#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// The scanner view's side of the code-scanner channel: starts and stops the camera's decoding,
// passes each code found on, and holds the message to show when scanning cannot happen.
class CodeScannerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The camera is on and frames are being decoded.
    Q_PROPERTY(bool scanning READ scanning NOTIFY changed)
    // Why nothing is being scanned ("" while scanning or before start).
    Q_PROPERTY(QString message READ message NOTIFY changed)
public:
    explicit CodeScannerState(QObject* parent = nullptr);
    ~CodeScannerState() override;

    bool scanning() const { return m_scanning; }
    QString message() const { return m_message; }

    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

signals:
    void detected(const QString& text, const QString& format);
    void changed();

private:
    void onEvent(const QString& event, const QVariant& payload);
    void setState(bool scanning, const QString& message);

    quint64 m_serial = 0;
    bool m_scanning = false;
    QString m_message;
};

}  // namespace velmar::presenter
