#pragma once

#include "plugins/common/plugin_base.h"

#include <optional>

namespace velmar::plugins {

// Keeps the display from sleeping while the program asks for it, through the desktop's
// screen saver service on the session bus. Methods: enable, disable, isEnabled → bool.
// isEnabled reports what was asked for; when no screen saver service answers, the request
// is kept (and reported) all the same and a single warning says the display may still sleep.
class KeepAwakePlugin : public embedding::Plugin {
public:
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    ~KeepAwakePlugin() override;
    QCoro::Task<QVariant> handle(QString method, QVariant args);

private:
    QCoro::Task<void> inhibit();
    QCoro::Task<void> release();

    bool m_wanted = false;
    bool m_requesting = false;
    bool m_warned = false;
    std::optional<uint> m_cookie;
};

}  // namespace velmar::plugins
