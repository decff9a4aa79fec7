/*
 * Turns the file-drop channel's events into typed signals for drop targets, through one
 * process-wide instance that C++ and QML share.
 */
#include "core/shared/presenter/ui/file_drop_events.h"

#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QJSEngine>

namespace velmar::presenter {

FileDropEvents::FileDropEvents(QObject* parent) : QObject(parent) {
    auto* channel = embedding::channel(QLatin1String(plugins::names::kFileDrop));
    // Entering and moving share one signal, so a target needs no separate enter handler. Events
    // with other names are ignored, and a missing coordinate reads as 0.
    connect(channel, &embedding::MethodChannel::eventReceived, this, [this](const QString& event, const QVariant& payload) {
        const QVariantMap map = payload.toMap();
        const qreal x = map.value(QStringLiteral("x")).toReal();
        const qreal y = map.value(QStringLiteral("y")).toReal();
        if (event == u"dragEntered" || event == u"dragMoved") emit dragMoved(x, y);
        else if (event == u"dragExited") emit dragExited();
        else if (event == u"dropped") emit dropped(map.value(QStringLiteral("paths")).toStringList(), x, y);
    });
}

FileDropEvents* FileDropEvents::instance() {
    static FileDropEvents* events = new FileDropEvents;
    return events;
}

FileDropEvents* FileDropEvents::create(QQmlEngine*, QJSEngine*) {
    // The QML engine would otherwise own the singleton and delete it, leaving the static pointer
    // dangling.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

}  // namespace velmar::presenter

#include "moc_file_drop_events.cpp"
