#include "tests/support/recording_navigator.h"
#include "tests/support/test_support.h"

#include "core/shared/presenter/navigation.h"

#include <QJSEngine>
#include <QQmlEngine>

using namespace velmar;

// The QML side of the navigation door: a page's call reaches the navigator with plain values
// (not QML's wrappers), and a push hands the page's result back to the script.
class TestNavigation : public QObject {
    Q_OBJECT

    // Runs the script with the singleton in scope, as a page sees it.
    static QJSValue evaluate(QQmlEngine& engine, const QString& script) {
        engine.globalObject().setProperty("Navigation",
                                          engine.newQObject(presenter::Navigation::create(&engine, &engine)));
        return engine.evaluate(script);
    }

private slots:
    void init() {
        NavigatorKey::instance()->reset();
        NavigatorKey::instance()->setDefaultNavigator({});
    }

    void scriptPushGetsThePagesResult() {
        test::RecordingNavigator nav;
        nav.answers << QStringLiteral("saved");
        QQmlEngine engine;
        const QJSValue run = evaluate(engine, QStringLiteral(
            "var out = 'waiting'; Navigation.push('/igreja/c1/news/new', {kind: 'news', n: 2})"
            ".then(function(r) { out = r })"));
        QVERIFY2(!run.isError(), qPrintable(run.toString()));
        QTRY_COMPARE(engine.globalObject().property("out").toString(), QStringLiteral("saved"));
        QCOMPARE(nav.calls, QStringList{"push /igreja/c1/news/new"});
        QCOMPARE(nav.records.at(0).metaType(), QMetaType::fromType<QVariantMap>());
        QCOMPARE(nav.records.at(0).toMap().value("n").toInt(), 2);
    }

    void scriptClosesAndReplacesWithPlainValues() {
        test::RecordingNavigator nav;
        QQmlEngine engine;
        const QJSValue run = evaluate(engine, QStringLiteral(
            "Navigation.popWithResult({saved: true}); Navigation.pop();"
            "Navigation.replace('/x', [1, 2]); Navigation.go('/home')"));
        QVERIFY2(!run.isError(), qPrintable(run.toString()));
        QCOMPARE(nav.calls, (QStringList{"pop", "pop", "replace /x", "go /home"}));
        QCOMPARE(nav.records.at(0).toMap().value("saved").toBool(), true);
        QVERIFY(!nav.records.at(1).isValid());
        QCOMPARE(nav.records.at(2).metaType(), QMetaType::fromType<QVariantList>());
    }
};

VELMAR_TEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
