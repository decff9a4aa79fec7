#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// How the kit draws an icon name. Full names of the icon table ("EvaIcons.homeOutline",
// "Icons.speed") are used as they are; a short name ("home", "arrowBack") is looked up as an
// Eva icon, then as a Material icon; an image URL ("qrc:/.../logo.svg") stays an image.
struct KitIcon {
    QString fontFamily;
    QString glyph;   // empty for an image
    QString source;  // the image URL, or empty
};
KitIcon resolveIcon(const QString& name);

class KitIcons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit KitIcons(QObject* parent = nullptr) : QObject(parent) {}
    // {fontFamily, glyph, source}
    Q_INVOKABLE QVariantMap resolve(const QString& name) const;
};

}  // namespace velmar::presenter
