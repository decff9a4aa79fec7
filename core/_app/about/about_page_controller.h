#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::app {

// The about page's block, filled once the package information has been read (or has failed).
class AboutPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // False while the package information is being read; the block shows after it either way.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    // "Velmar" when the package information has no name.
    Q_PROPERTY(QString appName READ appName NOTIFY loadedChanged)
    // "Aplicação WEB" when there is no package name.
    Q_PROPERTY(QString packageName READ packageName NOTIFY loadedChanged)
    // "Versão base: 5"
    Q_PROPERTY(QString baseVersionText READ baseVersionText NOTIFY loadedChanged)
    // "Versão 1.0.0 (Build 42)"
    Q_PROPERTY(QString versionText READ versionText NOTIFY loadedChanged)
public:
    explicit AboutPageController(QObject* parent = nullptr);

    bool loaded() const { return m_loaded; }
    QString appName() const { return m_appName; }
    QString packageName() const { return m_packageName; }
    QString baseVersionText() const;
    QString versionText() const;

    Q_INVOKABLE void load();

signals:
    void loadedChanged();

private:
    bool m_loaded = false;
    QString m_appName = QStringLiteral("Velmar");
    QString m_packageName = QStringLiteral("Aplicação WEB");
};

}  // namespace velmar::app
