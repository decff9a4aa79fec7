#include "dashboard/settings/routers/router.h"
#include "tests/support/router_view_window.h"
#include "tests/support/test_support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Velmar_Dashboard_RoutersPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_PresenterPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Commons_Errors_PagePlugin)

using namespace velmar::routers;

// RouterView shows what the router's stack holds, with each page's initial properties.
class TstRouterView : public QObject, private RouterViewWindow {
    Q_OBJECT

    QString topRoute() { return top() ? top()->property("routeName").toString() : QString(); }
    QObject* button() { return top()->findChild<QObject*>(QStringLiteral("backButton")); }
    QObject* homeButton() { return top()->findChild<QObject*>(QStringLiteral("homeButton")); }

private slots:
    // "/" opens the real splash page, which leaves at once; these tests start on a page of
    // their own.
    void initTestCase() {
        // A route with a page of its own, to be compiled ahead.
        const QString inputsPage =
            QUrl::fromLocalFile(qEnvironmentVariable("VELMAR_TEST_DATA") + QStringLiteral("/dashboard/settings/routers/InputsPage.qml")).toString();
        const QStringList inputs{QStringLiteral("record"), QStringLiteral("query"), QStringLiteral("nivel")};
        const auto named = [](const char* pattern) { return QVariantMap{{QStringLiteral("routeName"), QString::fromLatin1(pattern)}}; };
        startViewsOnTestPage({{QStringLiteral("/teste/entradas/:nivel"), QStringLiteral("InputsPage"), inputsPage, {}, inputs, named("/teste/entradas/:nivel")},
                              {QStringLiteral("/teste/erro"), QStringLiteral("InputsPage"), inputsPage, {}, inputs, named("/teste/erro")}});
    }
    void cleanupTestCase() { setExtraRoutes({}); }

    void init() { openView(); }
    void cleanup() { closeView(); }

    void startsAtTheStartLocationAndGoesBack() {
        QTRY_COMPARE(shownDepth(), 1);
        QCOMPARE(topRoute(), QStringLiteral("/teste/pagina"));
        QCOMPARE(top()->property("pageName").toString(), QStringLiteral("TestPage"));
        QVERIFY(homeButton()->property("visible").toBool());

        auto pushed = router()->pushForResult(QStringLiteral("/teste/pagina?nivel=2"));
        QTRY_COMPARE(shownDepth(), 2);
        QCOMPARE(topRoute(), QStringLiteral("/teste/pagina"));
        // With a page to go back to, the app bar's back action is the way out.
        QVERIFY(!homeButton()->property("visible").toBool());

        QTest::keyClick(window.get(), Qt::Key_Left, Qt::AltModifier);
        QTRY_COMPARE(shownDepth(), 1);
        QCOMPARE(router()->depth(), 1);
        QTRY_COMPARE(topRoute(), QStringLiteral("/teste/pagina"));
    }

    void pageReceivesParamsAndRecord() {
        QTRY_COMPARE(shownDepth(), 1);
        const QVariantMap record{{QStringLiteral("theme"), QStringLiteral("Bíblia")}, {QStringLiteral("dificulty"), QStringLiteral("fácil")}};
        auto pushed = router()->pushForResult(QStringLiteral("/teste/entradas/7?tema=2"), record);
        QTRY_COMPARE(shownDepth(), 2);
        QCOMPARE(topRoute(), QStringLiteral("/teste/entradas/:nivel"));
        QCOMPARE(top()->property("record").toMap(), record);
        QCOMPARE(top()->property("query").toMap().value(QStringLiteral("tema")).toString(), QStringLiteral("2"));
        // A path parameter arrives as the text the page declares.
        QCOMPARE(top()->property("nivel"), QVariant(QStringLiteral("7")));
    }

