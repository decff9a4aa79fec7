#pragma once

#include "common/plugin_base.h"

#include <QUrl>

#include <functional>

namespace velmar::plugins {

// Opens links outside the program. Only http, https, mailto and tel addresses are opened;
// anything else (file:, javascript:, data:, relative addresses) is refused.
// Methods: canLaunch {url} → bool, launch {url} → true.
class LinkOpenerPlugin : public embedding::Plugin {
public:
    using Opener = std::function<bool(const QUrl&)>;

    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    QCoro::Task<QVariant> handle(QString method, QVariant args);

    // The address when it may be opened; an invalid QUrl otherwise.
    static QUrl acceptedUrl(const QString& text);
    // Replaces what opens the address (tests: no browser is started); empty: the desktop's.
    static void setOpener(Opener opener);
};

}  // namespace velmar::plugins
