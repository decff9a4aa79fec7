#pragma once

#include "plugins/common/plugin_base.h"

namespace velmar::plugins {

// Crash reporting of the cloud project, standing in for the provider's service: a report is
// one line on standard error ("velmar crash report (fatal): ..."), sent only while collection
// is on (off until the program turns it on). Tokens, passwords and request bodies are masked.
// Methods: setCollectionEnabled {enabled}, isCollectionEnabled → bool,
// recordError {message, stack?, fatal} → true when reported, false while collection is off.
class CrashReportingPlugin : public embedding::Plugin {
public:
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    QCoro::Task<QVariant> handle(QString method, QVariant args);

    // The report line for an error, already masked (exposed for the tests).
    static QString reportLine(const QString& message, const QString& stack, bool fatal);

private:
    bool m_enabled = false;
};

}  // namespace velmar::plugins
