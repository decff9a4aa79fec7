/*
 * Checks the rules behind several presenter pages without showing them: card widths, image zoom,
 * loading plans and the developer page's choice of gateway and API version. The first groups work
 * on plain values and local objects. The developer page tests go through process-wide state,
 * namely the startup values and, for the restart, the router and the navigator key, so they put
 * back what they change before the next row runs.
 */
#include "tests/support/test_support.h"

#include "core/shared/configs/globals.h"
#include "core/shared/configs/navigator_key.h"
#include "core/shared/presenter/cards/card_rules.h"
#include "core/shared/presenter/pages/easter_egg_page_controller.h"
#include "core/shared/presenter/pages/image_zoom.h"
#include "core/shared/presenter/pages/loading_plan.h"
#include "dashboard/settings/routers/router.h"

using namespace velmar;
using namespace velmar::presenter;

class TestPresenterCards : public QObject {
    Q_OBJECT
private slots:
    // A card takes a share of the window, held between two limits. At 300 the shares 0.8 and 0.7
    // give 240 and 210; at 200 they give 160 and 140, both raised to 180; at 2000 they are cut to
    // 290 and 320.
    void cardWidths_data() {
        QTest::addColumn<qreal>("window");
        QTest::addColumn<qreal>("discover");
        QTest::addColumn<qreal>("suggestion");
        QTest::newRow("200") << 200.0 << 180.0 << 180.0;
        QTest::newRow("300") << 300.0 << 240.0 << 210.0;
        QTest::newRow("2000") << 2000.0 << 290.0 << 320.0;
    }
    void cardWidths() {
        QFETCH(qreal, window);
        QFETCH(qreal, discover);
        QFETCH(qreal, suggestion);
        QCOMPARE(CardRules::cardWidth(window, 0.8, 180, 290), discover);
        QCOMPARE(CardRules::cardWidth(window, 0.7, 180, 320), suggestion);
    }

    void doubleTapZoomsAboutThePointAndBack() {
        ImageZoom zoom;
        zoom.doubleTap();  // no press recorded: nothing
        QCOMPARE(zoom.scale(), 1.0);
        zoom.tapDown(100, 50);
        zoom.doubleTap();
        QCOMPARE(zoom.scale(), 3.0);
        // Scaling by 3 about the origin would move (100, 50) to (300, 150), so the matrix also has
        // to shift by (-200, -100) to keep the pressed point in place.
        QCOMPARE(zoom.matrix().map(QPointF(100, 50)), QPointF(100, 50));
        zoom.doubleTap();
        // The whole matrix is compared, so a shift left over from the first zoom would fail here
        // even at scale 1.
        QCOMPARE(zoom.matrix(), QMatrix4x4());
    }

    void zoomButtons() {
        ImageZoom zoom;
        zoom.zoom(1.1, 800, 600);
        zoom.zoom(1.1, 800, 600);
        // Steps multiply, so two of 1.1 give 1.21 and not 1.2. The tolerance leaves room for float
        // rounding.
        QVERIFY(qAbs(zoom.scale() - 1.21) < 1e-5);
        zoom.reset();
        zoom.zoom(0.9, 800, 600);
        QVERIFY(qAbs(zoom.scale() - 0.9) < 1e-6);  // below the gestures' minimum
        // Reset has to drop the pan as well as the scale, hence the comparison with the identity
        // matrix.
        zoom.pan(30, -20);
        zoom.reset();
        QCOMPARE(zoom.matrix(), QMatrix4x4());
    }

    // The factor applies to the current scale before the limits do: 10 times 1 is cut to 3, then
    // 0.01 times 3 is 0.03 and is raised to 1.
    void gesturesStayWithinOneToThree() {
        ImageZoom zoom;
        zoom.scaleAbout(10, 0, 0);
        QCOMPARE(zoom.scale(), 3.0);
        zoom.scaleAbout(0.01, 0, 0);
        QCOMPARE(zoom.scale(), 1.0);
    }

