#pragma once

#include "plugins/common/plugin_base.h"

namespace velmar::plugins {

// The cloud project's core, standing in for the provider's SDK: no such project exists on this
// machine, so initialising only checks and keeps the options (nothing leaves the computer).
// Methods: initializeApp {options: {apiKey, appId, messagingSenderId, projectId, storageBucket,
// bundleId}} → true (a second call succeeds and keeps the first options), isInitialized → bool,
// options → the kept options without the API key (empty before initialising).
class CloudCorePlugin : public embedding::Plugin {
public:
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    QCoro::Task<QVariant> handle(QString method, QVariant args);

private:
    QVariantMap m_options;
    bool m_initialized = false;
};

}  // namespace velmar::plugins