    // A page compiled ahead (while the start waits on something else) opens as it would have;
    // locations without a page of their own are ignored.
    void preparedPageOpensAsItWould() {
        QTRY_COMPARE(shownDepth(), 1);
        QCOMPARE(router()->prepare(QStringLiteral("/nada")), nullptr);
        QCOMPARE(router()->prepare(QStringLiteral("not a location")), nullptr);
        QCOMPARE(router()->prepare(kTestStartRoute), nullptr);  // a placeholder
        // One compile per page, whatever the query: asked again, the same one is answered.
        QQmlComponent* prepared = router()->prepare(QStringLiteral("/teste/erro?nivel=3"));
        QVERIFY(prepared);
        QCOMPARE(router()->prepare(QStringLiteral("/teste/erro")), prepared);
        auto pushed = router()->pushForResult(QStringLiteral("/teste/erro?nivel=3"));
        QTRY_COMPARE(shownDepth(), 2);
        QCOMPARE(router()->stack().last().path, QStringLiteral("/teste/erro"));
        QTRY_VERIFY(top()->findChild<QObject*>(QStringLiteral("inputsShown")));
        // A name the pattern lacks is read from the query.
        QCOMPARE(top()->property("nivel"), QVariant(QStringLiteral("3")));
        QCOMPARE(top()->property("query").toMap().value(QStringLiteral("nivel")).toString(), QStringLiteral("3"));
        // Prepared again once shown: a second page of that address opens too.
        QVERIFY(router()->prepare(QStringLiteral("/teste/erro")));
        auto again = router()->pushForResult(QStringLiteral("/teste/erro"));
        QTRY_COMPARE(shownDepth(), 3);
    }

    void unknownLocationShowsNotFound() {
        QTRY_COMPARE(shownDepth(), 1);
        router()->go(QStringLiteral("/nada"));
        QTRY_COMPARE(router()->stack().last().notFound, true);
        QTRY_VERIFY(top() && top()->findChild<QObject*>(QStringLiteral("notFoundTitle")) && button());
        QCOMPARE(button()->property("text").toString(), QStringLiteral("Ir para início"));
        QMetaObject::invokeMethod(button(), "clicked");
        // "Ir para início" goes to "/" (the placeholder here, see splashStandIn).
        QTRY_COMPARE(router()->stack().last().path, QStringLiteral("/"));
        QCOMPARE(router()->depth(), 1);
    }

    void notFoundReachedFromAPageGoesBack() {
        QTRY_COMPARE(shownDepth(), 1);
        auto pushed = router()->pushForResult(QStringLiteral("/nada/aqui"));
        QTRY_COMPARE(shownDepth(), 2);
        QTRY_VERIFY(top()->findChild<QObject*>(QStringLiteral("notFoundTitle")));
        QCOMPARE(button()->property("text").toString(), QStringLiteral("Voltar"));
        QMetaObject::invokeMethod(button(), "clicked");
        QTRY_COMPARE(shownDepth(), 1);
        QTRY_COMPARE(topRoute(), QStringLiteral("/teste/pagina"));
    }

    void qmlPushReceivesTheResult() {
        QTRY_COMPARE(shownDepth(), 1);
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nimport Velmar.Dashboard.Routers\n"
                          "QtObject { property var result: 'nada'\n"
                          "  function open() { Router.push('/teste/pagina', {theme: 'a', dificulty: 'b'})"
                          ".then(r => result = r) } }",
                          QUrl());
        std::unique_ptr<QObject> page(component.create());
        QVERIFY2(page, qPrintable(component.errorString()));
        QMetaObject::invokeMethod(page.get(), "open");
        // A JavaScript object arrives as a map, so the route's map check passes.
        QTRY_COMPARE(router()->stack().last().name, QStringLiteral("/teste/pagina"));
        QCOMPARE(router()->stack().last().record.toMap().value(QStringLiteral("theme")).toString(), QStringLiteral("a"));
        router()->popWithResult(QStringLiteral("ok"));
        QTRY_COMPARE(page->property("result").toString(), QStringLiteral("ok"));
    }

    void redirectPageOpensItsTarget() {
        QTRY_COMPARE(shownDepth(), 1);
        router()->go(QStringLiteral("/redirect?r=/teste/pagina"));
        QTRY_COMPARE(topRoute(), QStringLiteral("/teste/pagina"));
        QCOMPARE(shownDepth(), 1);
        QCOMPARE(router()->depth(), 1);
    }
};

VELMAR_TEST_MAIN(TstRouterView)
#include "tst_router_view.moc"
