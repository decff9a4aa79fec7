#pragma once

#include "embedding/plugin_registry.h"

#include <QStringList>

#include <map>
#include <memory>

namespace velmar::test {

// A plug-in registry without an engine or a window, keeping the order in which registrars
// were asked for.
class TestRegistry : public embedding::PluginRegistry {
public:
    embedding::PluginRegistrar* registrarForPlugin(const QString& pluginName) override {
        requested.append(pluginName);
        auto& slot = registrars[pluginName];
        if (!slot) slot = std::make_unique<embedding::PluginRegistrar>(pluginName, nullptr, nullptr);
        return slot.get();
    }

    QStringList requested;
    std::map<QString, std::unique_ptr<embedding::PluginRegistrar>> registrars;
};

}  // namespace velmar::test
