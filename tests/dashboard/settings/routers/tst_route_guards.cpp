/*
 * Sends locations through Router::resolve() and compares the page where the navigation ends, so
 * the guards are exercised together with route matching and redirects. The fakes in stores are
 * both input and record: tests set flags and churches before resolving, then read counters and
 * fetched ids to see which requests were made. The router gets services() in init() and the flags
 * change afterwards, so the guards work on the live state of that one object. The last test leaves
 * the router out and calls runGuards() directly.
 */
#include "dashboard/settings/routers/route_guards.h"
#include "dashboard/settings/routers/router.h"
#include "tests/dashboard/settings/routers/router_fixtures.h"
#include "tests/support/test_support.h"

using namespace velmar::routers;
using fixtures::FakeStores;

// The global redirect with fake stores and a fake church service, through the router.
class TstRouteGuards : public QObject {
    Q_OBJECT

    FakeStores stores;
    // Has no loaders registered, as none of the locations in these tests is a details location. It
    // is declared before router so that it outlives the pointer handed to it.
    AutoDataFetcher fetcher;
    std::unique_ptr<Router> router;

    RouteEntry resolve(const QString& location) { return velmar::test::await(router->resolve(location)); }

    void signIn() { stores.userInStore = true; }

private slots:
    // Starts with two churches the service knows, no church current and nobody in the user store;
    // a stored user is there to be restored unless a test clears it.
    void init() {
        router.reset();
        stores = FakeStores();
        stores.serviceChurches = {FakeStores::church(QStringLiteral("c1"), QStringLiteral("igreja-um")),
                                  FakeStores::church(QStringLiteral("c2"), QStringLiteral("igreja-dois"))};
        router = std::make_unique<Router>(nullptr);
        router->setFetcher(&fetcher);
        router->setServices(stores.services());
    }
    void cleanup() {
        // The overlay is closed as often as it was shown.
        QCOMPARE(stores.loadingClosed, stores.loadingShown);
    }

