#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

class ItemCapture;

// Shares a page's receipt as an image: the receipt item (laid out at its image width) is drawn
// at pixelRatio after a short settle, written to a new private file (unique name, readable by
// the user only) and offered through the share sheet. Failures become the receipt's toast.
class ReceiptShare : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // Image pixels per logical pixel (a 360 wide receipt at 4 is 1440 pixels wide).
    Q_PROPERTY(qreal pixelRatio MEMBER m_pixelRatio NOTIFY settingsChanged)
    // Time for the receipt's layout and images to settle before it is drawn.
    Q_PROPERTY(int settleMs MEMBER m_settleMs NOTIFY settingsChanged)
    // The name receiving programs see.
    Q_PROPERTY(QString fileName MEMBER m_fileName NOTIFY settingsChanged)
    // A refusal of the platform ("denied") is explained and a share that needs a user gesture
    // is dropped quietly, instead of showing the platform's own text.
    Q_PROPERTY(bool explainsRefusal MEMBER m_explainsRefusal NOTIFY settingsChanged)
public:
    explicit ReceiptShare(QObject* parent = nullptr);

    bool busy() const;
    Q_INVOKABLE void share(QQuickItem* receipt);

    // The toast for a failed capture or share; empty when nothing is to be shown.
    static QString failureToast(const QString& error, bool explainsRefusal);

signals:
    void busyChanged();
    void settingsChanged();
    void shared();
    void failed(const QString& message);

private:
    void fail(const QString& error);
    void setWaiting(bool on);

    ItemCapture* m_capture;
    QString m_fileName = QStringLiteral("comprovante.png");
    qreal m_pixelRatio = 4;
    int m_settleMs = 100;
    bool m_explainsRefusal = false;
    bool m_waiting = false;
};

}  // namespace velmar::presenter
