/*
 * Resolves locations through the router with its real services installed, so its guards read the
 * actual stores, restore the stored user and ask a test gateway for churches. Each test starts
 * from fresh platform data and a reset router, then sets a user or church and resolves one or more
 * locations. The returned entry shows where the guards led, the stores show what they changed, and
 * the gateway's request list shows what it cost. After each test no loading indicator may remain
 * open.
 */
#include "tests/support/sample_service.h"
#include "tests/support/test_support.h"

#include "core/features/user/data/user_db.h"
#include "core/shared/presenter/ui_feedback.h"
#include "dashboard/main/main_start.h"
#include "dashboard/settings/routers/router.h"

using namespace velmar;
using routers::RouteEntry;
using routers::Router;
using test::GatewayReply;
using test::PlatformFakes;

// The router's global redirect wired to the real stores, the stored user and the church
// service of the test gateway.
class TestShellGuards : public QObject, private test::UsesSampleService {
    Q_OBJECT


    static nlohmann::ordered_json church(const char* id, const char* username) {
        return {{"_id", id}, {"username", username}, {"name", "Igreja"}, {"color", "#1565C0"}};
    }
    // Has no refresh token. The id "u1" and the username "ana" are the two names under which the
    // router accepts this user's own routes.
    static User user() {
        User u;
        u.id = "u1";
        u.username = QStringLiteral("ana");
        u.name = "Ana";
        u.accessToken = test::validJwt();
        return u;
    }
    // Runs the guards and returns the entry they settle on. Navigation itself goes through goTo,
    // as in the sign-out test.
    RouteEntry resolve(const QString& location) { return test::await(Router::instance()->resolve(location)); }

private slots:
    void initTestCase() { m_service.start(test::SampleService::Replies::SetByTest); }

