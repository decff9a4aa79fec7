#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// Renders an item (a receipt, a card, a sheet) to an image at a given size and writes it to a
// new private temporary file. The files it made go when it is destroyed, or on release().
class ItemCapture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit ItemCapture(QObject* parent = nullptr);
    ~ItemCapture() override;

    bool busy() const { return m_busy; }

    // size: the image size in pixels (the item's own size when empty). Ends in captured(path)
    // or failed(message).
    Q_INVOKABLE void capture(QQuickItem* item, const QSize& size = {});
    // A copy where the user chose in a save dialog (a local file URL); ends in saved() or failed().
    Q_INVOKABLE void saveCopy(const QString& path, const QUrl& destination);
    Q_INVOKABLE void release(const QString& path);
    Q_INVOKABLE void releaseAll();
    QStringList files() const { return m_files; }

signals:
    void captured(const QString& path);
    void saved(const QString& destination);
    void failed(const QString& message);
    void busyChanged();

private:
    void finish(const QString& path, const QString& error);

    QStringList m_files;
    bool m_busy = false;
};

}  // namespace velmar::presenter
