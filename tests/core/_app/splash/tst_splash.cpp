/*
 * Starts a SplashPageController under set conditions and checks where it sends the person, how
 * often the session is renewed and whether the app lock holds. init() resets the service, the
 * router and the scripted authentication before each run; the test then stores a user, preferences
 * or gateway replies, calls verify() and waits for the controller's signals. The handler for the
 * local authentication channel reads its script from the class fields, so a test changes the
 * device's behaviour just by setting them. Everything must be in place before verify(), since that
 * call begins the whole chain of lock, stored user, expiry and renewal.
 */
#include "tests/support/sample_service.h"
#include "tests/support/test_support.h"

#include "core/_app/splash/splash_page_controller.h"
#include "core/features/user/data/user_db.h"
#include "core/main/factories/http/make_api_url.h"
#include "core/main/factories/http/make_http_adapter.h"
#include "dashboard/settings/routers/router.h"

#include <QCoro/QCoroTimer>
#include <QQuickWindow>
#include <QSignalSpy>

using namespace velmar;
using app::SplashPageController;
using test::GatewayReply;
using test::PlatformFakes;

// Where the splash sends a start: app lock, stored user, token expiry and session renewal,
// against the test gateway and in-memory platform channels.
class TestSplash : public QObject, private test::UsesSampleService {
    Q_OBJECT

    bool deviceSupported = true;
    // Answers are taken from the front, one per prompt. When the list is empty a prompt answers
    // false, so a test that scripts nothing cannot unlock by accident.
    QList<QVariant> authAnswers;  // true/false, or a QString error code to throw
    int authCalls = 0;
    // lockFailsClosed() also compares this with the preference key being read, so "bloquear" fails
    // in its preferences handler, while "support" and the "broken" steps fail in the handler from
    // init().
    QString failAt;  // the step whose platform call throws; empty: none

    // A null token leaves accessToken unset, which is a different case from a token that is
    // present but malformed, such as "abc"; routing() has a row for each. The refresh token starts
    // as "r1", so the "r2" of a renewal can be told apart from it.
    static User user(const QString& token) {
        User u;
        u.id = "u1";
        u.name = "Ana";
        if (!token.isNull()) u.accessToken = token;
        u.refreshToken = "r1";
        return u;
    }

    // verify() and the navigation it ends in ("mode location").
    QString runSplash(SplashPageController& splash) {
        // The spy is attached before verify(), so a navigation emitted during the call itself is
        // recorded too.
        QSignalSpy navigated(&splash, &SplashPageController::navigated);
        splash.verify();
        // wait() reports only signals that arrive after it is called. Without the isEmpty() check
        // first, a navigation already recorded would cost the full 10 seconds and come out as
        // "none".
        if (navigated.isEmpty() && !navigated.wait(10000)) return QStringLiteral("none");
        return navigated.first().at(0).toString() + QLatin1Char(' ') + navigated.first().at(1).toString();
    }

private slots:
    // The service starts once for the class; init() only resets it between runs.
    void initTestCase() { m_service.start(test::SampleService::Replies::SetByTest); }

    void init() {
        m_service.reset(test::SampleService::Platform::Fresh);
        routers::Router::instance()->reset();
        deviceSupported = true;
        authAnswers.clear();
        authCalls = 0;
        failAt.clear();
        // The handler captures this and reads the fields when it is called, so values that a test
        // sets after init() still count.
        embedding::channel(QLatin1String(plugins::names::kLocalAuth))
            ->setMethodCallHandler([this](QString method, QVariant) -> QCoro::Task<QVariant> {
                if (method == QLatin1String("isDeviceSupported")) {
                    // A ChannelError is a failure reported by the platform side, the runtime_error
                    // below any other exception. lockFailsClosed() expects the same locked outcome
                    // from both.
                    if (failAt == "support") throw embedding::ChannelError("device_error", "falhou");
                    if (failAt == "support, broken") throw std::runtime_error("broken");
                    co_return deviceSupported;
                }
                // Any method other than isDeviceSupported counts as a prompt. The count goes up
                // before the failure and the pause, so it tells how many prompts were started, not
                // how many have ended.
                ++authCalls;
                if (failAt == "authenticate, broken") throw std::runtime_error("broken");
                // The dialog takes a moment, so a second request can arrive meanwhile.
                auto pause = QCoro::sleepFor(std::chrono::milliseconds(30));
                co_await std::move(pause);
                const QVariant answer = authAnswers.isEmpty() ? QVariant(false) : authAnswers.takeFirst();
                // A string in the script is thrown as the error code and a boolean is returned:
                // {"LockedOut"} fails with that code, {false, true} refuses the first prompt and
                // accepts the second.
                if (answer.typeId() == QMetaType::QString) throw embedding::ChannelError(answer.toString(), "falhou");
                co_return answer;
            });
    }