    void protectedPrefixes_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("guarded");
        QTest::newRow("home") << "/home" << true;
        QTest::newRow("member area") << "/u/u1/profile/orders" << true;
        QTest::newRow("church") << "/igreja/c1/news" << true;
        QTest::newRow("app") << "/app/settings" << true;
        // Under "/suporte" protection goes by area: the assistant and the search are guarded, the
        // support home and the questions are open.
        QTest::newRow("assistant") << "/suporte/ai/nerio" << true;
        QTest::newRow("support search") << "/suporte/search" << true;
        QTest::newRow("splash") << "/" << false;
        QTest::newRow("games") << "/jogos" << false;
        QTest::newRow("support home") << "/suporte/home" << false;
        QTest::newRow("faq") << "/suporte/c/k1/questions" << false;
        QTest::newRow("sign-in") << "/auth/user/onboarding" << false;
        QTest::newRow("bible") << "/biblia" << false;
        QTest::newRow("offline") << "/offline-mode" << false;
    }
    // Nobody signed in and nobody stored.
    void protectedPrefixes() {
        QFETCH(QString, location);
        QFETCH(bool, guarded);
        stores.storedUser = false;
        const RouteEntry entry = resolve(location);
        // Guarded means sent to "/" from somewhere else; without the second condition the "splash"
        // row, which simply opens "/", would count as guarded.
        QCOMPARE(entry.name == QLatin1String("/") && location != QLatin1String("/"), guarded);
        // A guarded location costs one attempt to restore a stored user. An open one makes none,
        // and neither does the splash that the guarded one is sent to.
        QCOMPARE(stores.restores, guarded ? 1 : 0);
    }

    void storedUserIsRestored() {
        QCOMPARE(resolve(QStringLiteral("/home")).name, QStringLiteral("/home"));
        QCOMPARE(stores.restores, 1);
        QVERIFY(stores.userInStore);
        // Restored once: the next navigation finds it in the store.
        QCOMPARE(resolve(QStringLiteral("/app/settings")).name, QStringLiteral("/app/settings"));
        QCOMPARE(stores.restores, 1);
    }

    void unreadableStoredUserGoesToSplash() {
        stores.restoreFails = true;
        QCOMPARE(resolve(QStringLiteral("/app/about")).name, QStringLiteral("/"));
    }

    void storedUserWithoutIdGoesToSplash() {
        // An id holding the text "null" counts as no id, so the restored user is not accepted.
        stores.storedId = QStringLiteral("null");
        QCOMPARE(resolve(QStringLiteral("/home")).name, QStringLiteral("/"));
    }

    // The user's id and username both pass and reach the page as written in the path; the literal
    // placeholder is replaced by the id. Another user's id leads to the splash instead of that
    // user's page.
    void userParameter_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("userId");  // the parameter the page receives
        QTest::newRow("own id") << "/u/u1/profile/notes" << "/u/:userId/profile/notes" << "u1";
        QTest::newRow("own username") << "/u/ana/profile/notes" << "/u/:userId/profile/notes" << "ana";
        QTest::newRow("placeholder") << "/u/:userId/profile/notes" << "/u/:userId/profile/notes" << "u1";
        QTest::newRow("someone else") << "/u/u2/profile/notes" << "/" << "";
    }
    void userParameter() {
        QFETCH(QString, location);
        QFETCH(QString, name);
        QFETCH(QString, userId);
        signIn();
        const RouteEntry entry = resolve(location);
        QCOMPARE(entry.name, name);
        QCOMPARE(entry.params.value(QStringLiteral("userId")), userId);
    }

    void churchParameter_data() {
        QTest::addColumn<QString>("current");  // id of the current church, "" for none
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("path");     // where the navigation ends
        QTest::addColumn<QString>("churchId");  // the page's churchId parameter
        QTest::addColumn<QStringList>("fetches");
        QTest::addColumn<QString>("after");    // the current church afterwards
        QTest::newRow("placeholder, church current")
            << "c1" << "/igreja/:churchId/events" << "/igreja/:churchId/events" << "c1" << QStringList() << "c1";
        // With no current church to fill it in, the placeholder is sent to the service as if it
        // were an id, finds nothing and ends on the not-found page.
        QTest::newRow("placeholder, no church")
            << "" << "/igreja/:churchId/events" << "/church-not-found" << "" << QStringList{":churchId"} << "";
        QTest::newRow("current church by username")
            << "c1" << "/igreja/igreja-um/events" << "/igreja/igreja-um/events" << "igreja-um" << QStringList() << "c1";
        // Nothing was current, so the church opens directly, without the detour through
        // "/redirect" that the next row takes. The page keeps the username from the path while the
        // store holds the church with id c2.
        QTest::newRow("first church after start")
            << "" << "/igreja/igreja-dois/events" << "/igreja/igreja-dois/events" << "igreja-dois"
            << QStringList{"igreja-dois"} << "c2";
        QTest::newRow("switch to another church")
            << "c1" << "/igreja/c2/events?tab=1" << "/redirect" << "" << QStringList{"c2"} << "c2";
        QTest::newRow("unknown church") << "c1" << "/igreja/c9/events" << "/church-not-found" << ""
                                        << QStringList{"c9"} << "c1";
    }
    void churchParameter() {
        QFETCH(QString, current);
        QFETCH(QString, location);
        QFETCH(QString, path);
        QFETCH(QString, churchId);
        QFETCH(QStringList, fetches);
        QFETCH(QString, after);
        signIn();
        stores.hasSections = true;
        for (const auto& church : stores.serviceChurches)
            if (church.id == current) stores.current = church;
        const RouteEntry entry = resolve(location);
        QCOMPARE(entry.path, path);
        QCOMPARE(entry.params.value(QStringLiteral("churchId")), churchId);
        QCOMPARE(stores.fetches, fetches);
        QCOMPARE(stores.current.id, after);
    }

    void switchReopensThroughRedirect() {
        signIn();
        stores.hasSections = true;
        stores.current = stores.serviceChurches[0];
        const RouteEntry entry = resolve(QStringLiteral("/igreja/c2/news?tab=1"));
        QCOMPARE(entry.name, QStringLiteral("/redirect"));
        // Only the path goes along: no query, no record.
        QCOMPARE(entry.query, (QueryParams{{QStringLiteral("r"), QStringLiteral("/igreja/c2/news")}}));
        // Reopened, the target opens with the new church current and no further request.
        QCOMPARE(resolve(entry.query.value(QStringLiteral("r"))).name, QStringLiteral("/igreja/:churchId/news"));
        QCOMPARE(stores.fetches, QStringList{QStringLiteral("c2")});
    }

    void churchServiceFailures_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("church read fails") << "fetch";
        QTest::newRow("another church answers") << "answer";
        QTest::newRow("sections fail") << "sections";
    }
    void churchServiceFailures() {
        QFETCH(QString, failure);
        signIn();
        stores.current = stores.serviceChurches[0];
        stores.hasSections = failure != QLatin1String("sections");
        stores.fetchFails = failure == QLatin1String("fetch");
        stores.sectionsFail = failure == QLatin1String("sections");
        // The service answers c7 to a request for c2; a church other than the one asked for must
        // not become current.
        if (failure == QLatin1String("answer")) stores.answer = FakeStores::church(QStringLiteral("c7"), QStringLiteral("sete"));
        // The sections row asks for the current church c1, so no church read comes first and the
        // sections are what fails. The other rows ask for c2, which has to be read.
        const QString location = failure == QLatin1String("sections") ? QStringLiteral("/igreja/c1/news")
                                                                      : QStringLiteral("/igreja/c2/news");
        QCOMPARE(resolve(location).name, QStringLiteral("/church-not-found"));
        // The previous church stays current.
        QCOMPARE(stores.current.id, QStringLiteral("c1"));
    }

    void sectionsLoadedOnlyBelowTheChurchHome() {
        signIn();
        stores.current = stores.serviceChurches[0];
        // The church home opens without sections, so none are loaded yet. The church is already
        // current, so it is not read either, as the empty fetches at the end show.
        QCOMPARE(resolve(QStringLiteral("/igreja/c1")).name, QStringLiteral("/igreja/:churchId"));
        QVERIFY(stores.sectionLoads.isEmpty());
        QCOMPARE(resolve(QStringLiteral("/igreja/c1/news")).name, QStringLiteral("/igreja/:churchId/news"));
        QCOMPARE(stores.sectionLoads, QStringList{QStringLiteral("c1")});
        // Held now: moving between the church's pages costs no request.
        QCOMPARE(resolve(QStringLiteral("/igreja/c1/events")).name, QStringLiteral("/igreja/:churchId/events"));
        QCOMPARE(stores.sectionLoads.size(), 1);
        QVERIFY(stores.fetches.isEmpty());
    }

    // A church made current by the guard brings its own sections, never the previous church's.
    void switchingChurchReloadsTheSections() {
        signIn();
        stores.current = stores.serviceChurches[0];
        // The sections held at this point are c1's, which must not be taken to mean that c2's are
        // there.
        stores.hasSections = true;
        resolve(QStringLiteral("/igreja/c2/news"));
        QCOMPARE(stores.current.id, QStringLiteral("c2"));
        QCOMPARE(stores.sectionLoads, QStringList{QStringLiteral("c2")});
    }

    void gamesNeedNoUser() {
        stores.storedUser = false;
        QCOMPARE(resolve(QStringLiteral("/jogos")).name, QStringLiteral("/jogos"));
        QCOMPARE(stores.loadingShown, 0);
    }

    void firstGuardToNameALocationWins() {
        QStringList ran;
        const auto guard = [&ran](QString name, std::optional<QString> answer) -> Guard {
            return [&ran, name, answer](NavigationState&) -> QCoro::Task<std::optional<QString>> {
                // The coroutine lambda captures nothing and gets its values as parameters, which
                // are kept in the coroutine's frame. Captures would live in the temporary closure,
                // gone once the return statement ends while the coroutine still sleeps. ran stays
                // a reference to the test's own list.
                return [](QStringList& ran, QString name, std::optional<QString> answer) -> QCoro::Task<std::optional<QString>> {
                    // Suspends before noting the name, so guards started side by side would show
                    // up in ran as well.
                    co_await QCoro::sleepFor(std::chrono::milliseconds(1));
                    ran << name;
                    co_return answer;
                }(ran, name, answer);
            };
        };
        NavigationState state;
        const auto result = velmar::test::await(runGuards(
            {guard("a", std::nullopt), guard("b", QStringLiteral("/x")), guard("c", QStringLiteral("/y"))}, state));
        // The answer of b ends the chain: c is not run, so its "/y" neither wins nor leaves a
        // trace in ran.
        QCOMPARE(result, std::optional<QString>(QStringLiteral("/x")));
        QCOMPARE(ran, (QStringList{"a", "b"}));
    }
};

VELMAR_TEST_MAIN(TstRouteGuards)
#include "tst_route_guards.moc"
