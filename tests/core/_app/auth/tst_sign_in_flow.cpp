/*
 * Drives the page controllers for email check, login and password change against scripted gateway
 * replies, then checks where the router ends up and what was sent and stored. A typical test
 * registers a reply, sets fields on a controller it makes itself, triggers the action and waits
 * for the asynchronous result. Router, user and church state and the feedback counters are shared
 * by the whole process, so the per-test reset has to run before each case. Preferences and the
 * secure store are inspected separately because profile and tokens must not end up in the same
 * place.
 */
#include "tests/core/_app/auth/auth_test_fixture.h"

#include "core/_app/auth/check_email_page_controller.h"
#include "core/features/user/data/user_db.h"
#include "core/features/auth/domain/entities/check_if_user_exists_params.h"
#include "core/shared/configs/globals.h"
#include "core/_app/auth/login_page_controller.h"
#include "core/_app/auth/auth_flow.h"
#include "core/_app/auth/redefine_password_page_controller.h"

using namespace velmar;
using namespace velmar::auth;
using velmar::test::GatewayReply;

namespace {
// Packs the three fields as JSON in base64, the shape the email check reads back from the reply.
// What decides the outcome is the distance between request and valid, not their absolute values.
std::string hashOf(qint64 request, qint64 valid, bool completed) {
    const Json token{{"request", request}, {"valid", valid}, {"accountCompleted", completed}};
    return QByteArray::fromStdString(token.dump()).toBase64().toStdString();
}
// With the default offset the hash holds 1000 and 1017, a distance of 17 that matches the value
// set in initTestCase. Passing 16 gives 1000 and 1016, which breaks the relation while userExists
// stays as given.
GatewayReply checkReply(bool exists, bool completed, qint64 offset = 17) {
    return GatewayReply::envelope(Json{{"email", "ana@example.org"},
                                       {"avatar", "AS"},
                                       {"userExists", exists},
                                       {"hash", hashOf(1000, 1000 + offset, completed)}});
}
// The record the login page receives from the email check. Login and forgot-password take the
// address from here, since these tests never type one on that page.
QVariant answer(bool exists) {
    return QVariant::fromValue(CheckIfUserExistsParams{"ana@example.org", "AS", exists});
}
}  // namespace

