#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmar::church_home {

// What the church pages show of the church store's current church beyond its identity.
class CurrentChurch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The church's public page; "" when it has none.
    Q_PROPERTY(QString linkUrl READ linkUrl NOTIFY changed)
public:
    explicit CurrentChurch(QObject* parent = nullptr);
    QString linkUrl() const;

signals:
    void changed();
};

}  // namespace velmar::church_home
