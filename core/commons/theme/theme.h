#pragma once

#include "core/commons/theme/theme_roles.h"

#include <QColor>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace velmar {

// The scheme roles of one brightness.
struct ThemeScheme {
#define VELMAR_ROLE_FIELD(name) QColor name;
    VELMAR_THEME_ROLES(VELMAR_ROLE_FIELD)
#undef VELMAR_ROLE_FIELD
    bool operator==(const ThemeScheme&) const = default;
};

// The theme in force, read by every control as the QML singleton `Theme`
// (import Velmar.Theme; color: Theme.primary). Changing the seed, the brightness or the
// font scale notifies once, and every binding repaints.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
#define VELMAR_ROLE_PROPERTY(name) Q_PROPERTY(QColor name READ name NOTIFY changed)
    VELMAR_THEME_ROLES(VELMAR_ROLE_PROPERTY)
#undef VELMAR_ROLE_PROPERTY
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)
    Q_PROPERTY(QColor seed READ seed WRITE setSeed NOTIFY changed)
    // Text scale of the chosen font size (0.85, 1.0, 1.15, 1.3).
    Q_PROPERTY(qreal fontScale READ fontScale WRITE setFontScale NOTIFY changed)
    // The settings of the theme in force for the controls (AppTheme): sizes and role colours.
    Q_PROPERTY(QVariantMap appTheme READ appTheme NOTIFY changed)

public:
    static Theme* instance();
    static Theme* create(QQmlEngine*, QJSEngine*);

#define VELMAR_ROLE_GETTER(name) QColor name() const { return m_scheme.name; }
    VELMAR_THEME_ROLES(VELMAR_ROLE_GETTER)
#undef VELMAR_ROLE_GETTER

    bool dark() const { return m_dark; }
    void setDark(bool dark);
    QColor seed() const { return m_seed; }
    void setSeed(const QColor& seed);
    qreal fontScale() const { return m_fontScale; }
    void setFontScale(qreal scale);

    const ThemeScheme& scheme() const { return m_scheme; }

    // The five colours a card or box paints with for a design token:
    // {color, onColor, titleColor, actionColor, onActionColor}.
    Q_INVOKABLE QVariantMap colorsByToken(const QString& token) const;

    QVariantMap appTheme() const;
    // A service colour text ("#1E88E5", "801E88E5"); orange when unreadable.
    Q_INVOKABLE QColor colorConvert(const QString& hex) const;
    // Black or white, whichever reads on the colour of the text.
    Q_INVOKABLE QColor contrastingColor(const QString& hex) const;

    // The Material 3 tonal-spot scheme of a seed colour in one brightness (amber when the
    // seed is invalid).
    static ThemeScheme schemeFor(const QColor& seed, bool dark);

signals:
    void changed();

private:
    explicit Theme(QObject* parent = nullptr);
    void rebuild();

    QColor m_seed;
    bool m_dark = false;
    qreal m_fontScale = 1.0;
    ThemeScheme m_scheme;
};

}  // namespace velmar
