#pragma once

#include "core/commons/icons/icon_adapter.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmar {

// The icon table for QML (import Velmar.Icons):
//   Text { font.family: Icons.glyph(name).fontFamily; text: Icons.glyph(name).glyph }
// glyph() builds the picker's table at its first call; a code point of the Material font
// needs only materialFamily.
class Icons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Every icon name in the picker's order.
    Q_PROPERTY(QStringList names READ names CONSTANT)
    // The family of the Material icon font, for glyphs the table does not name.
    Q_PROPERTY(QString materialFamily READ materialFamily CONSTANT)

public:
    explicit Icons(QObject* parent = nullptr) : QObject(parent) {}
    QStringList names() const;
    QString materialFamily() const { return IconAdapter::materialFamily(); }
    // {fontFamily, glyph, codePoint} of a name (the default icon when unknown).
    Q_INVOKABLE QVariantMap glyph(const QString& name) const;
};

}  // namespace velmar