    // The mode in the outcome separates two paths: a decision made without a renewal is a
    // "replace", one made after a renewal attempt is a "go". Only the rows with an expired token
    // expect a renewal request.
    void routing_data() {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("token");  // null: no access token
        QTest::addColumn<bool>("refreshWorks");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("refreshes");
        QTest::newRow("nobody stored") << false << QString() << true << "replace /auth/user/welcome" << 0;
        QTest::newRow("valid session") << true << test::validJwt() << true << "replace /home" << 0;
        // A token that carries no expiry is treated as valid, so no renewal is sent for it.
        QTest::newRow("token without expiry") << true << test::makeJwt(-1) << true << "replace /home" << 0;
        QTest::newRow("expired, renewed") << true << test::expiredJwt() << true << "go /home" << 1;
        QTest::newRow("expired, renewal refused") << true << test::expiredJwt() << false << "go /auth/user/logout" << 1;
        // The refresh token "r1" is stored here as well, yet without an access token no renewal is
        // tried.
        QTest::newRow("no access token") << true << QString() << true << "replace /auth/user/welcome" << 0;
        QTest::newRow("malformed token") << true << QStringLiteral("abc") << true << "replace /auth/user/welcome" << 0;
    }
    void routing() {
        QFETCH(bool, stored);
        QFETCH(QString, token);
        QFETCH(bool, refreshWorks);
        QFETCH(QString, outcome);
        QFETCH(int, refreshes);
        // The user goes into the database and is not made current here, so the row depends on
        // verify() to read it.
        if (stored) test::await(UserDB::insert(user(token)));
        // The reply is registered for every row, so an unexpected renewal is answered and then
        // shows up in the request count. A successful one carries the person in the first part of
        // the envelope and the new pair of tokens in the second.
        m_gw.reply("POST", "auth/v1/refresh-token",
                 refreshWorks ? GatewayReply::envelope({{"_id", "u1"}, {"name", "Ana"}},
                                                       {{"accessToken", test::validJwt().toStdString()},
                                                        {"refreshToken", "r2"}})
                              : GatewayReply::failure("Sessão expirada"));
        SplashPageController splash;
        QCOMPARE(runSplash(splash), outcome);
        QCOMPARE(int(m_gw.requestsTo("auth/v1/refresh-token").size()), refreshes);
        // A stored user becomes current even when the route ends signed out; a refused renewal
        // clears it, as every refused renewal does.
        QCOMPARE(userSM()->current().has_value(), stored && (refreshWorks || !refreshes));
        if (refreshes && refreshWorks) {
            QCOMPARE(splash.statusText(), QStringLiteral("Obtendo informações atualizadas..."));
            QCOMPARE(userSM()->current()->refreshToken, QStringLiteral("r2"));
            // The session in memory is compared at once, but the write to secure storage may land
            // after the navigation, so this value is polled.
            QTRY_COMPARE(m_platform.secure.value("refreshToken").toString(), QStringLiteral("r2"));
        }
    }

