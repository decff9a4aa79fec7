#pragma once

#include "dashboard/settings/routers/route_table.h"
#include "dashboard/settings/routers/router.h"

#include "core/shared/presenter/network_image_provider.h"
#include "embedding/own_resources_only.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>
#include <vector>

// Where the view tests start: a placeholder page of their own, open to visitors, which stays.
inline const QString kTestStartRoute = QStringLiteral("/teste/pagina");

// "/" shown by the placeholder page: these tests do not carry the splash page, and a page that
// cannot be loaded makes the stack view drop, unfreed, the page it was leaving.
inline velmar::routers::RouteDef splashStandIn() {
    return {QStringLiteral("/"), QStringLiteral("VPluginSplashPage"), velmar::routers::kPlaceholder, {}};
}

// Before the first view opens; `more`: a test's own routes besides.
inline void startViewsOnTestPage(std::vector<velmar::routers::RouteDef> more = {}) {
    more.insert(more.begin(), {{kTestStartRoute, QStringLiteral("TestPage"), velmar::routers::kPlaceholder, {}}, splashStandIn()});
    velmar::routers::setExtraRoutes(std::move(more));
    qputenv("VELMAR_START_ROUTE", kTestStartRoute.toUtf8());
}

// A RouterView in a window and engine of its own, as the shell shows one; what the router's
// stack holds is read back from the view's StackView.
struct RouterViewWindow {
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* view = nullptr;

    velmar::routers::Router* router() { return velmar::routers::Router::instance(); }
    QObject* stackView() { return view->property("stackView").value<QObject*>(); }
    int shownDepth() { return stackView()->property("depth").toInt(); }
    QQuickItem* top() { return stackView()->property("currentItem").value<QQuickItem*>(); }

    // From a fresh router; a failure fails the running test function.
    void openView(int width = 800, int height = 600) {
        router()->reset();
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        velmar::presenter::registerPresenterImageProvider(engine.get());  // the kit's pictures, as the program
        velmar::embedding::refuseOutsideResources(engine.get());
        window = std::make_unique<QQuickWindow>();
        window->resize(width, height);
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nimport Velmar.Dashboard.Routers\nRouterView { anchors.fill: parent }", QUrl());
        view = qobject_cast<QQuickItem*>(component.create());
        QVERIFY2(view, qPrintable(component.errorString()));
        view->setParentItem(window->contentItem());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void closeView() {
        delete view;
        view = nullptr;
        window.reset();
        engine.reset();
    }
};
