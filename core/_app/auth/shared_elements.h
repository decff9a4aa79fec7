#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace velmar::auth {

// The shared-element partners on screen, in the order their pages were built. A page that
// opens over (or in place of) a page carrying the same tag flies the element across; when the
// page above closes, the element below flies back.
class SharedElements : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit SharedElements(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE void add(QQuickItem* item, const QString& tag);
    Q_INVOKABLE void remove(QQuickItem* item);
    // The shown partner with the same tag that was built before `item` (the nearest one) or,
    // with `newer`, after it (the latest one); null when there is none.
    Q_INVOKABLE QQuickItem* partner(QQuickItem* item, bool newer) const;

private:
    struct Entry {
        QPointer<QQuickItem> item;
        QString tag;
    };
    QList<Entry> m_entries;
};

}  // namespace velmar::auth