    // The splash's renewal and a request that finds the same expired token share one renewal,
    // whichever starts first: the refresh token is spent once (the service refuses it again),
    // and both go on with the new session.
    void renewalIsSharedWithRequests_data() {
        QTest::addColumn<bool>("splashFirst");
        QTest::newRow("splash first") << true;
        QTest::newRow("request first") << false;
    }
    void renewalIsSharedWithRequests() {
        QFETCH(bool, splashFirst);
        const User stored = user(test::expiredJwt());
        test::await(UserDB::insert(stored));
        // The user is made current as well as stored, so the request has a session to work with
        // even when it starts before the splash.
        userSM()->setCurrentUser(stored);
        const QString fresh = test::validJwt();
        // The first renewal takes 300 ms, which leaves time for the other side to meet the expired
        // token while it is pending. A second renewal would get the failure, so a renewal that is
        // not shared also spoils the results below.
        m_gw.replySequence("POST", "auth/v1/refresh-token",
                           {GatewayReply::delayed(GatewayReply::envelope({{"_id", "u1"}, {"name", "Ana"}},
                                                                         {{"accessToken", fresh.toStdString()},
                                                                          {"refreshToken", "r2"}}),
                                                  300),
                            GatewayReply::failure("Sessão inválida")});
        m_gw.reply("GET", "church/v1/list", GatewayReply::envelope("ok"));

        SplashPageController splash;
        QSignalSpy navigated(&splash, &SplashPageController::navigated);
        std::optional<QCoro::Task<QString>> call;  // "ok" or the request's failure
        auto request = [&call] {
            // A QCoro task runs at once up to its first suspension, so request() needs no await to
            // get going. The inner lambda is a temporary that is gone while the coroutine is
            // suspended, so it must capture nothing.
            call.emplace([]() -> QCoro::Task<QString> {
                try {
                    auto sent = makeHttpAdapter().request("get", makeApiUrl("church/v1/list"));
                    co_await std::move(sent);
                    co_return QStringLiteral("ok");
                } catch (const std::exception& e) {
                    co_return QString::fromUtf8(e.what());
                }
            }());
        };
        if (splashFirst) splash.verify();
        else request();
        // Waits until the renewal of the side that started first has reached the gateway; the
        // other side then starts within its 300 ms delay.
        QTRY_COMPARE(int(m_gw.requestsTo("auth/v1/refresh-token").size()), 1);
        if (splashFirst) request();
        else splash.verify();

        const QString outcome = test::await(std::move(*call));
        QTRY_COMPARE(navigated.size(), 1);
        QCOMPARE(int(m_gw.requestsTo("auth/v1/refresh-token").size()), 1);
        QCOMPARE(outcome, QStringLiteral("ok"));
        QCOMPARE(navigated.first().at(1).toString(), QStringLiteral("/home"));
        // front() is the first request seen on this path, so an earlier attempt with the expired
        // token would fail the comparison.
        QCOMPARE(QString::fromStdString(m_gw.requestsTo("church/v1/list").front().header("Authorization")),
                 "Bearer " + fresh);
        QCOMPARE(userSM()->current()->refreshToken, QStringLiteral("r2"));
        QTRY_COMPARE(m_platform.secure.value("refreshToken").toString(), QStringLiteral("r2"));
    }

    // In a window, where the start leads waits for a frame with the splash on screen, and is
    // dropped when the window closes right after that frame (the program is ending).
    void movesOnAfterItsFirstFrame_data() {
        QTest::addColumn<bool>("closedAfterFrame");
        QTest::newRow("shown") << false;
        QTest::newRow("closed after the frame") << true;
    }
    void movesOnAfterItsFirstFrame() {
        QFETCH(bool, closedAfterFrame);
        QQuickWindow window;
        window.resize(200, 200);
        SplashPageController splash;
        splash.setWindow(&window);
        QSignalSpy navigated(&splash, &SplashPageController::navigated);
        splash.verify();
        // The window is not shown yet, so it has no frame to offer. With nobody stored the
        // decision needs no renewal, and silence for 150 ms shows that it is being held back.
        QTest::qWait(150);
        QVERIFY(navigated.isEmpty());

        // frameSwapped may be emitted from the render thread; naming the window as context makes
        // the close run in the window's own thread. The single-shot connection limits it to the
        // first frame.
        if (closedAfterFrame)
            connect(&window, &QQuickWindow::frameSwapped, &window, [&window] { window.close(); },
                    Qt::SingleShotConnection);
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        window.show();
        QTRY_VERIFY(!frames.isEmpty());
        if (closedAfterFrame) {
            // A dropped navigation announces itself by nothing, so the test can only wait a while
            // and find that none came.
            QTest::qWait(150);
            QVERIFY(navigated.isEmpty());
        } else {
            QTRY_COMPARE(navigated.size(), 1);
            QCOMPARE(navigated.first().at(1).toString(), QStringLiteral("/auth/user/welcome"));
        }
    }

