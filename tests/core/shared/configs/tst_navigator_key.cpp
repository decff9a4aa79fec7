#include "tests/support/recording_navigator.h"
#include "tests/support/test_support.h"

#include "core/shared/configs/navigator_key.h"
#include "core/shared/navigation/navigator.h"

#include <QSignalSpy>

using namespace velmar;

// The one door of navigation: each page operation reaches the navigator lent to the key, a
// test's over the default one, and nothing happens without one.
class TestNavigatorKey : public QObject {
    Q_OBJECT
private slots:
    void init() {
        NavigatorKey::instance()->reset();
        NavigatorKey::instance()->setDefaultNavigator({});
    }

    void everyPageOperationReachesTheNavigator() {
        test::RecordingNavigator nav;
        nav.answers << QStringLiteral("saved") << 7;
        NavigatorKey* key = NavigatorKey::instance();
        QCOMPARE(test::await(key->pushForResult(QStringLiteral("/a"), QStringLiteral("ra"))).toString(),
                 QStringLiteral("saved"));
        QCOMPARE(test::await(key->pushPageForResult(QUrl(QStringLiteral("qrc:/P.qml")), {{"k", 1}})).toInt(), 7);
        key->push(QStringLiteral("/b"));
        key->replaceAll(QStringLiteral("/c"), 3);
        test::await(key->goTo(QStringLiteral("/d")));
        key->replace(QStringLiteral("/e"));
        test::await(key->replaceTop(QStringLiteral("/f"), QStringLiteral("rf")));
        key->pop();
        key->popWithResult(true);
        QCOMPARE(nav.calls, (QStringList{"push /a", "page qrc:/P.qml", "push /b", "go /c", "go /d", "replace /e",
                                         "replace /f", "pop", "pop"}));
        QCOMPARE(nav.records.at(0).toString(), QStringLiteral("ra"));
        QCOMPARE(nav.records.at(1).toMap().value("k").toInt(), 1);
        QCOMPARE(nav.records.at(3).toInt(), 3);
        QCOMPARE(nav.records.at(6).toString(), QStringLiteral("rf"));
        QVERIFY(!nav.records.at(7).isValid());  // pop closes without a result
        QCOMPARE(nav.records.at(8).toBool(), true);

        QVERIFY(!key->canPop());
        nav.depth = 2;
        QVERIFY(key->canPop());
        nav.routes << QStringLiteral("/igreja/c1");
        QVERIFY(key->hasRoute(QStringLiteral("/igreja/c1")));
        QVERIFY(!key->hasRoute(QStringLiteral("/igreja/c2")));
    }

    // No router and no test navigator: a push ends at once with nothing, nothing can pop and
    // no path is a route.
    void withoutNavigatorNothingHappens() {
        NavigatorKey* key = NavigatorKey::instance();
        QVERIFY(!key->navigator());
        QVERIFY(!test::await(key->pushForResult(QStringLiteral("/a"))).isValid());
        QVERIFY(!test::await(key->pushPageForResult(QUrl(QStringLiteral("qrc:/P.qml")))).isValid());
        test::await(key->goTo(QStringLiteral("/a")));
        test::await(key->replaceTop(QStringLiteral("/a")));
        key->push(QStringLiteral("/a"));
        key->pop();
        QVERIFY(!key->canPop());
        QVERIFY(!key->hasRoute(QStringLiteral("/")));
    }

    // A test's navigator stands over the default (the router) until reset or its end.
    void lentNavigatorStandsOverTheDefault() {
        test::RecordingNavigator fallback;
        NavigatorKey* key = NavigatorKey::instance();
        key->setNavigator(nullptr);
        key->setDefaultNavigator([&fallback]() -> navigation::Navigator* { return &fallback; });
        {
            test::RecordingNavigator lent;
            key->push(QStringLiteral("/lent"));
            QCOMPARE(lent.calls, QStringList{"push /lent"});
            key->reset();
            key->push(QStringLiteral("/after-reset"));
            QCOMPARE(lent.calls, QStringList{"push /lent"});
            key->setNavigator(&lent);
        }
        key->push(QStringLiteral("/after-end"));
        QCOMPARE(fallback.calls, (QStringList{"push /after-reset", "push /after-end"}));
    }

    // Code without a screen navigates by signal, and only while a view shows the router; the
    // page operations do not wait for a view.
    void goWithoutContextStaysSilent() {
        test::RecordingNavigator nav;
        NavigatorKey* key = NavigatorKey::instance();
        QSignalSpy navigated(key, &NavigatorKey::navigate);
        key->go(QStringLiteral("/offline-mode"), NavigatorKey::Mode::Replace);
        QCOMPARE(navigated.count(), 0);
        key->setHasContext(true);
        key->go(QStringLiteral("/offline-mode"), NavigatorKey::Mode::Replace);
        QCOMPARE(navigated.count(), 1);
        QVERIFY(nav.calls.isEmpty());
        key->setHasContext(false);
        key->push(QStringLiteral("/a"));
        QCOMPARE(nav.calls, QStringList{"push /a"});
    }
};

VELMAR_TEST_MAIN(TestNavigatorKey)
#include "tst_navigator_key.moc"
