/*
 * Runs the dashboard's start-up and sign-out against in-memory channels and a local test gateway.
 * Each test begins from emptied stores and preferences, with cloud calls that succeed unless the
 * test replaces their handler. From there it drives Main::start, Main::preload or Main::getTheme
 * and reads the outcome from the global stores, the router's start location, the fake preferences
 * and secure store, or the recorded call order. Later tests send user changes through the notifier
 * and end sessions by request or by signing out, waiting where a write could still land late.
 */
#include "tests/support/platform_fakes.h"
#include "tests/support/test_support.h"

#include "core/features/user/data/user_db.h"
#include "core/infra/http/http_adapter.h"
#include "core/main/factories/http/make_api_url.h"
#include "core/main/factories/http/make_http_adapter.h"
#include "core/shared/presenter/state/page_controller.h"
#include "core/shared/presenter/state/paged_list_controller.h"
#include "dashboard/main/main_start.h"
#include "dashboard/main/service_locator.h"
#include "dashboard/settings/routers/router.h"
#include "tests/support/gateway/test_gateway.h"

#include <QCoro/QCoroTimer>
#include <QSignalSpy>

using namespace velmar;
using shell::Main;
using test::PlatformFakes;

// Start-up order, its guarded steps, the preferences read back, the user write-back and
// signing out, against in-memory platform channels.
class TestMainStart : public QObject {
    Q_OBJECT

    PlatformFakes fakes;
    test::TestGateway gateway;
    // Entries read "channel.method", for example "cloud_core.initializeApp", and come from
    // handlers set through answer(), so preference and secure store calls do not appear here.
    QStringList calls;  // platform calls in the order made

    // Replaces the channel's handler. The call is recorded before the reply runs, so a reply that
    // throws still leaves its entry. The handler keeps the name as a bare pointer, which must
    // therefore outlive it; the plugin name constants do. Arguments are dropped, as replies depend
    // on the method alone.
    void answer(const char* name, std::function<QVariant(QString)> reply) {
        embedding::channel(QLatin1String(name))->setMethodCallHandler([this, name, reply](QString m, QVariant) {
            calls << QLatin1String(name) + QLatin1Char('.') + m;
            return test::readyValue(reply(m));
        });
    }
    void cloudWorks() {
        answer(plugins::names::kCloudCore, [](QString) { return QVariant(true); });
        answer(plugins::names::kCrashReporting, [](QString) { return QVariant(true); });
    }

    // A new value on each call, which tests may change freely. Comparing a restored token with
    // storedUser().accessToken needs test::validJwt() to give the same text every time.
    static User storedUser() {
        User u;
        u.id = "u1";
        u.name = "Ana";
        u.accessToken = test::validJwt();
        u.refreshToken = "r1";
        return u;
    }

private slots:
    // Both settings belong to the whole process, so they are made once, before the first test, and
    // stay in force for all of them.
    void initTestCase() {
        gateway.useForThisProcess();
        qputenv("VELMAR_CONNECTIVITY_HOST", "127.0.0.1");
    }

    // The fakes and the call list are members shared by all tests. Clearing the list here is what
    // lets a test compare it with an exact sequence, and cloudWorks() puts back working handlers
    // after a test that made them fail.
    void init() {
        PlatformFakes::resetGlobals();
        shell::ServiceLocator::reset();
        fakes.installFresh();
        calls.clear();
        cloudWorks();
    }

