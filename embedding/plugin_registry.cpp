/*
 * Binds one plug-in name to its channel, engine and window, and owns the plug-in objects adopted
 * under it.
 */
#include "embedding/plugin_registry.h"

#include <QQmlEngine>
#include <QQuickWindow>

namespace velmar::embedding {

PluginRegistrar::PluginRegistrar(QString pluginName, QQmlEngine* engine, QQuickWindow* window)
    : m_pluginName(std::move(pluginName)), m_engine(engine), m_window(window) {}

PluginRegistrar::~PluginRegistrar() = default;

void PluginRegistrar::adopt(std::unique_ptr<Plugin> plugin) { m_plugins.push_back(std::move(plugin)); }

// Null once the engine is destroyed, since the QPointer tracks it without owning it; window()
// behaves alike.
QQmlEngine* PluginRegistrar::engine() const { return m_engine.data(); }

QQuickWindow* PluginRegistrar::window() const { return m_window.data(); }

MethodChannel* PluginRegistrar::channel() const { return ChannelHub::channel(m_pluginName); }

}  // namespace velmar::embedding
