#pragma once

#include "core/features/church/domain/entities/church.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::church_home {

// The first two characters of a church's name (the whole name when shorter).
QString churchInitials(const QString& name);

// The strip of the user's churches at the left of the church home; follows the settings and
// church stores.
class ChurchSidePane : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The preference is on and the user has more than one church.
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // {id, name, initials, logo ("" unless a valid text), selected} per church, in list order;
    // the current church is drawn from the church store's record.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)
public:
    explicit ChurchSidePane(QObject* parent = nullptr);

    bool shown() const;
    QVariantList entries() const;

    // Switches to the church at index (the entry showing the church with id): empties the
    // dashboard sections first, makes it current, and answers {location, record} for the
    // navigation; {} when the strip no longer shows that church there.
    Q_INVOKABLE QVariant choose(int index, const QString& id);

signals:
    void changed();

private:
    QList<Church> churches() const;
};

}  // namespace velmar::church_home
