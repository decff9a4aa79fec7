// The icon chooser's first frame: from making the page to its first drawn frame, every icon of
// the table in the grid's model (the grid makes only what the window shows).
// Run: QT_QPA_PLATFORM=offscreen build/bin/bench_icon_chooser [runs]
#include "core/commons/icons/icon_adapter.h"
#include "core/shared/presenter/kit_state.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(Velmar_Dashboard_RoutersPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_PresenterPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_PagesPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_StatePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_IconsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Commons_Errors_PagePlugin)

int main(int argc, char** argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    velmar::registerIconFonts();
    velmar::presenter::KitState::instance()->setWindowWidth(1280);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow window;
    window.resize(1280, 800);
    window.show();
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Velmar/Presenter/Pages/ViewIconsListPage.qml")));
    if (component.isError()) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<QObject> made(component.create());
        auto* page = qobject_cast<QQuickItem*>(made.get());
        if (!page) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return 1;
        }
        page->setSize(QSizeF(window.width(), window.height()));
        page->setParentItem(window.contentItem());
        QCoreApplication::processEvents();
        window.grabWindow();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    // The first run pays for compiling the page's QML; the later ones show the page itself.
    const double first = times.front();
    std::sort(times.begin(), times.end());
    std::printf("icon chooser of %d icons, made and first frame: first run %.1f ms, median %.1f ms, best %.1f ms (%d runs)\n",
                int(velmar::IconAdapter::map().size()), first, times[times.size() / 2], times.front(), runs);
    return 0;
}
