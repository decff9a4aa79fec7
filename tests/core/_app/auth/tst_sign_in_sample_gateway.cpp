/*
 * Runs the page controllers without any drawn page against the gateway simulator's handlers. The
 * handlers are registered once for the whole class, while the flow is reset to the welcome route
 * before each test function. A test passes data on as the program does: a controller submits, the
 * router's top location changes, and the next controller receives the router's top record. Results
 * are read from the router, the user store and the fake platform's storage.
 */
#include "tests/core/_app/auth/auth_test_fixture.h"

#include "core/_app/auth/check_email_page_controller.h"
#include "core/features/apis/api.h"
#include "core/features/apis/auth_api.h"
#include "core/shared/configs/globals.h"
#include "core/shared/utils/jwt_decoder.h"
#include "tests/support/sample_service.h"
#include "tests/support/gateway/fixture_store.h"
#include "core/_app/auth/login_page_controller.h"
#include "core/_app/auth/redefine_password_page_controller.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/_app/auth/onboarding/onboarding_page_controller.h"
#include "core/_app/auth/register/register_review_page_controller.h"
#include "tools/gateway-sim/sim_handlers.h"

using namespace velmar;
using namespace velmar::auth;

// The sign-in and registration pages against the sample gateway's own handlers: the same
// code the running program talks to when no real service is configured.
class TestSignInSampleGateway : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() {
        sim::registerSimHandlers(m_gw, m_fixtures);
        m_service.start(test::SampleService::Replies::SetByTest);
    }
    void init() { test::resetFlow(m_service, "/auth/user/welcome"); }

    void demoAccountSignsInThroughThePages() {
        OnboardingPageController welcome;
        welcome.setWindowWidth(400);
        welcome.setWindowHeight(800);
        // The first press comes before an email is set; the second one, with the email in place,
        // is the one that must lead to the login page.
        welcome.mainButton();
        welcome.setEmail("ana@velmar.app");
        welcome.mainButton();
        QTRY_COMPARE(test::topLocation(), "/auth/user/login");

        LoginPageController login;
        // The login controller gets its account from the record of the top route, so this must
        // follow the wait for the login location.
        login.setRecord(test::topRecord());
        QCOMPARE(login.greeting(), "Olá, ana");
        QCOMPARE(login.avatar(), "AS");
        // Differs from the right password in the last digit only. The attempt must leave an error
        // and no current user, and the same controller must then accept the right password.
        login.setPassword("Velmar@2025");
        login.login();
        QTRY_COMPARE(login.error(), "As credenciais informadas estão erradas. Verifique as e tente novamente.");
        QVERIFY(!userSM()->current());

        login.setPassword("Velmar@2026");
        login.login();
        QTRY_COMPARE(test::topLocation(), "/");
        QCOMPARE(routers::Router::instance()->depth(), 1);
        QCOMPARE(userSM()->current()->name, "Ana Souza");
        const QString access = m_platform.secure.value("accessToken").toString();
        QVERIFY(JwtDecoder::getDate(access).has_value());
        QVERIFY(!JwtDecoder::isExpired(access));
        // The access token belongs in secure storage; the user stored in the plain preferences
        // must not contain it.
        QVERIFY(!m_platform.preferences.value("user").toString().contains(access));

        // The session renews against the same gateway.
        const User renewed = test::await(Api::auth().newRefreshToken());
        QCOMPARE(renewed.id, "user-demo-001");
        QVERIFY(renewed.accessToken && !JwtDecoder::isExpired(*renewed.accessToken));
    }

    void incompleteAndUnknownAccounts_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("expected");
        QTest::newRow("incomplete") << "pendente@velmar.app" << "/auth/complete-account";
        QTest::newRow("unknown") << "nova.pessoa@velmar.app" << "/auth/user/register/basic";
    }
    void incompleteAndUnknownAccounts() {
        QFETCH(QString, email);
        QFETCH(QString, expected);
        CheckEmailPageController page;
        page.setEmail(email);
        // Nothing but the email is sent, so the route reached depends on what the gateway answers
        // about that account.
        page.submit();
        QTRY_COMPARE(test::topLocation(), expected);
    }

    void registeredAccountCanSignIn() {
        RegisterParams params = RegisterParams::fromMap(
            Json{{"documentNumber", "52998224725"}, {"documentType", "cpf"}, {"name", "Carla Dias"},
                 {"email", "carla@velmar.app"},    {"password", "Senha@2026"}, {"birthday", "01-02-1995"},
                 {"phone", "+5511987650000"}});
        updateRegisterUserState(params);
        RegisterReviewPageController review;
        // The record given to the review page has its password blanked, while
        // updateRegisterUserState() received the complete parameters. The later sign-in with
        // "Senha@2026" therefore shows that the account was created with the password from that
        // state and not from the record.
        review.setRecord(QVariant::fromValue(params.with_password(QString())));
        review.createAccount();
        QTRY_COMPARE(test::topLocation(), "/auth/user/register/welcome");
        QCOMPARE(userSM()->current()->name, "Carla Dias");

        // The new account has to outlive this reset, since the rest of the test signs in with it.
        test::resetFlow(m_service);
        CheckEmailPageController check;
        check.setEmail("carla@velmar.app");
        check.submit();
        QTRY_COMPARE(test::topLocation(), "/auth/user/login");
        LoginPageController login;
        login.setRecord(test::topRecord());
        login.setPassword("Senha@2026");
        login.login();
        QTRY_COMPARE(test::topLocation(), "/");
        QCOMPARE(userSM()->current()->email.value_or(QString()), "carla@velmar.app");
    }

    // The change needs the current password; afterwards only the new one signs in.
    void passwordChangeChecksTheCurrentOne() {
        // The login page's error, empty once signed in.
        const auto signIn = [](const QString& password) -> QString {
            // The lambda returns a QString, so QtTest's checking macros, which leave the function
            // with a plain return, cannot be used inside it. Each wait that runs out returns its
            // own text instead, and the caller's comparison then shows which stage failed.
            CheckEmailPageController check;
            check.setEmail("membro@velmar.app");
            check.submit();
            if (!QTest::qWaitFor([] { return test::topLocation() == "/auth/user/login"; })) return "no login page";
            LoginPageController login;
            login.setRecord(test::topRecord());
            login.setPassword(password);
            login.login();
            // Waits for either outcome, so a refused password ends the wait as soon as the error
            // appears instead of running into the timeout.
            if (!QTest::qWaitFor([&] { return test::topLocation() == "/" || !login.error().isEmpty(); }))
                return "no answer";
            return login.error();
        };
        QCOMPARE(signIn("Velmar@2026"), QString());

        RedefinePasswordPageController page;
        // Both spies exist before changePassword() is called, so no signal it leads to can be
        // missed.
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        QSignalSpy done(&page, &RedefinePasswordPageController::done);
        page.setCurrentPassword("Errada@2026");
        page.setNewPassword("Nova@20266");
        page.setConfirmation("Nova@20266");
        page.changePassword();
        QVERIFY(dialogs.wait());
        QCOMPARE(dialogs.front().at(1).toString(), "A senha atual está incorreta.");
        QCOMPARE(done.size(), 0);
        // A refused change keeps the new password in the page, which is why the second attempt
        // sets only the current one.
        QCOMPARE(page.newPassword(), "Nova@20266");

        page.setCurrentPassword("Velmar@2026");
        page.changePassword();
        QVERIFY(done.wait());

        // The changed password must survive the reset: the old one is refused after it and the new
        // one accepted. This account is used by no other test function here, so the change does
        // not disturb their sign-ins.
        test::resetFlow(m_service, "/auth/user/welcome");
        QCOMPARE(signIn("Velmar@2026"), "As credenciais informadas estão erradas. Verifique as e tente novamente.");
        test::resetFlow(m_service, "/auth/user/welcome");
        QCOMPARE(signIn("Nova@20266"), QString());
    }

private:
};

VELMAR_TEST_MAIN(TestSignInSampleGateway)
#include "tst_sign_in_sample_gateway.moc"
