#include "embedding/view_controller.h"
#include "host/app_delegate.h"
#include "host/main_window.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

using namespace velmar;

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Velmar"));
    // No display name: the window system would append it to every title ("… — Velmar").
    QGuiApplication::setOrganizationName(QStringLiteral("Velmar"));
    QGuiApplication::setApplicationVersion(QStringLiteral("1.0.0"));

    host::AppDelegate delegate;
    host::MainWindow window(QRect(120, 80, 1280, 800), Qt::Window);
    window.setTitle(QStringLiteral("Velmar"));
    window.setMinimumSize(QSize(360, 480));
    delegate.manageRestorableState(&window);
    window.awakeFromNib();

    // For the start-up benchmark, the host test and looking at pages: once App's first frame
    // is on screen, optionally save a picture of the window (VELMAR_SCREENSHOT=file.png, after
    // VELMAR_SCREENSHOT_DELAY_MS) and close it, as a user closing it would.
    const bool closeAfterFirstFrame = qEnvironmentVariableIsSet("VELMAR_CLOSE_AFTER_FIRST_FRAME");
    const QString screenshot = qEnvironmentVariable("VELMAR_SCREENSHOT");
    if (closeAfterFirstFrame || !screenshot.isEmpty()) {
        auto* controller = window.contentViewController();
        QObject::connect(controller, &embedding::ViewController::appStarted, &window, [&window, screenshot,
                                                                                      closeAfterFirstFrame] {
            QObject::connect(
                &window, &QQuickWindow::frameSwapped, &window,
                [&window, screenshot, closeAfterFirstFrame] {
                    const int delay = screenshot.isEmpty() ? 0 : qEnvironmentVariableIntValue("VELMAR_SCREENSHOT_DELAY_MS");
                    QTimer::singleShot(delay, &window, [&window, screenshot, closeAfterFirstFrame] {
                        if (!screenshot.isEmpty()) window.grabWindow().save(screenshot);
                        if (closeAfterFirstFrame || !screenshot.isEmpty()) window.close();
                    });
                },
                Qt::SingleShotConnection);
            window.update();
        });
    }
    QObject::connect(window.contentViewController(), &embedding::ViewController::appFailed, &app,
                     [](const QString&) { QCoreApplication::exit(2); });

    window.show();
    return app.exec();
}