    // A number without a plan, such as 0 or 7, gives an empty list and not an error.
    void loadingPlans() {
        QVERIFY(LoadingPlan::convertEnums(0).isEmpty());
        QVERIFY(LoadingPlan::convertEnums(7).isEmpty());
        QCOMPARE(LoadingPlan::convertEnums(2).size(), 7);
        QCOMPARE(LoadingPlan::convertEnums(3).size(), 7);
        QCOMPARE(LoadingPlan::convertEnums(6).at(0).toMap().value("height").toReal(), 15.0);
    }

    void developerPageReadsTheStartupValues_data() {
        QTest::addColumn<int>("apiVersion");
        QTest::addColumn<bool>("devGateway");
        QTest::newRow("production") << 5 << false;
        QTest::newRow("raised version") << 999 << false;
        QTest::newRow("sandbox") << 5 << true;
    }
    void developerPageReadsTheStartupValues() {
        QFETCH(int, apiVersion);
        QFETCH(bool, devGateway);
        resetStartupValues();
        startup().apiVersion = apiVersion;
        startup().devGateway = devGateway;
        EasterEggPageController page;
        // The flag says only that the version differs from the base one, not by how much.
        QCOMPARE(page.highVersion(), apiVersion != startup().baseApiVersion);
        QCOMPARE(page.sandbox(), devGateway);
        // Toggling changes only the page.
        page.setSandbox(!devGateway);
        page.setHighVersion(apiVersion == 5);
        QCOMPARE(startup().devGateway, devGateway);
        QCOMPARE(startup().apiVersion, apiVersion);
        resetStartupValues();
    }

    // Only a change of gateway signs out; the version alone keeps the session.
    void developerPageSignsOutOnlyWhenTheGatewaySwitches_data() {
        QTest::addColumn<bool>("sandbox");
        QTest::addColumn<bool>("highVersion");
        QTest::addColumn<int>("signOuts");
        QTest::newRow("version only") << false << true << 0;
        QTest::newRow("gateway") << true << false << 1;
        QTest::newRow("both") << true << true << 1;
    }
    void developerPageSignsOutOnlyWhenTheGatewaySwitches() {
        QFETCH(bool, sandbox);
        QFETCH(bool, highVersion);
        QFETCH(int, signOuts);
        resetStartupValues();
        routers::Router* router = routers::Router::instance();
        router->reset();
        int signedOut = 0;
        auto services = std::make_shared<routers::RouterServices>();
        services->signOut = [&signedOut]() -> QCoro::Task<void> {
            ++signedOut;
            co_return;
        };
        router->setServices(services);
        // The page navigates through the navigator key, which the shell lends the router's goTo.
        navigatorKey()->setHasContext(true);
        // The path is taken by value so that it lives in the coroutine frame and stays valid after
        // the caller's string is gone.
        navigatorKey()->setAwaitableGo([router](QString path, NavigatorKey::Mode) -> QCoro::Task<void> {
            auto going = router->goTo(std::move(path));
            co_await std::move(going);
        });
        EasterEggPageController page;
        page.setSandbox(sandbox);
        page.setHighVersion(highVersion);
        // The flags set above reach the startup values through this call, and waiting for the
        // coroutine lets the sign-out and the navigation finish before the checks.
        test::await(page.saveAndRestart());
        QCOMPARE(signedOut, signOuts);
        QCOMPARE(startup().devGateway, sandbox);
        QCOMPARE(startup().apiVersion, highVersion ? 999 : startup().baseApiVersion);
        QCOMPARE(router->stack().last().name, QStringLiteral("/"));
        // The navigator key, the router and the startup values outlive this test. The key goes
        // first, as its handler still points at the router.
        navigatorKey()->reset();
        router->reset();
        resetStartupValues();
    }
};

VELMAR_TEST_MAIN(TestPresenterCards)
#include "tst_presenter_cards.moc"
