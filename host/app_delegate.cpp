#include "host/app_delegate.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWindow>

namespace velmar::host {

namespace {
// Kept apart from the user's preferences: signing out clears those, not the window's place.
QSettings windowState() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Velmar"),
                     QStringLiteral("window-state"));
}
}  // namespace

AppDelegate::AppDelegate(QObject* parent) : QObject(parent) {
    QGuiApplication::setQuitOnLastWindowClosed(applicationShouldTerminateAfterLastWindowClosed());
}

void AppDelegate::manageRestorableState(QWindow* window) {
    if (!applicationSupportsSecureRestorableState()) return;
    const QRect saved = windowState().value(QStringLiteral("mainWindow/frame")).toRect();
    // A frame saved on a screen that is gone would open the window out of sight.
    if (saved.isValid()) {
        bool visible = false;
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->availableGeometry().intersects(saved)) visible = true;
        }
        if (visible) window->setGeometry(saved);
    }
    connect(qApp, &QCoreApplication::aboutToQuit, window, [window] {
        auto state = windowState();
        state.setValue(QStringLiteral("mainWindow/frame"), window->geometry());
    });
    connect(window, &QWindow::visibleChanged, window, [window](bool visible) {
        if (!visible) {
            auto state = windowState();
            state.setValue(QStringLiteral("mainWindow/frame"), window->geometry());
        }
    });
}

}  // namespace velmar::host

#include "moc_app_delegate.cpp"
