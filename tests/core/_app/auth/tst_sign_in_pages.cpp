/*
 * Drives the drawn sign-in pages from the onboarding route to the home route. The fixture supplies
 * the sample service, the fake platform and the gateway whose handlers answer the requests. Setup
 * has to come before the window opens, because the start route and the extra route are fixed
 * there. The test then types, clicks and waits on the router's top location, and at the end checks
 * the user store and the secure storage.
 */
#include "tests/core/_app/auth/auth_test_fixture.h"
#include "tests/support/sample_service.h"
#include "tests/support/page_driver.h"
#include "tests/support/router_view_window.h"

#include "core/commons/icons/icon_adapter.h"
#include "core/shared/configs/globals.h"
#include "tests/support/gateway/fixture_store.h"
#include "tools/gateway-sim/sim_handlers.h"

#include <QtQml/qqmlextensionplugin.h>

// The macro references a statically linked QML plugin from this executable. Without it the linker
// may drop the plugin, and its QML module could not be imported at run time.
Q_IMPORT_QML_PLUGIN(Velmar_App_AuthPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Dashboard_RoutersPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_PresenterPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_StatePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_IconsPlugin)

using namespace velmar;

// The sign-in pages as the user meets them, against the sample gateway's handlers: typing
// into the fields and pressing the buttons of the drawn pages.
class TestSignInPages : public QObject, private test::UsesSampleService {
    Q_OBJECT

private slots:
    void initTestCase() {
        qputenv("VELMAR_START_ROUTE", "/auth/user/onboarding");  // where the view opens
        routers::setExtraRoutes({splashStandIn()});  // where signing in ends
        sim::registerSimHandlers(m_gw, m_fixtures);
        m_service.start(test::SampleService::Replies::SetByTest);
        registerIconFonts();
    }

    void signsInThroughTheDrawnPages() {
        test::resetFlow(m_service);
        test::RouterWindow shown;
        const QString error = shown.open(QSize(800, 900));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const test::PageDriver page(shown.window.get());
        QTRY_COMPARE(test::topLocation(), "/auth/user/onboarding");
        QTRY_VERIFY(page.top() && page.button("Continuar"));
        // Waiting for the button alone is not enough: input is sent only once the page has also
        // settled.
        QTRY_VERIFY(page.settled());

        page.type(page.input(), "ana@velmar.app");
        page.click(page.button("Continuar"));
        QTRY_COMPARE(test::topLocation(), "/auth/user/login");
        QTRY_VERIFY(page.top() && page.button("Acessar") && page.input());
        QTRY_VERIFY(page.settled());  // transition over
        page.type(page.input(), "Velmar@2026");
        page.click(page.button("Acessar"));
        // Signing in is asynchronous, so the user is polled for; on failure the errors shown on
        // the page become the message.
        QTRY_VERIFY2(userSM()->current().has_value(), qPrintable(page.errorsShown()));
        QTRY_COMPARE(routers::Router::instance()->depth(), 1);
        QCOMPARE(test::topLocation(), "/");
        QCOMPARE(userSM()->current()->name, "Ana Souza");
        QVERIFY(m_platform.secure.contains("accessToken"));
    }

private:
};

VELMAR_TEST_MAIN(TestSignInPages)
#include "tst_sign_in_pages.moc"