    // The stores exist before the preload, the preload ends before the root runs, and the
    // cloud project is initialised again (harmlessly) after it.
    void startRunsTheStepsInOrder() {
        QStringList order;
        // The list is captured by reference, which holds because the test waits for start to
        // finish before it leaves this scope.
        auto preload = [&]() -> QCoro::Task<void> {
            order << (shell::ServiceLocator::isRegistered<SettingsSMStore>() &&
                              shell::ServiceLocator::isRegistered<ChurchSMStore>() &&
                              shell::ServiceLocator::isRegistered<UserSMStore>()
                          ? "preload with stores"
                          : "preload without stores");
            co_return;
        };
        test::await(Main::start([&] { order << "root"; }, preload));
        QCOMPARE(order, QStringList({"preload with stores", "root"}));
        // A single entry, made by start itself, because this preload makes no platform call. With
        // Main::preload in its place the same list grows to three.
        QCOMPARE(calls, QStringList({"cloud_core.initializeApp"}));
        QVERIFY(startup().cloudProjectOptions.has_value());
        // The locator and the global accessor must hand out one and the same object, or code using
        // one would miss changes made through the other.
        QCOMPARE(shell::ServiceLocator::get<UserSMStore>(), userSM());
    }

    // A failing cloud project: both guarded lines are logged, the preload's later steps are
    // skipped (default settings, no user) and the root still runs.
    void failingStepsLogTheirLineAndGoOn() {
        // Overrides the working reply from init(). Both the preload's and start's own
        // initialisation meet this error, which is why two log lines are expected.
        answer(plugins::names::kCloudCore, [](QString) -> QVariant { throw embedding::ChannelError("x", "falhou"); });
        // Read back, this value would give the dark theme, as the rows of getThemeReadsEachKey
        // show. Finding "system" below therefore proves that the preload stopped before it reached
        // the preferences.
        fakes.preferences.insert("ativo", true);
        // ignoreMessage also acts as an expectation: Qt Test fails the test if the message never
        // arrives.
        QTest::ignoreMessage(QtWarningMsg, Main::kPreloadLine);
        QTest::ignoreMessage(QtWarningMsg, Main::kCloudLine);
        bool rootRan = false;
        test::await(Main::start([&] { rootRan = true; }, [] { return Main::preload(); }));
        QVERIFY(rootRan);
        QCOMPARE(settingsSM()->themeMode(), SettingsSMStore::ThemeMode::system);
        QVERIFY(!startup().cloudProjectOptions);
        QVERIFY(!calls.contains("crash_reporting.setCollectionEnabled"));
    }

    void rootFailureIsLogged() {
        QTest::ignoreMessage(QtWarningMsg, Main::kSystemLine);
        // The exception has to end inside start, leaving only its log line. The empty second
        // argument shows that start also accepts having no preload.
        test::await(Main::start([] { throw std::runtime_error("no window"); }, {}));
    }

    void preloadTurnsCrashReportingOnAndReadsTheTheme() {
        fakes.preferences.insert("ativo", false);
        test::await(Main::start({}, [] { return Main::preload(); }));
        // The first initialisation and the crash reporting call come from the preload, the last
        // one from start once the preload is over.
        QCOMPARE(calls, QStringList({"cloud_core.initializeApp", "crash_reporting.setCollectionEnabled",
                                     "cloud_core.initializeApp"}));
        QCOMPARE(settingsSM()->themeMode(), SettingsSMStore::ThemeMode::light);
        // A QLocale built without arguments takes the application's default locale, so this checks
        // the process-wide setting that dates and numbers follow.
        QCOMPARE(QLocale().name(), QStringLiteral("pt_BR"));
    }

