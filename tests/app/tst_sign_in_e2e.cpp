#include "tests/support/test_support.h"

#include "tests/support/platform_fakes.h"
#include "embedding/view_controller.h"
#include "tests/support/gateway/fixture_store.h"
#include "host/main_window.h"
#include "tests/support/page_driver.h"
#include "tools/gateway-sim/sim_handlers.h"

#include <QQmlComponent>
#include <QSignalSpy>

using namespace velmar;

// A first run of the program: no stored user, so the welcome carousel opens; the member signs
// in through its e-mail entry and the password page and lands on the home page. Only the
// keychain, preferences, device and network channels are in-memory stand-ins.
class TestSignInEndToEnd : public QObject {
    Q_OBJECT

    std::unique_ptr<host::MainWindow> window;
    std::unique_ptr<QObject> router;  // reads App's router from QML

    QString location() const { return router ? router->property("location").toString() : QString(); }

private slots:
    void initTestCase() {
        qputenv("VELMAR_CONNECTIVITY_HOST", "127.0.0.1");
        qputenv("VELMAR_APP_LIBRARY", VELMAR_APP_LIBRARY_FILE);
        qunsetenv("VELMAR_START_ROUTE");
        sim::registerSimHandlers(m_gw, m_fixtures);
        m_gw.useForThisProcess();
    }

    void firstRunSignsInAndLandsOnHome() {
        window = std::make_unique<host::MainWindow>(QRect(0, 0, 480, 900), Qt::Window);
        window->awakeFromNib();
        m_platform.install();  // over the registered plug-ins, before App starts
        auto* controller = window->contentViewController();
        QSignalSpy started(controller, &embedding::ViewController::appStarted);
        QSignalSpy failed(controller, &embedding::ViewController::appFailed);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY(!started.isEmpty() || !failed.isEmpty());
        QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.first().first().toString()));

        QQmlComponent reader(controller->engine());
        reader.setData("import QtQml\nimport Velmar.Dashboard.Routers\n"
                       "QtObject { readonly property string location: Router.current.location || \"\" }",
                       QUrl());
        router.reset(reader.create());
        QVERIFY2(router, qPrintable(reader.errorString()));

        // The splash page finds no stored user and opens the welcome carousel.
        const test::PageDriver page(window.get());
        QTRY_COMPARE_WITH_TIMEOUT(location(), QStringLiteral("/auth/user/welcome"), 10000);
        QTRY_VERIFY(page.settled() && page.button("Entrar / Criar conta"));

        // Swipes page the cards and the indicator follows (the carousel would advance only
        // after eight seconds on a card).
        auto* pager = page.find<QQuickItem>("pager");
        QVERIFY(pager);
        QObject* indicator = nullptr;
        for (QQuickItem* item : page.find<QQuickItem>("indicatorBox")->childItems())
            if (item->metaObject()->indexOfProperty("current") >= 0) indicator = item;
        QVERIFY(indicator);
        const QPoint middle = test::PageDriver::centreOf(pager);
        const QPoint left(-int(pager->width() * 0.6), 0);
        for (int expected : {1, 2}) {
            page.drag(middle, left);
            QTRY_COMPARE(indicator->property("current").toInt(), expected);
        }
        page.drag(middle, -left);
        QTRY_COMPARE(indicator->property("current").toInt(), 1);

        page.click(page.button("Entrar / Criar conta"));  // shows the e-mail entry
        QTRY_VERIFY(page.input());
        page.type(page.input(), "ana@velmar.app");
        page.click(page.button("Entrar / Criar conta"));  // submits it
        QTRY_COMPARE(location(), QStringLiteral("/auth/user/login"));

        QTRY_VERIFY(page.settled() && page.button("Acessar") && page.input());
        page.type(page.input(), "Velmar@2026");
        page.click(page.button("Acessar"));
        QTRY_COMPARE_WITH_TIMEOUT(location(), QStringLiteral("/home"), 10000);
        QCOMPARE(m_gw.requestsTo("auth/v1/login").size(), size_t(1));
        QVERIFY(m_platform.secure.contains("accessToken"));
        QVERIFY(!m_platform.preferences.value("user").toString().contains("accessToken"));

        router.reset();
        window.reset();
    }

private:
    test::FixtureStore m_fixtures;
    test::TestGateway m_gw;
    test::PlatformFakes m_platform;
};

VELMAR_TEST_MAIN(TestSignInEndToEnd)
#include "tst_sign_in_e2e.moc"