    // A user already restored by the preload is not read again.
    void currentUserIsNotReadAgain() {
        userSM()->setCurrentUser(user(test::validJwt()));
        // With secure storage emptied and no user inserted, a second read would find nobody and
        // lead to the welcome page instead of /home.
        m_platform.secure.clear();
        SplashPageController splash;
        QCOMPARE(runSplash(splash), QStringLiteral("replace /home"));
    }

    // A device that answers "not supported" lets the start go on despite the lock preference,
    // without any prompt. This differs from a support query that fails, which lockFailsClosed()
    // expects to keep the app locked.
    void lockOnDeviceWithoutAuthenticationOpensUnlocked() {
        m_platform.preferences.insert("bloquear", true);
        deviceSupported = false;
        SplashPageController splash;
        QCOMPARE(runSplash(splash), QStringLiteral("replace /auth/user/welcome"));
        QVERIFY(!splash.lockScreenShown());
        QCOMPARE(authCalls, 0);
    }

    // Lock on and the explanation skipped: authentication starts at once; a cancel leaves the
    // lock screen, and the button then unlocks.
    void lockWithSkipAuthenticatesAtOnce() {
        m_platform.preferences.insert("bloquear", true);
        m_platform.preferences.insert("skipSecurityExplanation", true);
        authAnswers = {false, true};
        SplashPageController splash;
        QSignalSpy navigated(&splash, &SplashPageController::navigated);
        splash.verify();
        QTRY_COMPARE(authCalls, 1);
        // authCalls goes up before the 30 ms pause of the prompt, so a count of 1 does not mean an
        // answer yet; the state of the lock is read only after the prompt has ended.
        QTRY_VERIFY(!splash.authenticating());
        QVERIFY(splash.lockScreenShown());
        QVERIFY(navigated.isEmpty());

        splash.authenticateUser();
        QTRY_VERIFY(!navigated.isEmpty());
        QVERIFY(!splash.lockScreenShown());
        QCOMPARE(navigated.first().at(1).toString(), QStringLiteral("/auth/user/welcome"));
    }

    void lockWithoutSkipWaitsForTheButton() {
        m_platform.preferences.insert("bloquear", true);
        SplashPageController splash;
        splash.verify();
        QTRY_VERIFY(splash.lockScreenShown());
        // A prompt started without the button would raise authCalls within this wait.
        QTest::qWait(50);
        QCOMPARE(authCalls, 0);
        // The switch updates itself and writes the preference.
        splash.setSkipExplanation(true);
        QVERIFY(splash.skipExplanation());
        QTRY_COMPARE(m_platform.preferences.value("skipSecurityExplanation").toBool(), true);
    }