    void init() {
        m_service.reset(test::SampleService::Platform::Fresh);
        Router::instance()->reset();
        presenter::UiFeedback::instance()->resetForTests();
        // Installed after the router's reset, so each test resolves with the services in place.
        shell::installRouterServices();
        m_gw.on("GET", "church/v1/consult", [](const test::GatewayRequest& r) {
            const std::string asked = r.param("church");
            // Church c1 answers to its id and its username, c2 to its id only, and anything else,
            // such as "zz", gets a failure.
            if (asked == "c1" || asked == "igreja-um") return GatewayReply::envelope(church("c1", "igreja-um"));
            if (asked == "c2") return GatewayReply::envelope(church("c2", "igreja-dois"));
            return GatewayReply::failure("Igreja não encontrada");
        });
        // Each church has its own section: "s-" and the church's id.
        m_gw.on("GET", "module_section/v1/dashboard", [](const test::GatewayRequest& r) {
            const std::string id = "s-" + r.param("church");
            // The doubled braces matter: they make an array holding one object rather than the
            // object itself.
            return GatewayReply::envelope(nlohmann::ordered_json::array({{{"_id", id}, {"component", "LGM01"}}}));
        });
    }
    // Runs after every test and so also covers the refused routes: a guard that shows loading must
    // close it on failure too.
    void cleanup() { QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0); }

    void signedInAreas_data() {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("opens");
        QTest::newRow("home, nobody stored") << false << "/home" << "/";
        QTest::newRow("home, stored user restored") << true << "/home" << "/home";
        QTest::newRow("games need nobody") << false << "/jogos" << "/jogos";
        QTest::newRow("own user route by placeholder") << true << "/u/:userId/profile/edit" << "/u/:userId/profile/edit";
        QTest::newRow("own user route by username") << true << "/u/ana/profile/edit" << "/u/:userId/profile/edit";
        // "u9" matches neither the id "u1" nor the username "ana", so the guard falls back to "/".
        QTest::newRow("someone else's user route") << true << "/u/u9/profile/edit" << "/";
    }
    void signedInAreas() {
        QFETCH(bool, stored);
        QFETCH(QString, location);
        QFETCH(QString, opens);
        if (stored) test::await(UserDB::insert(user()));
        const RouteEntry entry = resolve(location);
        QCOMPARE(entry.name, opens);
        // The stored user is restored even when the route is then refused, and a route that needs
        // nobody leaves the store empty.
        QCOMPARE(userSM()->current().has_value(), stored);
        // Checks that the literal placeholder in the location was replaced by the current user's
        // id.
        if (location.contains(":userId") && opens != "/") QCOMPARE(entry.params.value("userId"), QStringLiteral("u1"));
    }

    // The first church route reads the church and its sections and opens directly; moving
    // inside the same church costs no request; another church goes through "/redirect".
    void churchRoutes() {
        userSM()->setCurrentUser(user());
        RouteEntry entry = resolve("/igreja/c1/notifications");
        QVERIFY2(!entry.notFound, qPrintable(entry.name));
        QCOMPARE(churchSM()->current()->id, QStringLiteral("c1"));
        QCOMPARE(settingsSM()->sectionsDashboard().size(), 1);
        QCOMPARE(m_gw.requestsTo("church/v1/consult").size(), size_t(1));

        // From here on, the counts cover only the moves that follow the first church route.
        m_gw.clearRequests();
        entry = resolve("/igreja/:churchId/notifications");
        QCOMPARE(entry.params.value("churchId"), QStringLiteral("c1"));
        // The open church is c1 with the username "igreja-um", so this names the same church and
        // must not be looked up again.
        resolve("/igreja/igreja-um/notifications");
        QCOMPARE(m_gw.requests().size(), size_t(0));

        entry = resolve("/igreja/c2/notifications");
        QCOMPARE(churchSM()->current()->id, QStringLiteral("c2"));
        // One lookup in total, although the change of church passes through a redirect and the
        // guards run again.
        QCOMPARE(m_gw.requestsTo("church/v1/consult").size(), size_t(1));
        // The menu is built from these: c2's section only, none left from c1.
        const QVariantList sections = settingsSM()->sectionsDashboard();
        QCOMPARE(sections.size(), 1);
        QCOMPARE(sections.first().toMap().value("id").toString(), QStringLiteral("s-c2"));
    }

    void unknownChurchKeepsThePreviousOne() {
        userSM()->setCurrentUser(user());
        resolve("/igreja/c1/notifications");
        // The lookup of "zz" fails at the gateway. The church store may change only after a
        // successful answer, which is why c1 is still open afterwards.
        const RouteEntry entry = resolve("/igreja/zz/notifications");
        QCOMPARE(entry.path, QStringLiteral("/church-not-found"));
        QCOMPARE(entry.pageUrl, QStringLiteral("qrc:/Velmar/Presenter/Pages/ChurchNotFoundWidget.qml"));
        QCOMPARE(churchSM()->current()->id, QStringLiteral("c1"));
    }

    // The church home loads its own sections.
    void churchHomeDoesNotLoadSections() {
        userSM()->setCurrentUser(user());
        resolve("/igreja/c1");
        QCOMPARE(m_gw.requestsTo("module_section/v1/dashboard").size(), size_t(0));
        QVERIFY(settingsSM()->sectionsDashboard().isEmpty());
    }

    // The sign-out route clears the session before its page opens.
    void logoutRouteSignsOut() {
        test::await(UserDB::insert(user()));
        userSM()->setCurrentUser(user());
        churchSM()->setCurrentChurch(ChurchIdentity{"c1", "igreja-um", "Igreja", {}});
        // A preference unrelated to the user's record, so finding none left shows that more than
        // the record is cleared.
        m_platform.preferences.insert("dynamicColor", true);
        // Navigates for real, since the page must end up on the router's stack after the session
        // is gone.
        test::await(Router::instance()->goTo("/auth/user/logout"));
        QVERIFY(!userSM()->current());
        QVERIFY(!churchSM()->current());
        QVERIFY(m_platform.preferences.isEmpty());
        QVERIFY(m_platform.secure.isEmpty());
        QCOMPARE(Router::instance()->stack().last().name, QStringLiteral("/auth/user/logout"));
    }
};

VELMAR_TEST_MAIN(TestShellGuards)
#include "tst_shell_guards.moc"
