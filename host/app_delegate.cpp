#include "host/app_delegate.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWindow>

#include <memory>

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
    // Hiding the window and quitting both save; the second finds nothing new to write.
    auto written = std::make_shared<QRect>(saved);
    auto save = [window, written] {
        if (window->geometry() == *written) return;
        *written = window->geometry();
        windowState().setValue(QStringLiteral("mainWindow/frame"), *written);
    };
    connect(qApp, &QCoreApplication::aboutToQuit, window, save);
    connect(window, &QWindow::visibleChanged, window, [save](bool visible) {
        if (!visible) save();
    });
}

}  // namespace velmar::host

#include "moc_app_delegate.cpp"