// m_service, m_gw and m_platform are inherited from the fixture base. Qt Test runs the private
// slots as tests, and a slot ending in _data supplies the rows for the slot of the same name.
class TestSignInFlow : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Must equal the default offset of checkReply. With a different value here, the rows that
        // expect a known account would be sent to registration instead.
        qputenv("VELMAR_EMAIL_CHECK_OFFSET", "17");
        m_service.start(test::SampleService::Replies::SetByTest);
    }
    // Qt Test calls this before every test function and again before every data row, so a row
    // can't see the stack, requests or session left by the previous one.
    void init() { test::resetFlow(m_service); }

    void emailCheckLeadsOn_data() {
        QTest::addColumn<GatewayReply>("reply");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("recordIsEmail");
        QTest::newRow("complete account") << checkReply(true, true) << "" << "/auth/user/login" << false;
        QTest::newRow("incomplete account") << checkReply(true, false) << "" << "/auth/complete-account" << false;
        // userExists is true here, yet the expected page is registration: the relation between the
        // hash numbers outweighs the flag. 1016 - 1000 is 16, not the configured 17.
        QTest::newRow("relation fails: unknown") << checkReply(true, true, 16) << "" << "/auth/user/register/basic" << true;
        QTest::newRow("no hash numbers: unknown")
            << GatewayReply::envelope(Json{{"email", "x"}, {"userExists", false}, {"hash", "e30="}}) << ""
            << "/auth/user/register/basic" << true;
        // The target arrives percent-encoded inside the next location, each slash as %2F, so that
        // it stays one query value.
        QTest::newRow("redirect travels") << checkReply(true, true) << "/igreja/c1"
                                          << "/auth/user/login?redirectUrl=%2Figreja%2Fc1" << false;
        QTest::newRow("foreign redirect dropped") << checkReply(true, true) << "https://evil.example/x"
                                                  << "/auth/user/login" << false;
    }
    void emailCheckLeadsOn() {
        QFETCH(GatewayReply, reply);
        QFETCH(QString, query);
        QFETCH(QString, expected);
        QFETCH(bool, recordIsEmail);
        m_gw.reply("GET", "auth/v1/check-email-exists", reply);
        CheckEmailPageController page;
        if (!query.isEmpty()) page.setQuery({{"redirectUrl", query}});
        page.setEmail("ana@example.org");
        page.submit();
        // submit() returns before the reply is handled, so the location is polled. The checks
        // after it run once and rely on the navigation coming last.
        QTRY_COMPARE(test::topLocation(), expected);
        // The record differs in type by destination: registration gets the bare address as a
        // string, the other pages get the whole CheckIfUserExistsParams.
        if (recordIsEmail) QCOMPARE(test::topRecord().toString(), "ana@example.org");
        else QCOMPARE(test::topRecord().value<CheckIfUserExistsParams>().email, "ana@example.org");
        // Zero means that the loading indicator raised for the request was taken down again; an
        // unbalanced count would leave it showing after the page has changed.
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
        QCOMPARE(m_gw.requestsTo("auth/v1/check-email-exists").size(), size_t(1));
    }

    void invalidEmailSendsNothing_data() {
        QTest::addColumn<QString>("email");
        QTest::newRow("no dot after @") << "ana@example";
        QTest::newRow("blank inside") << "ana souza@example.org";
        QTest::newRow("trailing blank") << "ana@example.org ";
        QTest::newRow("one-letter label") << "ana@example.o";
    }
    void invalidEmailSendsNothing() {
        QFETCH(QString, email);
        CheckEmailPageController page;
        page.setEmail(email);
        page.submit();
        QCOMPARE(page.emailError(), "Digite um e-mail válido. Você pode usar letras, números e ._-@");
        // Editing clears the message without validating again: "ana@examplex" still has no dot
        // after the @, yet the error must be gone until the next submit.
        page.setEmail(email + "x");
        QCOMPARE(page.emailError(), "");
        // Runs the event loop for a moment, so a request sent late would be counted. Checking at
        // once could pass just because nothing had been dispatched yet.
        QTest::qWait(50);
        QCOMPARE(m_gw.requestCount(), size_t(0));
    }

    void emailCheckFailureShowsDialogAndStays() {
        m_gw.reply("GET", "auth/v1/check-email-exists", GatewayReply::failure("Serviço indisponível"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        CheckEmailPageController page;
        page.setEmail("ana@example.org");
        page.submit();
        // The dialog carries the title first and the gateway's own message second. The location
        // afterwards is the one the reset starts from, and the typed address must survive so the
        // user can retry.
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), "Ocorreu um erro");
        QCOMPARE(dialogs.at(0).at(1).toString(), "Serviço indisponível");
        QCOMPARE(test::topLocation(), "/auth/user/onboarding");
        QCOMPARE(page.email(), "ana@example.org");
    }

    void shortPasswordSendsNothing() {
        LoginPageController page;
        page.setRecord(answer(true));
        // Seven characters are refused on the page itself, before a request is made.
        page.setPassword("1234567");
        page.login();
        QCOMPARE(page.error(), "Senha muito curta");
        QTest::qWait(50);
        QCOMPARE(m_gw.requestCount(), size_t(0));
    }

    void wrongPasswordShowsMessageAndStays() {
        // The status 403 comes with code 4033 in the body, and the page must turn that into its
        // own Portuguese text.
        m_gw.reply("POST", "auth/v1/login", GatewayReply::json(Json{{"code", 4033}}, 403));
        // Puts the login route on the stack first; otherwise the later check that the location is
        // unchanged would have nothing to compare with. The controller below is separate from this
        // route.
        routers::Router::instance()->push("/auth/user/login", answer(true));
        QTRY_COMPARE(test::topLocation(), "/auth/user/login");
        LoginPageController page;
        page.setRecord(answer(true));
        page.setPassword("errada123");
        page.login();
        QTRY_COMPARE(page.error(), "As credenciais informadas estão erradas. Verifique as e tente novamente.");
        QCOMPARE(test::topLocation(), "/auth/user/login");
        // A refused login must leave no trace in memory, in the preferences or in the secure
        // store.
        QVERIFY(!userSM()->current());
        QVERIFY(!m_platform.preferences.contains("user"));
        QVERIFY(m_platform.secure.isEmpty());
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
        // As on the email page, typing clears the message, whether or not the new password is
        // right.
        page.setPassword("errada1234");
        QCOMPARE(page.error(), "");
    }

    void successStoresSessionAndLeavesFlow_data() {
        QTest::addColumn<QString>("redirect");
        QTest::addColumn<QStringList>("stack");
        // The sign-in pages must be gone from the stack, so going back from the home page can't
        // return to them. An accepted redirect is placed above "/", and an unknown path leaves "/"
        // alone.
        QTest::newRow("plain") << "" << QStringList{"/"};
        QTest::newRow("redirect on top") << "/jogos/2048" << QStringList{"/", "/jogos/2048"};
        QTest::newRow("unknown path ignored") << "/nao/existe/aqui" << QStringList{"/"};
    }
    void successStoresSessionAndLeavesFlow() {
        QFETCH(QString, redirect);
        QFETCH(QStringList, stack);
        const QString access = test::validJwt();
        // The first envelope argument is the user, the second the tokens. They arrive apart and
        // are also checked in separate stores below.
        m_gw.reply("POST", "auth/v1/login",
                   GatewayReply::envelope({{"_id", "u1"}, {"name", "Ana Souza"}, {"email", "ana@example.org"}},
                                          {{"accessToken", access.toStdString()}, {"refreshToken", "refresh-1"}}));
        routers::Router::instance()->push("/auth/user/login", answer(true));
        // Depth 2 is the starting page plus login. Waiting for it keeps the push from landing
        // after login() has already rebuilt the stack.
        QTRY_COMPARE(routers::Router::instance()->depth(), 2);
        LoginPageController page;
        page.setRecord(answer(true));
        // Set by property name, so renaming "query" in the controller would not fail to compile;
        // the redirect would just not arrive and the "redirect on top" row would fail.
        if (!redirect.isEmpty()) page.setProperty("query", QVariantMap{{"redirectUrl", redirect}});
        page.setPassword("Velmar@2026");
        page.login();
        QTRY_VERIFY(userSM()->current().has_value());
        QTRY_COMPARE(test::stackLocations(), stack);

        const auto body = m_gw.requestsTo("auth/v1/login").at(0).json();
        QVERIFY(body["email"] == "ana@example.org");
        QVERIFY(body["password"].get<std::string>() != "Velmar@2026");
        // RSA output is as long as the key's modulus: 1024 bits / 8 = 128 bytes. A 2048-bit key
        // would give 256, so this number has to change along with the key size.
        QCOMPARE(QByteArray::fromBase64(QByteArray::fromStdString(body["password"].get<std::string>())).size(), 128);  // the development key's RSA-1024 block
        QCOMPARE(body["did"].get<std::string>().size(), size_t(64));
        QVERIFY(!body["userAgent"].get<std::string>().empty());

        // The profile goes to the preferences in readable form, so neither token may appear in it.
        // Both belong in the secure store.
        const QString stored = m_platform.preferences.value("user").toString();
        QVERIFY(stored.contains("ana@example.org"));
        QVERIFY(!stored.contains(access));
        QVERIFY(!stored.contains("refresh-1"));
        QCOMPARE(m_platform.secure.value("accessToken").toString(), access);
        QCOMPARE(m_platform.secure.value("refreshToken").toString(), "refresh-1");
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
    }

    // A secure store that cannot be used or is refused: the sign-in still succeeds for this
    // run, one Portuguese notice says so, and the tokens are written nowhere.
    void unusableSecureStoreKeepsTheSessionForThisRun_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("refused") << "secure_store_refused";
        QTest::newRow("unavailable") << "secure_store_unavailable";
    }
    void unusableSecureStoreKeepsTheSessionForThisRun() {
        QFETCH(QString, code);
        const QString access = test::validJwt();
        m_gw.reply("POST", "auth/v1/login",
                   GatewayReply::envelope({{"_id", "u1"}, {"name", "Ana Souza"}, {"email", "ana@example.org"}},
                                          {{"accessToken", access.toStdString()}, {"refreshToken", "refresh-1"}}));
        embedding::channel(QLatin1String(plugins::names::kSecureStore))
            ->setMethodCallHandler([code](QString, QVariant) -> QCoro::Task<QVariant> {
                // The co_return after the throw is never reached, but it makes the lambda a
                // coroutine. The error therefore surfaces when the task is awaited, as with a real
                // channel failure, and not from the call itself.
                throw embedding::ChannelError(code, "Object does not exist at path /org/freedesktop/secrets");
                co_return QVariant();
            });
        QSignalSpy dialogs(presenter::UiFeedback::instance(), &presenter::UiFeedback::dialogRequested);
        routers::Router::instance()->push("/auth/user/login", answer(true));
        QTRY_COMPARE(routers::Router::instance()->depth(), 2);
        LoginPageController page;
        page.setRecord(answer(true));
        page.setPassword("Velmar@2026");
        page.login();
        // Leaving the flow is the signal to wait for, and the dialog count below is not polled.
        // The notice therefore has to be raised before the stack becomes "/".
        QTRY_COMPARE(test::stackLocations(), QStringList{"/"});
        m_platform.install();

        QCOMPARE(userSM()->current()->accessToken.value_or(QString()), access);
        QCOMPARE(userSM()->current()->refreshToken.value_or(QString()), QStringLiteral("refresh-1"));
        // The storage failure must not show up as a login error: the credentials were accepted,
        // and the session lives on in memory with both tokens.
        QCOMPARE(page.property("error").toString(), QString());
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first().at(0).toString(), QStringLiteral("Sessão não será lembrada"));
        // "Object" comes from the raw channel error above. Its absence shows that the technical
        // text is not passed on to the user.
        QVERIFY(!dialogs.first().at(1).toString().contains("Object"));
        // Nothing of the session is remembered, and no token sits in the clear.
        QVERIFY(!m_platform.preferences.contains("user"));
        // Looks through all stored values, not just "user", so a token saved under some other key
        // is caught too. std::as_const keeps the range loop from detaching the Qt container.
        for (const QVariant& value : std::as_const(m_platform.preferences)) {
            QVERIFY(!value.toString().contains(access));
            QVERIFY(!value.toString().contains("refresh-1"));
        }
        QVERIFY(m_platform.secure.isEmpty());
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
    }

    void redirectAcceptance_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("route") << "/igreja/c1" << true;
        QTest::newRow("route with query") << "/igreja/c1?tab=2" << true;
        QTest::newRow("absolute url") << "https://evil.example/igreja/c1" << false;
        // Starts with a slash like a route but names another host, so testing for a leading slash
        // is not enough. "/nada/aqui/mesmo" covers the opposite case: a well-formed path that
        // matches no route.
        QTest::newRow("protocol-relative") << "//evil.example/igreja/c1" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("no route") << "/nada/aqui/mesmo" << false;
        QTest::newRow("relative") << "igreja/c1" << false;
    }
    void redirectAcceptance() {
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        QCOMPARE(acceptedRedirect(value).has_value(), accepted);
    }

    void forgotPasswordOpensNotice() {
        m_gw.reply("GET", "auth/v1/forgot-password", GatewayReply::empty(200));
        LoginPageController page;
        page.setRecord(answer(true));
        page.forgotPassword();
        QTRY_COMPARE(test::topLocation(), "/auth/user/check-email");
        // The address in the request comes from the record, and the notice page opens after an
        // empty 200 reply, so no response body is needed.
        QCOMPARE(m_gw.requestsTo("auth/v1/forgot-password").at(0).param("email"), "ana@example.org");
    }

    // The church card asks for "type" church and a current church; the logo circle needs an
    // address longer than 6 characters and follows the current church.
    void emailCheckChurchCard() {
        CheckEmailPageController page;
        page.setQuery({{"type", "church"}});
        // The query asks for the card, but no church is current yet, and one condition without the
        // other keeps it hidden.
        QVERIFY(!page.showChurchCard());
        Church church;
        church.id = "c1";
        church.name = "Igreja Esperança";
        church.logo = "https://img.example/logo.png";
        QSignalSpy changed(&page, &CheckEmailPageController::churchChanged);
        churchSM()->setCurrentChurch(church);
        QCOMPARE(changed.size(), 1);
        QVERIFY(page.showChurchCard());
        QCOMPARE(page.churchName(), "Igreja Esperança");
        QCOMPARE(page.churchLogo(), "https://img.example/logo.png");
        // The logo limit from both sides: "abc.pn" has 6 characters and gives an empty logo,
        // "abc.png" has 7 and is shown.
        church.logo = "abc.pn";
        churchSM()->setCurrentChurch(church);
        QCOMPARE(page.churchLogo(), "");
        church.logo = "abc.png";
        churchSM()->setCurrentChurch(church);
        QCOMPARE(page.churchLogo(), "abc.png");
        // The church is still current here, so it is the missing "type" alone that hides the card.
        page.setQuery({});
        QVERIFY(!page.showChurchCard());
        // The current church is held outside the page and outlives it, so it is cleared for the
        // tests that follow.
        churchSM()->setCurrentChurch(std::nullopt);
    }

    void logoutRouteClearsSession() {
        // Awaited so that the session is fully stored before the page starts; otherwise the insert
        // could finish after the clearing and bring the tokens back.
        test::await(UserDB::insert(User::fromMap(Json{{"_id", "u1"}, {"name", "Ana"}}).withTokens("a", "r")));
        CheckEmailPageController page;
        page.initState();
        // Only the secure store is polled. The preferences and the current user are checked right
        // after it, so they must be cleared no later than the tokens.
        QTRY_VERIFY(m_platform.secure.isEmpty());
        QVERIFY(!m_platform.preferences.contains("user"));
        QVERIFY(!userSM()->current());
    }

    void passwordChangeRules_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QStringList>("errors");
        const QString req = "Campo obrigatório";
        const QString shortText = "Senha deve ter no mínimo 8 caracteres";
        QTest::newRow("all empty") << "" << "" << "" << QStringList{req, req, req};
        // Errors are listed as current, new, confirmation. The short password is repeated exactly,
        // so the length error sits on the new field and the confirmation stays clean.
        QTest::newRow("7 characters") << "atual123" << "1234567" << "1234567" << QStringList{"", shortText, ""};
        // The comparison is exact, with no trimming: "nova1234" passes the minimum of 8, but the
        // extra blank makes the confirmation differ.
        QTest::newRow("trailing blank differs") << "atual123" << "nova1234" << "nova1234 "
                                                << QStringList{"", "", "As senhas não correspondem"};
        QTest::newRow("fine") << "atual123" << "nova1234" << "nova1234" << QStringList{"", "", ""};
    }
    void passwordChangeRules() {
        QFETCH(QString, current);
        QFETCH(QString, next);
        QFETCH(QString, confirmation);
        QFETCH(QStringList, errors);
        m_gw.reply("POST", "auth/v1/redefine-password", GatewayReply::empty(200));
        RedefinePasswordPageController page;
        page.setCurrentPassword(current);
        page.setNewPassword(next);
        page.setConfirmation(confirmation);
        page.changePassword();
        // Read straight after changePassword() without waiting, so the checks must be synchronous.
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QStringList{page.property("currentError").toString(), page.property("newError").toString(),
                              page.property("confirmationError").toString()}),
                 errors);
        // A request is expected exactly when the row lists no error. The reply is registered for
        // the failing rows as well, where the request count must stay at zero.
        const bool sends = errors == QStringList{"", "", ""};
        if (sends) {
            QTRY_COMPARE(m_gw.requestsTo("auth/v1/redefine-password").size(), size_t(1));
            const auto body = m_gw.requestsTo("auth/v1/redefine-password").at(0).json();
            QVERIFY(body["new"] != "nova1234" && body["old"] != "atual123");
        } else {
            QTest::qWait(50);
            QCOMPARE(m_gw.requestCount(), size_t(0));
        }
    }

    // Every change of the new password judges the confirmation again, even an empty one.
    void confirmationIsJudgedAgainOnEveryNewPassword() {
        RedefinePasswordPageController page;
        page.setConfirmation("nova1234");
        // Nothing has been entered as new password yet, so a filled confirmation already counts as
        // a mismatch.
        QCOMPARE(page.property("confirmationError").toString(), "As senhas não correspondem");
        page.setNewPassword("nova1234");
        QCOMPARE(page.property("confirmationError").toString(), "");
        page.setNewPassword("nova12345");
        QCOMPARE(page.property("confirmationError").toString(), "As senhas não correspondem");

        RedefinePasswordPageController fresh;
        fresh.setNewPassword("nova1234");
        // The confirmation was never touched, yet it is judged. Being empty takes precedence over
        // differing, so the message is the required-field one and not the mismatch.
        QCOMPARE(fresh.property("confirmationError").toString(), "Campo obrigatório");
    }

private:
};

// The class uses Q_OBJECT inside a .cpp, so its moc code has to be included below, after the class
// definition, or the signal and slot tables would be missing at link time.
VELMAR_TEST_MAIN(TestSignInFlow)
#include "tst_sign_in_flow.moc"
