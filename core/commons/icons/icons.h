#pragma once

#include "core/commons/icons/icon_adapter.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmar {

// The icon table for QML (import Velmar.Icons):
//   Text { font.family: Icons.glyph(name).fontFamily; text: Icons.glyph(name).glyph }
class Icons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Every icon name in the picker's order.
    Q_PROPERTY(QStringList names READ names CONSTANT)

public:
    explicit Icons(QObject* parent = nullptr) : QObject(parent) {}
    QStringList names() const;
    // {fontFamily, glyph, codePoint} of a name (the default icon when unknown).
    Q_INVOKABLE QVariantMap glyph(const QString& name) const;
};

}  // namespace velmar