    void getThemeReadsEachKey_data() {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("themeMode");
        QTest::addColumn<quint32>("color");
        // One flag serves three settings because each row either stores all three as true or
        // stores none of them.
        QTest::addColumn<bool>("flags");  // dynamicColor, showOtherChurches, dataSavingMode
        QTest::addColumn<QString>("fontSize");
        QTest::newRow("nothing stored") << QVariantMap{} << "system" << 0xFFFFC107u << false << "normal";
        // The colour is stored as a 64-bit integer because 0xFF2196F3 is 4280391411, beyond the
        // 2147483647 a signed 32-bit integer can hold.
        QTest::newRow("light, blue, all on, large")
            << QVariantMap{{"ativo", false}, {"color", qlonglong(0xFF2196F3)}, {"dynamicColor", true},
                           {"showOtherChurches", true}, {"dataSavingMode", true}, {"fontSizeOption", "large"}}
            << "light" << 0xFF2196F3u << true << "large";
        // An unrecognised size falls back to "normal" without ending the reading, unlike a value
        // of the wrong type.
        QTest::newRow("dark, unknown size") << QVariantMap{{"ativo", true}, {"fontSizeOption", "gigante"}} << "dark"
                                            << 0xFFFFC107u << false << "normal";
        // A value of the wrong type ends the reading; what came before it stays.
        QTest::newRow("wrong type stops the reading")
            << QVariantMap{{"ativo", true}, {"color", "azul"}, {"fontSizeOption", "large"}} << "dark" << 0u << false
            << "normal";
    }
    void getThemeReadsEachKey() {
        QFETCH(QVariantMap, stored);
        QFETCH(QString, themeMode);
        QFETCH(quint32, color);
        QFETCH(bool, flags);
        QFETCH(QString, fontSize);
        fakes.preferences = stored;
        test::await(Main::getTheme());
        SettingsSMStore* s = settingsSM();
        QCOMPARE(s->themeModeName(), themeMode);
        // An unset colour becomes 0 here. That is how the wrong-type row differs from the empty
        // one: a missing key yields 0xFFFFC107, while "azul" stops the reading before any colour
        // is set.
        QCOMPARE(s->color().value_or(0), color);
        QCOMPARE(s->dynamicColor(), flags);
        QCOMPARE(s->showOtherChurches(), flags);
        QCOMPARE(s->dataSavingMode(), flags);
        QCOMPARE(s->fontSizeName(), fontSize);
    }

    void getThemeRestoresTheStoredUserOnlyWhenNoneIsCurrent() {
        test::await(UserDB::insert(storedUser()));
        test::await(Main::getTheme());
        QCOMPARE(userSM()->current()->id, QStringLiteral("u1"));
        QCOMPARE(userSM()->current()->accessToken, storedUser().accessToken);

        // The stored user is still u1 at this point, so keeping u2 shows that a current user wins
        // over the stored one.
        User other = storedUser();
        other.id = "u2";
        userSM()->setCurrentUser(other);
        test::await(Main::getTheme());
        QCOMPARE(userSM()->current()->id, QStringLiteral("u2"));
    }

    // A stored session the splash would only pass through opens "/home" straight; a lock, an
    // expired or missing session, or an unreadable lock keep the splash first.
    void getThemeChoosesWhereTheStartOpens_data() {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("token");
        // An invalid QVariant means the key is not stored at all, which is a different case from a
        // stored false, though both count as no lock.
        QTest::addColumn<QVariant>("lock");
        QTest::addColumn<QString>("start");
        QTest::newRow("signed in") << true << test::validJwt() << QVariant() << "/home";
        QTest::newRow("lock off") << true << test::validJwt() << QVariant(false) << "/home";
        QTest::newRow("lock on") << true << test::validJwt() << QVariant(true) << "/";
        QTest::newRow("lock unreadable") << true << test::validJwt() << QVariant("sim") << "/";
        QTest::newRow("expired session") << true << test::expiredJwt() << QVariant() << "/";
        QTest::newRow("signed out") << false << QString() << QVariant() << "/";
    }
    void getThemeChoosesWhereTheStartOpens() {
        QFETCH(bool, stored);
        QFETCH(QString, token);
        QFETCH(QVariant, lock);
        QFETCH(QString, start);
        // The router is one object for the whole process. It is reset before the row so that an
        // earlier start location cannot pass for this one's, and again afterwards so that "/home"
        // does not leak into the next test.
        routers::Router::instance()->reset();
        if (lock.isValid()) fakes.preferences.insert("bloquear", lock);
        if (stored) {
            User user = storedUser();
            user.accessToken = token;
            test::await(UserDB::insert(user));
        }
        test::await(Main::getTheme());
        QCOMPARE(routers::Router::instance()->startLocation(), start);
        routers::Router::instance()->reset();
    }

