#pragma once

#include "plugins/common/plugin_base.h"

#include <QObject>
#include <QPointer>

class QQuickWindow;

namespace velmar::plugins {

// Files dragged onto the program's window, as channel events (positions in window
// coordinates):
//   "dragEntered" {x, y}, "dragMoved" {x, y}, "dragExited" {}, "dropped" {paths, x, y}
// Only drags that carry local files are taken; the window still sees every event.
//   isAvailable {} -> true while a window is watched.
class FileDropPlugin : public QObject, public embedding::Plugin {
    Q_OBJECT
public:
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    FileDropPlugin(embedding::MethodChannel* channel, QQuickWindow* window);
    QCoro::Task<QVariant> handle(QString method, QVariant args);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<embedding::MethodChannel> m_channel;
    QPointer<QQuickWindow> m_window;
};

}  // namespace velmar::plugins
