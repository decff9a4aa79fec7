#include "embedding/startup_trace.h"
#include "embedding/view_controller.h"
#include "host/app_delegate.h"
#include "host/app_fonts.h"
#include "host/main_window.h"
#include "host/shown_item.h"
#include "host/software_raster.h"
#include "host/termination_signals.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#include <memory>

using namespace velmar;

int main(int argc, char** argv) {
    embedding::startupMark("host main");
    host::useProgramFonts();
    embedding::startupMark("fonts configured");
    // A start runs many small script functions a few times each: compiling each to machine code
    // after its third call (the engine's default) costs more than it saves. Functions that stay
    // hot are still compiled; a value the user set is kept.
    if (!qEnvironmentVariableIsSet("QV4_JIT_CALL_THRESHOLD")) qputenv("QV4_JIT_CALL_THRESHOLD", "20");
    // Where the window system gives no frame clock (the software renderer, offscreen), Qt waits
    // 5 ms after a change before drawing, to gather more changes. Qt Quick already draws the
    // changes of one pass of the event loop in one frame, and animations keep their own 60 Hz
    // timer: the wait only holds back each frame the user is waiting for, the first page's among
    // them. A value the user set is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // The web engine that draws documents loads with its module, after this point; it needs
    // contexts shared from the start. Setting this loads nothing.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    embedding::startupMark("application object");
    QGuiApplication::setApplicationName(QStringLiteral("Velmar"));
    // No display name: the window system would append it to every title ("… — Velmar").
    QGuiApplication::setOrganizationName(QStringLiteral("Velmar"));
    QGuiApplication::setApplicationVersion(QStringLiteral(VELMAR_VERSION));
    // The menu entry's name, so the desktop groups the windows under its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELMAR_APP_ID));

    host::quitOnTerminationSignals();
    host::AppDelegate delegate;
    host::MainWindow window(QRect(120, 80, 1280, 800), Qt::Window);
    window.setTitle(QStringLiteral("Velmar"));
    window.setMinimumSize(QSize(360, 480));
    host::keepRasterThreadsFew(&window);
    delegate.manageRestorableState(&window);
    window.awakeFromNib();
    embedding::startupMark("window and plug-ins ready");

    // For the start-up benchmark, the host test and looking at pages: once App's first frame
    // is on screen (the first that draws App's root view), optionally save a picture of the
    // window (VELMAR_SCREENSHOT=file.png, after VELMAR_SCREENSHOT_DELAY_MS) and close it, as a
    // user closing it would. VELMAR_CLOSE_WHEN_SHOWN=<objectName> waits instead for the first
    // frame that draws that item. VELMAR_SHOWN_MARK=file receives that frame's moment (steady
    // clock, nanoseconds), so the benchmark times what the user waits for, not the exit after it;
    // given alone, the program writes it and goes on running.
    const bool closeAfterFirstFrame = qEnvironmentVariableIsSet("VELMAR_CLOSE_AFTER_FIRST_FRAME");
    const QString screenshot = qEnvironmentVariable("VELMAR_SCREENSHOT");
    const QString awaited = qEnvironmentVariable("VELMAR_CLOSE_WHEN_SHOWN");
    const QString shownMark = qEnvironmentVariable("VELMAR_SHOWN_MARK");
    const bool closes = closeAfterFirstFrame || !screenshot.isEmpty() || !awaited.isEmpty();
    if (closes || !shownMark.isEmpty()) {
        auto* controller = window.contentViewController();
        auto finish = [&window, screenshot, shownMark, closes] {
            host::writeShownMark(shownMark);
            embedding::startupMark("shown");
            embedding::saveMemoryMap();
            if (!closes) return;
            const int delay = screenshot.isEmpty() ? 0 : qEnvironmentVariableIntValue("VELMAR_SCREENSHOT_DELAY_MS");
            QTimer::singleShot(delay, &window, [&window, screenshot] {
                if (!screenshot.isEmpty()) window.grabWindow().save(screenshot);
                window.close();
            });
        };
        // App builds its root view after it has started, on the event loop.
        auto isShown = [&window, controller, awaited] {
            if (awaited.isEmpty()) return !controller->view()->childItems().isEmpty();
            return host::findShownItem(window.contentItem(), awaited) != nullptr;
        };
        QObject::connect(controller, &embedding::ViewController::appStarted, &window, [&window, isShown, finish] {
            // Checked as each frame is prepared; the frame after which it was shown ends the wait.
            auto shown = std::make_shared<bool>(false);
            QObject::connect(&window, &QQuickWindow::afterAnimating, &window, [isShown, shown] {
                if (!*shown) *shown = isShown();
            });
            auto done = std::make_shared<bool>(false);
            QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [shown, done, finish] {
                if (!*shown || *done) return;
                *done = true;
                finish();
            });
            window.update();
        });
    }
    QObject::connect(window.contentViewController(), &embedding::ViewController::appFailed, &app,
                     [](const QString&) { QCoreApplication::exit(2); });

    if (embedding::startupTraced()) {
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window,
                         [] { embedding::startupMark("first frame of the window"); }, Qt::SingleShotConnection);
    }
    window.show();
    embedding::startupMark("window shown");
    return app.exec();
}