    // The notifier's reports (a renewed session) are written back, and only with an id; a
    // change of the store alone is written by whoever made it, not a second time here.
    void userChangesAreWrittenBackOnlyWithAnId() {
        // Starting connects the notifier to the write-back; without this call its reports would
        // have no effect on storage.
        test::await(Main::start({}, {}));
        User nameless = storedUser();
        // Two spaces rather than an empty text: an id of blanks alone has to count as no id.
        nameless.id = "  ";
        userSM()->setCurrentUser(nameless);
        checkUserNotifier()->setValue(nameless);
        userSM()->setCurrentUser(storedUser());
        // Nothing signals that a write did not happen, so the test gives an unwanted one 50 ms to
        // show itself.
        QTest::qWait(50);
        QVERIFY(!fakes.preferences.contains("user"));

        checkUserNotifier()->setValue(storedUser());
        // The write runs asynchronously after setValue returns, hence the retrying checks. The
        // preference and the secure entry are separate writes, so each is waited for.
        QTRY_VERIFY(fakes.preferences.contains("user"));
        QTRY_COMPARE(fakes.secure.value("refreshToken").toString(), QStringLiteral("r1"));
        // The refresh token may live only in the secure store; the JSON kept in the preferences
        // must not carry it.
        QVERIFY(!fakes.preferences.value("user").toString().contains("r1"));
    }

    // Sign in, update, sign out while the update is still being written (the secure store
    // answers its first call late): nothing of the user comes back afterwards.
    void signOutAfterAnUpdateLeavesNothing() {
        test::await(Main::start({}, {}));
        // Counts from zero: calls 0 and 1 belong to the insert and take 1 ms, call 2 is the first
        // of the update and takes 60 ms, and later ones take 1 ms again. A change in how many
        // secure calls an insert makes would move the slow call elsewhere.
        int secureCalls = 0;
        embedding::channel(QLatin1String(plugins::names::kSecureStore))
            ->setMethodCallHandler([this, &secureCalls](QString method, QVariant a) -> QCoro::Task<QVariant> {
                const QString key = a.toMap().value("key").toString();
                const QVariant value = a.toMap().value("value");
                // The delay is chosen when the call arrives, and the map changes only after it. A
                // slow write thus lands late, as it would on a real device.
                auto pause = QCoro::sleepFor(std::chrono::milliseconds(secureCalls++ == 2 ? 60 : 1));
                co_await std::move(pause);
                if (method == "write") fakes.secure.insert(key, value);
                if (method == "delete") fakes.secure.remove(key);
                co_return QVariant();
            });
        test::await(UserDB::insert(storedUser()));  // two quick calls; the update's first is slow
        userSM()->setCurrentUser(storedUser());
        User renewed = storedUser();
        renewed.refreshToken = "r2";
        // Deliberately not awaited. A QCoro task runs at once up to its first suspension, so the
        // update is already under way when signing out begins.
        auto stillWriting = UserDB::update(renewed);
        checkUserNotifier()->setValue(renewed);
        test::await(shell::signOut());
        // Longer than the 60 ms pause, so a write that outlived the sign-out would have reached
        // the maps before they are checked.
        QTest::qWait(150);
        QVERIFY(!userSM()->current());
        QVERIFY2(fakes.secure.isEmpty(), qPrintable(fakes.secure.keys().join(',')));
        QVERIFY2(fakes.preferences.isEmpty(), qPrintable(fakes.preferences.keys().join(',')));
    }

