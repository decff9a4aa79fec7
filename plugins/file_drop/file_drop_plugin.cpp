/*
 * Reports files dragged over or dropped on the window as channel events. The constructor puts an
 * event filter on the window; eventFilter() picks out drags that carry local files, accepts them
 * and sends the position, plus the paths on a drop. It returns false throughout, so the window
 * still handles each event itself.
 */
#include "plugins/file_drop/file_drop_plugin.h"

#include "plugins/plugin_names.h"

#include <QDropEvent>
#include <QMimeData>
#include <QQuickWindow>
#include <QUrl>

namespace velmar::plugins {

namespace {

QStringList localPaths(const QMimeData* mime) {
    QStringList paths;
    if (!mime || !mime->hasUrls()) return paths;
    // Web links are skipped, so a mixed drag counts with its files alone.
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile()) paths.append(url.toLocalFile());
    return paths;
}

QVariantMap at(const QPointF& p) { return {{QStringLiteral("x"), p.x()}, {QStringLiteral("y"), p.y()}}; }

}  // namespace

void FileDropPlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<FileDropPlugin>(registrar->channel(), registrar->window()));
}

FileDropPlugin::FileDropPlugin(embedding::MethodChannel* channel, QQuickWindow* window)
    : m_channel(channel), m_window(window) {
    if (m_window) m_window->installEventFilter(this);
}

QCoro::Task<QVariant> FileDropPlugin::handle(QString method, QVariant) {
    // Without a window no drag can be seen.
    if (method == QLatin1String("isAvailable")) co_return QVariant(!m_window.isNull());
    unknownMethod(QLatin1String(names::kFileDrop), method);
}

bool FileDropPlugin::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window || !m_channel) return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast fits both.
        auto* e = static_cast<QDragMoveEvent*>(event);
        if (localPaths(e->mimeData()).isEmpty()) return false;
        e->acceptProposedAction();
        m_channel->sendEvent(event->type() == QEvent::DragEnter ? QStringLiteral("dragEntered") : QStringLiteral("dragMoved"),
                             at(e->position()));
        return false;
    }
    case QEvent::DragLeave:
        // A leave event has no data to check, so dragExited is also sent after a drag without
        // files that gave no dragEntered.
        m_channel->sendEvent(QStringLiteral("dragExited"));
        return false;
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        const QStringList paths = localPaths(e->mimeData());
        if (paths.isEmpty()) return false;
        e->acceptProposedAction();
        QVariantMap payload = at(e->position());
        payload.insert(QStringLiteral("paths"), paths);
        m_channel->sendEvent(QStringLiteral("dropped"), payload);
        return false;
    }
    default:
        return false;
    }
}

}  // namespace velmar::plugins

#include "moc_file_drop_plugin.cpp"