    // The dialog's text per code; "Configurar" only for NotEnrolled, and only where the
    // desktop can open its security settings.
    void authenticationErrors_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("desktopHasSettings");
        QTest::addColumn<bool>("configure");
        QTest::newRow("not available") << "NotAvailable" << "Método de bloqueio não está disponível neste dispositivo."
                                       << true << false;
        const QString notEnrolled =
            "Nenhum método de bloqueio foi configurado. Por favor, configure nas configurações do dispositivo.";
        QTest::newRow("not enrolled, desktop with settings") << "NotEnrolled" << notEnrolled << true << true;
        QTest::newRow("not enrolled, desktop without") << "NotEnrolled" << notEnrolled << false << false;
        QTest::newRow("locked out") << "LockedOut" << "Você excedeu o número de tentativas. Por favor, tente novamente mais tarde."
                                    << true << false;
        // A code without a text of its own gets the general message with the code in brackets.
        QTest::newRow("other") << "AuthFailed" << "Ocorreu um erro desconhecido (AuthFailed)." << true << false;
    }
    void authenticationErrors() {
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(bool, desktopHasSettings);
        QFETCH(bool, configure);
        QStringList opened;
        embedding::channel(QLatin1String(plugins::names::kLinkOpener))
            ->setMethodCallHandler([&](QString method, QVariant args) -> QCoro::Task<QVariant> {
                if (method == "canOpenSettings") co_return desktopHasSettings;
                // Any method other than canOpenSettings is taken as a request to open a section,
                // and the section's name is recorded for the check at the end.
                opened << args.toMap().value("section").toString();
                co_return true;
            });
        m_platform.preferences.insert("bloquear", true);
        authAnswers = {code};
        SplashPageController splash;
        QSignalSpy errors(&splash, &SplashPageController::authenticationError);
        splash.verify();
        QTRY_VERIFY(splash.lockScreenShown());
        // The explanation is not skipped in this test, so verify() stops at the lock screen and
        // this call starts the first prompt.
        splash.authenticateUser();
        splash.authenticateUser();  // ignored while the first runs
        QTRY_COMPARE(errors.size(), 1);
        QCOMPARE(authCalls, 1);
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Erro de autenticação"));
        QCOMPARE(errors.first().at(1).toString(), text);
        QCOMPARE(errors.first().at(2).toBool(), configure);
        QVERIFY(splash.lockScreenShown());
        if (configure) {
            splash.openSecuritySettings();
            QTRY_COMPARE(opened, QStringList{"security"});
        }
        // The handler holds references to opened and desktopHasSettings, which are locals of this
        // test, so it is removed before they go out of scope.
        embedding::channel(QLatin1String(plugins::names::kLinkOpener))->setMethodCallHandler({});
    }

    // With the lock on, a failure at any step keeps the app locked; a failed read of the
    // explanation choice still reads the lock.
    void lockFailsClosed_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("errorShown");
        // No message is expected here: the lock itself is still read, and a prompt, if one starts,
        // is merely refused because the script is empty.
        QTest::newRow("explanation choice unreadable") << "skipSecurityExplanation" << false;
        QTest::newRow("lock setting unreadable") << "bloquear" << true;
        QTest::newRow("device support fails") << "support" << true;
        QTest::newRow("device support breaks") << "support, broken" << true;
        QTest::newRow("authentication breaks") << "authenticate, broken" << true;
    }
    void lockFailsClosed() {
        QFETCH(QString, step);
        QFETCH(bool, errorShown);
        m_platform.preferences.insert("bloquear", true);
        m_platform.preferences.insert("skipSecurityExplanation", true);
        failAt = step;
        // Takes the place of the preferences handler so that one key can fail. Every other call
        // returns the stored value, so through this handler a write changes nothing.
        embedding::channel(QLatin1String(plugins::names::kPreferences))
            ->setMethodCallHandler([this](QString method, QVariant args) -> QCoro::Task<QVariant> {
                const QString key = args.toMap().value("key").toString();
                if (method == "get" && key == failAt) throw embedding::ChannelError("preferences_error", "falhou");
                co_return m_platform.preferences.value(key);
            });
        // A user with a valid token would go straight to /home, so the lock is the only thing that
        // can hold this start back.
        test::await(UserDB::insert(user(test::validJwt())));
        SplashPageController splash;
        QSignalSpy navigated(&splash, &SplashPageController::navigated);
        QSignalSpy errors(&splash, &SplashPageController::authenticationError);
        splash.verify();
        QTRY_VERIFY(splash.lockScreenShown());
        if (errorShown) QTRY_COMPARE(errors.size(), 1);
        QTRY_VERIFY(!splash.authenticating());
        // Gives a late navigation or a second message time to appear before the final checks.
        QTest::qWait(50);
        QVERIFY(splash.lockScreenShown());
        QVERIFY(navigated.isEmpty());
        QCOMPARE(errors.size(), errorShown ? 1 : 0);
        if (errorShown) QCOMPARE(errors.first().at(0).toString(), QStringLiteral("Erro de autenticação"));
    }

    // The page gone while the stored user is read: no navigation happens.
    void noNavigationAfterThePageIsGone() {
        // The page is deleted while this refusal is still 300 ms away. With the page alive, the
        // same refusal leads to the logout route, as routing() shows.
        m_gw.reply("POST", "auth/v1/refresh-token", GatewayReply::delayed(GatewayReply::failure("x"), 300));
        test::await(UserDB::insert(user(test::expiredJwt())));
        auto* splash = new SplashPageController;
        splash->verify();
        QTRY_COMPARE(int(m_gw.requestsTo("auth/v1/refresh-token").size()), 1);
        delete splash;
        // The wait goes beyond the 300 ms delay; a shorter one would end the test before the reply
        // could do anything.
        QTest::qWait(500);
        // A deleted controller cannot be watched through its signal, so the router is asked
        // instead. init() reset it, so any depth above 0 would come from this test.
        QCOMPARE(routers::Router::instance()->depth(), 0);
    }
};

VELMAR_TEST_MAIN(TestSplash)
#include "tst_splash.moc"
