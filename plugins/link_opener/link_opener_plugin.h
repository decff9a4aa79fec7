#pragma once

#include "plugins/common/plugin_base.h"

#include <QUrl>

#include <functional>

namespace velmar::plugins {

// Opens links outside the program. Only http, https, mailto and tel addresses are opened;
// anything else (file:, javascript:, data:, relative addresses) is refused.
// Methods: canLaunch {url} → bool, launch {url} → true; canOpenSettings {section} → bool and
// openSettings {section} → true for the desktop's own settings pages ("security": where the
// device password is set up, "application": the application's permissions), where the desktop
// has an address for them.
class LinkOpenerPlugin : public embedding::Plugin {
public:
    using Opener = std::function<bool(const QUrl&)>;

    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    QCoro::Task<QVariant> handle(QString method, QVariant args);

    // The address when it may be opened; an invalid QUrl otherwise.
    static QUrl acceptedUrl(const QString& text);
    // The desktop's address for a settings section on a platform (QSysInfo::productType());
    // invalid where the platform has none.
    static QUrl settingsUrl(const QString& section, const QString& platform);
    // Replaces what opens the address (tests: no browser is started); empty: the desktop's.
    static void setOpener(Opener opener);
    // Answers as on another platform (tests); empty: the running one.
    static void setPlatform(const QString& platform);
};

}  // namespace velmar::plugins
