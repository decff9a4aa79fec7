/*
 * Writes a small QML page to a temporary file and pushes it by URL, first from QML and then from
 * C++. Each test starts with one page shown, so a depth of 2 means the pushed page is up and a
 * depth of 1 that it has closed. The answer travels back through a promise's then() in QML and
 * through co_await in C++, and a page closed without an answer must still resume its waiter.
 */
#include "dashboard/settings/routers/router.h"
#include "tests/support/router_view_window.h"
#include "tests/support/test_support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Velmar_Dashboard_RoutersPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_PresenterPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Commons_Errors_PagePlugin)

using namespace velmar::routers;

// A page without a route is pushed by its file, shown over the current location with only
// the properties it was given, and hands its result to whoever pushed it.
class TstRouterPushPage : public QObject, private RouterViewWindow {
    Q_OBJECT

    QTemporaryDir dir;
    // Points into dir, so it is usable only while that temporary directory exists.
    QUrl pickerUrl;

private slots:
    void initTestCase() {
        startViewsOnTestPage();
        QVERIFY(dir.isValid());
        QFile page(dir.filePath(QStringLiteral("PickerPage.qml")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        // A required property proves the page gets what it was pushed with, and nothing else
        // (an unknown initial property would fail its creation).
        page.write("import QtQuick\nimport Velmar.Dashboard.Routers\n"
                   "Item { objectName: 'picker'; required property string question\n"
                   "  function choose(value) { Router.popWithResult(value) } }\n");
        // Closing flushes the buffered text to disk, so the engine later reads a complete page.
        page.close();
        pickerUrl = QUrl::fromLocalFile(page.fileName());
    }

    void init() {
        openView();
        QTRY_COMPARE(shownDepth(), 1);
    }
    void cleanup() { closeView(); }

    void qmlPushPageReceivesTheResult() {
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nimport Velmar.Dashboard.Routers\n"
                          "QtObject { property var result: 'nada'; property url page\n"
                          "  function open() { Router.pushPage(page, {question: 'Qual?'}).then(r => result = r) } }",
                          QUrl());
        std::unique_ptr<QObject> opener(component.create());
        QVERIFY2(opener, qPrintable(component.errorString()));
        // Must be set before open() runs, since open() reads the page property when it pushes.
        opener->setProperty("page", pickerUrl);
        QMetaObject::invokeMethod(opener.get(), "open");
        QTRY_COMPARE(shownDepth(), 2);
        QCOMPARE(top()->objectName(), QStringLiteral("picker"));
        QCOMPARE(top()->property("question").toString(), QStringLiteral("Qual?"));
        // It stands over the location below it.
        QCOMPARE(router()->stack().last().path, kTestStartRoute);
        QVERIFY(router()->stack().last().routeless);

        const QVariant chosen = QVariantMap{{QStringLiteral("id"), QStringLiteral("x1")}};
        QMetaObject::invokeMethod(top(), "choose", Q_ARG(QVariant, chosen));
        QTRY_COMPARE(shownDepth(), 1);
        // Promise callbacks run later than the pop, so the result is polled; 'nada' would remain
        // if then() never ran.
        QTRY_COMPARE(opener->property("result").toMap().value("id").toString(), QStringLiteral("x1"));
    }

    void closedOtherwiseGivesNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("back") << "pop";
        QTest::newRow("go elsewhere") << "go";
    }
    void closedOtherwiseGivesNothing() {
        QFETCH(QString, how);
        std::optional<QVariant> result;
        const QVariantMap properties{{QStringLiteral("question"), QStringLiteral("Qual?")}};
        // The lambda captures nothing on purpose: its closure dies at the end of this statement,
        // while parameters live on in the suspended coroutine. Only out is a reference, to a local
        // declared before the task.
        auto waiting = [](Router* r, QUrl page, QVariantMap given, std::optional<QVariant>& out) -> QCoro::Task<void> {
            out = co_await r->pushPageForResult(page, given);
        }(router(), pickerUrl, properties, result);
        QTRY_COMPARE(shownDepth(), 2);
        if (how == QLatin1String("pop")) router()->pop();
        else velmar::test::await(router()->goTo(kTestStartRoute));
        // The outer optional tells that the coroutine resumed, the inner variant whether an answer
        // came; here it must be filled with an invalid QVariant.
        QTRY_VERIFY(result.has_value());
        QVERIFY(!result->isValid());
    }
};

VELMAR_TEST_MAIN(TstRouterPushPage)
#include "tst_router_push_page.moc"