    // A session that ends under a page's request is told once: the adapter's toast, with no error
    // dialog of that page on top of the sign-in page (a renewal that fails, a refused environment).
    void anEndedSessionIsToldOnce_data() {
        QTest::addColumn<bool>("expired");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("list");  // asked by a paged list rather than a page's own request
        // The list would answer 200 here, but it is never asked: the access token has expired, the
        // renewal is refused, and the test ends by checking for zero requests to the list.
        QTest::newRow("renewal fails") << true << 200 << "[]" << http_texts::kSessionExpired << false;
        QTest::newRow("403") << false << 403 << R"({"code":403})" << http_texts::kAccessDenied << false;
        // The toast shows the message from the response body, whereas the plain 403 row gets the
        // fixed access denied text.
        QTest::newRow("invalid environment")
            << false << 403 << R"({"code":9,"message":"invalid environment"})" << "invalid environment" << false;
        QTest::newRow("renewal fails, list") << true << 200 << "[]" << http_texts::kSessionExpired << true;
        QTest::newRow("403, list") << false << 403 << R"({"code":403})" << http_texts::kAccessDenied << true;
    }
    void anEndedSessionIsToldOnce() {
        QFETCH(bool, expired);
        QFETCH(int, status);
        QFETCH(QString, body);
        QFETCH(QString, toast);
        QFETCH(bool, list);
        // The gateway lives as long as the test object, so requests of earlier rows would
        // otherwise count in the final check.
        gateway.clearRequests();
        test::await(Main::start({}, {}));
        gateway.reply("POST", "auth/v1/refresh-token", test::GatewayReply::failure("Sessão expirada."));
        gateway.reply("GET", "people/v1/list", test::GatewayReply::text(status, body.toStdString(), "application/json"));
        User user = storedUser();
        if (expired) user.accessToken = test::expiredJwt();
        userSM()->setCurrentUser(user);
        // Both spies start just before the request, so the counts below cover only what the
        // request causes.
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        QSignalSpy toasts(presenter::ErrorSink::instance(), &presenter::ErrorSink::toastRequested);
        struct Page : presenter::PageController {};
        Page page;
        // The fetch ignores the response and returns an empty page. What matters is how the
        // controller treats the error that leaves the request.
        presenter::PagedListController rows(30, [](presenter::PageRequest) -> QCoro::Task<presenter::PageResult> {
            co_await makeHttpAdapter().request(QStringLiteral("get"), makeApiUrl(QStringLiteral("people/v1/list")));
            co_return presenter::PageResult{};
        });
        if (list) {
            rows.restart();
            QTRY_VERIFY(!rows.model()->loading());
            // The list must stay quiet as well: the ended session may not appear as its own error
            // text next to the toast.
            QVERIFY(rows.model()->error().isEmpty());
        } else {
            page.run([]() -> QCoro::Task<void> {
                co_await makeHttpAdapter().request(QStringLiteral("get"), makeApiUrl(QStringLiteral("people/v1/list")));
            });
            QTRY_VERIFY(!page.busy());
        }
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(), toast);
        QCOMPARE(dialogs.count(), 0);
        if (expired) {
            QVERIFY(!userSM()->current());
            QCOMPARE(gateway.requestsTo("people/v1/list").size(), size_t(0));
        }
    }

    // Signing out leaves nothing of the session: stores, stored user, preferences, tokens.
    void signOutClearsEverything() {
        test::await(UserDB::insert(storedUser()));
        userSM()->setCurrentUser(storedUser());
        churchSM()->setCurrentChurch(ChurchIdentity{"c1", "central", "Central", {}});
        settingsSM()->setSelectedIndex(3);
        settingsSM()->setSectionsDashboard({QVariantMap{{"id", "s1"}}});
        // These two keys do not come from UserDB::insert, so the emptiness check below covers more
        // than the user's record.
        fakes.preferences.insert("company_favorite_features", "{}");
        fakes.preferences.insert("bloquear", true);

        // Main::start has not run in this test, so signing out must do all of its clearing without
        // the notifier's write-back being connected.
        test::await(shell::signOut());
        QVERIFY(!userSM()->current());
        QVERIFY(!churchSM()->current());
        QCOMPARE(settingsSM()->selectedIndex(), 0);
        QVERIFY(settingsSM()->sectionsDashboard().isEmpty());
        QVERIFY(fakes.preferences.isEmpty());
        QVERIFY(!fakes.secure.contains("accessToken"));
        QVERIFY(!fakes.secure.contains("refreshToken"));
        QVERIFY(!test::await(UserDB::get()));
    }
};

VELMAR_TEST_MAIN(TestMainStart)
#include "tst_main_start.moc"
