/*
 * Covers the router from a location string to the page stack. The resolve() tests take a location
 * through normalising, matching, guards, record checks and fallbacks and compare the final
 * RouteEntry. The navigation tests go on to goTo(), pushForResult(), replaceTop() and the pops,
 * checking depth, history and the results handed back to suspended pushers. Pushes run as
 * coroutines, so a test waits for the depth to change before it acts on the new page, and the
 * variable receiving a result has to live until the pusher resumes. One test reaches the
 * process-wide router through the navigator key.
 */
#include "dashboard/settings/routers/router.h"
#include "tests/dashboard/settings/routers/router_fixtures.h"
#include "core/shared/configs/navigator_key.h"
#include "tests/support/test_support.h"

#include <QJsonDocument>
#include <QSet>
#include <QSignalSpy>

using namespace velmar::routers;
using fixtures::FakeStores;

class TstRouter : public QObject {
    Q_OBJECT

    FakeStores stores;
    AutoDataFetcher fetcher;  // no loaders: every details location falls back to its list
    std::unique_ptr<Router> router;

    // Follows redirects to their end and returns the entry reached. The record is what a page
    // would pass along when navigating; left out, it is an invalid QVariant, as when a bare link
    // is opened.
    RouteEntry resolve(const QString& location, const QVariant& record = {}) {
        return velmar::test::await(router->resolve(location, record));
    }

private slots:
    // With a user present, church c1 current and its sections held, the guards let c1 locations
    // pass without asking the service, so the rows below show the router's own decisions.
    void init() {
        router.reset();
        stores = FakeStores();
        stores.userInStore = true;
        stores.current = FakeStores::church(QStringLiteral("c1"), QStringLiteral("igreja-um"));
        stores.hasSections = true;
        fixtures::registerRecords();
        router = std::make_unique<Router>(nullptr);
        router->setFetcher(&fetcher);
        router->setServices(stores.services());
    }

    void tableHoldsEveryRouteOnce() {
        const auto& table = routeTable();
        QCOMPARE(table.size(), size_t(262));
        QSet<QString> patterns;
        for (const RouteDef& route : table) {
            // A pattern listed twice would leave one of its two routes out of reach, since a
            // location opens a single page.
            QVERIFY2(!patterns.contains(route.pattern), qPrintable(route.pattern));
            patterns.insert(route.pattern);
            QVERIFY(route.pattern.startsWith(QLatin1Char('/')));
            QVERIFY(!route.page.isEmpty());
        }
        QCOMPARE(table.front().pattern, QStringLiteral("/"));
    }

    void resolve_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QVariant>("record");
        QTest::addColumn<QString>("name");  // "" for the not-found page
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("expected");  // "key=value" of params and query

        const QVariant none;
        const QVariant news = QVariant::fromValue(fixtures::News{QStringLiteral("k3"), QStringLiteral("t")});
        const QVariant album = QVariant::fromValue(fixtures::Album{QStringLiteral("a1")});
        // role is present but null. The two people picker rows show that the check wants the key
        // and not a value: with the key the picker opens, without it the navigation goes to "/".
        const QVariantMap picker{{QStringLiteral("maxSelections"), 1}, {QStringLiteral("returnType"), QStringLiteral("id")},
                                 {QStringLiteral("role"), QVariant()}, {QStringLiteral("module"), QStringLiteral("x")}};
        QVariantMap pickerWithoutRole = picker;
        pickerWithoutRole.remove(QStringLiteral("role"));

        QTest::newRow("root") << "/" << none << "/" << "/" << QStringList();
        QTest::newRow("empty is root") << "" << none << "/" << "/" << QStringList();
        QTest::newRow("trailing slash") << "/home/" << none << "/home" << "/home" << QStringList();
        // Slashes at the end are dropped however many there are; in the "empty segment" row a
        // double slash in the middle finds no route.
        QTest::newRow("trailing slashes, parameter") << "/igreja/c1/news//" << none << "/igreja/:churchId/news"
                                                     << "/igreja/c1/news" << QStringList{"churchId=c1"};
        // The query is cut from the path and its values are decoded, so "a%20b" arrives as "a b".
        QTest::newRow("query kept and decoded")
            << "/igreja/c1/news?tab=2&q=a%20b" << none << "/igreja/:churchId/news" << "/igreja/c1/news"
            << QStringList{"churchId=c1", "tab=2", "q=a b"};
        QTest::newRow("fragment dropped") << "/jogos#x" << none << "/jogos" << "/jogos" << QStringList();
        // A literal segment wins over a parameter in the same place. If "new" were read as a track
        // id, this row would end on the track page with trackId=new.
        QTest::newRow("new before a track id") << "/igreja/c1/journey/new" << none << "/igreja/:churchId/journey/new"
                                               << "/igreja/c1/journey/new" << QStringList{"churchId=c1"};
        QTest::newRow("installed before a module id")
            << "/igreja/c1/manager/apps/installed" << none << "/igreja/:churchId/manager/apps/installed"
            << "/igreja/c1/manager/apps/installed" << QStringList();
        QTest::newRow("module id with its record")
            << "/igreja/c1/manager/apps/m9" << QVariant::fromValue(fixtures::Module{QStringLiteral("m9")})
            << "/igreja/:churchId/manager/apps/:moduleId" << "/igreja/c1/manager/apps/m9"
            << QStringList{"moduleId=m9"};
        QTest::newRow("stage new before a stage id")
            << "/igreja/c1/journey/t7/stage/new" << none << "/igreja/:churchId/journey/:trackId/stage/new"
            << "/igreja/c1/journey/t7/stage/new" << QStringList{"trackId=t7"};
        // A track opens without a record, but the next row refuses a record of another type:
        // having one is optional here, its type is not.
        QTest::newRow("track without a record passes")
            << "/igreja/c1/journey/t7" << none << "/igreja/:churchId/journey/:trackId" << "/igreja/c1/journey/t7"
            << QStringList{"trackId=t7"};
        QTest::newRow("track with another record") << "/igreja/c1/journey/t7" << news << "/igreja/:churchId/journey"
                                                   << "/igreja/c1/journey" << QStringList();
        QTest::newRow("my-profile") << "/u/u1/my-profile" << none << "/u/:userId/my-profile" << "/u/u1/my-profile"
                                    << QStringList{"userId=u1"};
        QTest::newRow("profile/my") << "/u/u1/profile/my" << none << "/u/:userId/profile/my" << "/u/u1/profile/my"
                                    << QStringList{"userId=u1"};
        // The parameter is decoded while the path keeps its escapes. The Module passed is a
        // default one, not made for "m 9", so the record is checked for its type and not against
        // the id in the path.
        QTest::newRow("percent-encoded parameter")
            << "/igreja/c1/manager/apps/m%209" << QVariant::fromValue(fixtures::Module{})
            << "/igreja/:churchId/manager/apps/:moduleId" << "/igreja/c1/manager/apps/m%209" << QStringList{"moduleId=m 9"};
        QTest::newRow("details with its record") << "/igreja/c1/news/detalhes/k3" << news
                                                 << "/igreja/:churchId/news/detalhes/:newsId"
                                                 << "/igreja/c1/news/detalhes/k3" << QStringList{"newsId=k3"};
        QTest::newRow("details with another record") << "/igreja/c1/news/detalhes/k3" << album << "/igreja/:churchId/news"
                                                     << "/igreja/c1/news" << QStringList{"churchId=c1"};
        // No record is carried and no loader is registered, so the fetcher names the list. In the
        // row above a record is there, and it is the type check that refuses it.
        QTest::newRow("details without record, nothing to load")
            << "/igreja/c1/news/detalhes/k3" << none << "/igreja/:churchId/news" << "/igreja/c1/news" << QStringList();
        // Fallback targets fill their placeholders in different ways. Here the username in the
        // path gives way to the current church's id, while the ticket row further down keeps "ana"
        // from the path.
        QTest::newRow("list target uses the current church")
            << "/igreja/igreja-um/banners/detalhes/b1" << album << "/igreja/:churchId/banners" << "/igreja/c1/banners"
            << QStringList{"churchId=c1"};
        QTest::newRow("target uses the signed-in user")
            << "/u/ana/profile/prayers/detalhes/p1" << album << "/u/:userId/profile/prayers" << "/u/u1/profile/prayers"
            << QStringList{"userId=u1"};
        QTest::newRow("ticket target keeps the path's user")
            << "/u/ana/profile/tickets/detalhes/t1" << album << "/u/:userId/profile/tickets"
            << "/u/ana/profile/tickets" << QStringList{"userId=ana"};
        // The target is the bare pattern with ":userId" left in, so the entry's path still shows
        // the placeholder and just the parameter becomes u1.
        QTest::newRow("notes target keeps the placeholder, the guard fills it")
            << "/u/ana/profile/notes/detalhes/n1" << album << "/u/:userId/profile/notes"
            << "/u/:userId/profile/notes" << QStringList{"userId=u1"};
        // A fallback to the series list would find no route, as the "series list has no route" row
        // shows, so the playlists take its place.
        QTest::newRow("series details falls back to the playlists")
            << "/igreja/c1/series/detalhes/p1" << album << "/igreja/:churchId/playlists" << "/igreja/c1/playlists"
            << QStringList();
        QTest::newRow("whole number") << "/igreja/c1/account/withdrawals/create" << QVariant(1500)
                                      << "/igreja/:churchId/account/withdrawals/create"
                                      << "/igreja/c1/account/withdrawals/create" << QStringList();
        // Numbers coming from QML can arrive as doubles, so 1500.0 counts as a whole number. 15.5
        // does not, and the text "1500" is refused even though it could be converted.
        QTest::newRow("whole number from QML") << "/igreja/c1/account/withdrawals/review" << QVariant(1500.0)
                                               << "/igreja/:churchId/account/withdrawals/review"
                                               << "/igreja/c1/account/withdrawals/review" << QStringList();
        QTest::newRow("fraction is no whole number") << "/igreja/c1/account/withdrawals/review" << QVariant(15.5)
                                                     << "/igreja/:churchId/account" << "/igreja/c1/account"
                                                     << QStringList();
        QTest::newRow("text is no number") << "/igreja/c1/account/withdrawals/create" << QVariant(QStringLiteral("1500"))
                                           << "/igreja/:churchId/account" << "/igreja/c1/account" << QStringList();
        QTest::newRow("text check") << "/suporte/ai/nerio/answer" << QVariant(QStringLiteral("Quem foi Davi?"))
                                    << "/suporte/ai/nerio/answer" << "/suporte/ai/nerio/answer" << QStringList();
        QTest::newRow("text check without text") << "/suporte/ai/nerio/answer" << none << "/suporte/ai/nerio"
                                                 << "/suporte/ai/nerio" << QStringList();
        QTest::newRow("word puzzle without a map") << "/jogos/word-puzzle/play" << QVariant(3) << "/jogos/word-puzzle"
                                                   << "/jogos/word-puzzle" << QStringList();
        QTest::newRow("word puzzle with a map")
            << "/jogos/word-puzzle/play"
            << QVariant(QVariantMap{{QStringLiteral("theme"), QStringLiteral("a")}, {QStringLiteral("dificulty"), QStringLiteral("b")}})
            << "/jogos/word-puzzle/play" << "/jogos/word-puzzle/play" << QStringList();
        QTest::newRow("people picker") << "/igreja/c1/manager/peoples/select" << QVariant(picker)
                                       << "/igreja/:churchId/manager/peoples/select"
                                       << "/igreja/c1/manager/peoples/select" << QStringList();
        QTest::newRow("people picker without role") << "/igreja/c1/manager/peoples/select" << QVariant(pickerWithoutRole)
                                                    << "/" << "/" << QStringList();
        QTest::newRow("stage without its map") << "/igreja/c1/journey/t7/stage/s1" << none << "/igreja/:churchId/journey"
                                               << "/igreja/c1/journey" << QStringList();
        QTest::newRow("church registration without its record")
            << "/auth/church/basic" << none << "/auth/church/onboarding" << "/auth/church/onboarding" << QStringList();
        QTest::newRow("two paths, one page") << "/igreja/c1/pages" << none << "/igreja/:churchId/pages"
                                             << "/igreja/c1/pages" << QStringList();
        // From here on nothing matches: the name is empty and the path stays as it was asked for.
        QTest::newRow("no route") << "/nada" << none << "" << "/nada" << QStringList();
        QTest::newRow("series list has no route") << "/igreja/c1/series" << none << "" << "/igreja/c1/series"
                                                  << QStringList();
        QTest::newRow("case matters") << "/HOME" << none << "" << "/HOME" << QStringList();
        QTest::newRow("relative location") << "home" << none << "" << "home" << QStringList();
        QTest::newRow("empty segment") << "/igreja//news" << none << "" << "/igreja//news" << QStringList();
        // The text after the double slash is not taken for a host and cut off, so this does not
        // turn into "/home".
        QTest::newRow("other host") << "//evil.example/home" << none << "" << "//evil.example/home" << QStringList();
    }

    void resolve() {
        QFETCH(QString, location);
        QFETCH(QVariant, record);
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(QStringList, expected);
        const RouteEntry entry = this->resolve(location, record);
        QCOMPARE(entry.name, name);
        QCOMPARE(entry.notFound, name.isEmpty());
        QCOMPARE(entry.path, path);
        QCOMPARE(entry.pageUrl, name.isEmpty() ? kNotFoundPageUrl : entry.pageUrl);
        for (const QString& pair : expected) {
            // Splits at the first '=' and keeps the rest whole: "q=a b" gives the key q and the
            // value "a b". Path parameters are looked up before the query, and a key found in
            // neither reads as empty and fails the comparison.
            const QString key = pair.section(QLatin1Char('='), 0, 0);
            const QString value = pair.section(QLatin1Char('='), 1);
            QCOMPARE(entry.params.contains(key) ? entry.params.value(key) : entry.query.value(key), value);
        }
    }

    void recordTravelsOnlyToItsOwnPage() {
        const QVariant news = QVariant::fromValue(fixtures::News{QStringLiteral("k3"), QStringLiteral("t")});
        const RouteEntry kept = resolve(QStringLiteral("/igreja/c1/news/detalhes/k3"), news);
        QCOMPARE(kept.record.value<fixtures::News>(), news.value<fixtures::News>());
        // A redirect never carries the record along.
        const RouteEntry dropped = resolve(QStringLiteral("/igreja/c1/journey/t7"), news);
        QCOMPARE(dropped.name, QStringLiteral("/igreja/:churchId/journey"));
        QVERIFY(!dropped.record.isValid());
    }

    void fixedArgumentsOfTheRoute() {
        // The type argument belongs to the route: neither notifications location has a query that
        // could supply it.
        const RouteEntry church = resolve(QStringLiteral("/igreja/c1/notifications"));
        QCOMPARE(church.arguments.value(QStringLiteral("type")).toString(), QStringLiteral("church"));
        const RouteEntry user = resolve(QStringLiteral("/u/u1/profile/notifications"));
        QCOMPARE(user.arguments.value(QStringLiteral("type")).toString(), QStringLiteral("user"));
        const RouteEntry splash = resolve(QStringLiteral("/"));
        QCOMPARE(splash.arguments.value(QStringLiteral("signedOutRoute")).toString(), QStringLiteral("/auth/user/welcome"));
        // The stage page needs this map; without it the location would fall back to the journey
        // list, and that route's fade would be read instead.
        QVERIFY(resolve(QStringLiteral("/igreja/c1/journey/t1/stage/s1"),
                        QVariantMap{{QStringLiteral("track"), 1}, {QStringLiteral("stage"), 2}})
                    .fade);
        QVERIFY(!resolve(QStringLiteral("/igreja/c1/journey")).fade);
    }

    void logoutSignsOutAndShowsTheEmailCheck() {
        // Resolving the location is enough to sign out; it does not have to be put on the stack.
        RouteEntry entry = resolve(QStringLiteral("/auth/user/logout"));
        QCOMPARE(entry.name, QStringLiteral("/auth/user/logout"));
        QCOMPARE(entry.page, QStringLiteral("VPluginCheckIfUserExistsPage"));
        QCOMPARE(stores.signOuts, 1);
        QVERIFY(!stores.userInStore);
        // Opening it again signs out again, with nothing left to clear.
        entry = resolve(QStringLiteral("/auth/user/logout"));
        QCOMPARE(entry.name, QStringLiteral("/auth/user/logout"));
        QVERIFY(!stores.userInStore);
        // Signed out, the protected areas lead to the splash.
        QCOMPARE(resolve(QStringLiteral("/home")).name, QStringLiteral("/"));
    }

    // Five redirects are the most the router follows. With stopAt 5 the guard moves c0 step by
    // step to c5 and then lets c5 open; with 6 it asks for a sixth move and the navigation ends on
    // the not-found page.
    void redirectChainIsBounded_data() {
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<QString>("name");
        QTest::newRow("five redirects") << 5 << "/igreja/:churchId";
        QTest::newRow("six redirects") << 6 << "";
    }
    void redirectChainIsBounded() {
        QFETCH(int, stopAt);
        QFETCH(QString, name);
        // /igreja/c0 -> /igreja/c1 -> ... until c<stopAt>.
        router->setGlobalRedirect({[stopAt](NavigationState& state) -> QCoro::Task<std::optional<QString>> {
            // The number is read off the church parameter, "c3" giving 3. This guard takes the
            // place of the real ones, so the church ids need not be known to the service.
            const int n = state.params.value(QStringLiteral("churchId")).mid(1).toInt();
            if (n >= stopAt) co_return std::nullopt;
            co_return QStringLiteral("/igreja/c%1").arg(n + 1);
        }});
        const RouteEntry entry = resolve(QStringLiteral("/igreja/c0"));
        QCOMPARE(entry.name, name);
        if (!name.isEmpty()) QCOMPARE(entry.path, QStringLiteral("/igreja/c%1").arg(stopAt));
    }

    void redirectLoopEndsOnNotFound() {
        int runs = 0;
        router->setGlobalRedirect({[&runs](NavigationState& state) -> QCoro::Task<std::optional<QString>> {
            ++runs;
            // For "/jogos" the first run answers "/jogos/2048/"; the second sees that path and
            // answers "/jogos", which was already visited. The loop is therefore stopped after 2
            // runs, before the limit on the number of redirects comes into play.
            co_return state.path == QLatin1String("/jogos") ? QStringLiteral("/jogos/2048/") : QStringLiteral("/jogos");
        }});
        const RouteEntry entry = resolve(QStringLiteral("/jogos"));
        QVERIFY(entry.notFound);
        QCOMPARE(runs, 2);
    }

    void redirectToItselfIsNoRedirect() {
        router->setGlobalRedirect({[](NavigationState& state) -> QCoro::Task<std::optional<QString>> {
            // The added slashes are dropped when the target is normalised, which leaves the
            // current path, so the router opens the page instead of treating the answer as a
            // redirect or a loop.
            co_return state.path + QStringLiteral("//");
        }});
        QCOMPARE(resolve(QStringLiteral("/jogos")).name, QStringLiteral("/jogos"));
    }

    void failingGuardShowsNotFound() {
        router->setGlobalRedirect({[](NavigationState&) -> QCoro::Task<std::optional<QString>> {
            // Throwing after a suspension means that the exception comes out of the awaited task
            // and not out of the call that started the guard; the router still has to deliver an
            // entry.
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
            throw std::runtime_error("guard broke");
        }});
        QVERIFY(resolve(QStringLiteral("/jogos")).notFound);
    }

    void pushReturnsThePoppedResult() {
        velmar::test::await(router->goTo(QStringLiteral("/jogos")));
        QVERIFY(!router->canPop());
        std::optional<QVariant> result;
        // Router and result slot are parameters because the closure is gone after this statement,
        // while the coroutine stays suspended until the page closes. out refers to the local
        // above, which has to outlive that wait.
        auto waiting = [](Router* r, std::optional<QVariant>& out) -> QCoro::Task<void> {
            out = co_await r->pushForResult(QStringLiteral("/jogos/2048"));
        }(router.get(), result);
        QTRY_COMPARE(router->depth(), 2);
        QVERIFY(router->canPop());
        QCOMPARE(router->stack().last().name, QStringLiteral("/jogos/2048"));
        QVERIFY(!result);
        router->popWithResult(QStringLiteral("salvo"));
        QTRY_VERIFY(result.has_value());
        QCOMPARE(result->toString(), QStringLiteral("salvo"));
        QCOMPARE(router->depth(), 1);
        // Nothing to pop below the first page.
        router->pop();
        QCOMPARE(router->depth(), 1);
    }

    // Pages navigate through the navigator key, which reaches the process's router without
    // being told: push, the pusher's result, pop, and which paths are routes.
    void navigatorKeyReachesTheProcessRouter() {
        // Key and router are both process-wide, so anything left in them from earlier use is
        // cleared before the checks.
        velmar::NavigatorKey* key = velmar::NavigatorKey::instance();
        key->reset();
        Router* process = Router::instance();
        process->reset();
        process->setFetcher(&fetcher);
        process->setServices(stores.services());
        // No router was handed to the key: after its reset it finds the process's router by
        // itself. The cast gives both sides of the comparison the same pointer type.
        QCOMPARE(key->navigator(), static_cast<velmar::navigation::Navigator*>(process));
        // Pages bind canPop and follow pops through the key, never the router.
        QSignalSpy stackChanges(key, &velmar::NavigatorKey::stackChanged);
        QSignalSpy pops(key, &velmar::NavigatorKey::popped);
        key->replaceAll(QStringLiteral("/jogos"));
        QTRY_COMPARE(process->depth(), 1);
        QVERIFY(stackChanges.count() > 0);
        std::optional<QVariant> result;
        auto waiting = [](velmar::NavigatorKey* k, std::optional<QVariant>& out) -> QCoro::Task<void> {
            out = co_await k->pushForResult(QStringLiteral("/jogos/2048"));
        }(key, result);
        QTRY_COMPARE(process->depth(), 2);
        QVERIFY(key->canPop());
        key->popWithResult(QStringLiteral("salvo"));
        QTRY_VERIFY(result.has_value());
        QCOMPARE(result->toString(), QStringLiteral("salvo"));
        QVERIFY(!key->canPop());
        QCOMPARE(pops.count(), 1);
        QVERIFY(key->hasRoute(QStringLiteral("/jogos/2048")));
        QVERIFY(!key->hasRoute(QStringLiteral("/nenhuma/rota/assim")));
        // The process's router outlives this test object, whose fetcher and stores it was given,
        // so its pages are cleared before the test ends.
        process->reset();
    }

    // A page closed while it is being pushed still hands its result to the pusher.
    void pageClosedDuringItsPushGivesItsResult() {
        velmar::test::await(router->goTo(QStringLiteral("/jogos")));
        Router* r = router.get();
        // Closes the page from inside its own push notification, when pushForResult() may not have
        // begun to wait. The result has to be kept for it, or the pusher would wait for a page
        // that is already gone.
        router->addObserver([r](const NavigationEvent& e) {
            if (e.kind == NavigationEvent::Push && e.route.name == QLatin1String("/jogos/2048"))
                r->popWithResult(QStringLiteral("já"));
        });
        std::optional<QVariant> result;
        auto waiting = [](Router* r, std::optional<QVariant>& out) -> QCoro::Task<void> {
            out = co_await r->pushForResult(QStringLiteral("/jogos/2048"));
        }(r, result);
        QTRY_VERIFY(result.has_value());
        QCOMPARE(result->toString(), QStringLiteral("já"));
        QCOMPARE(router->depth(), 1);
    }

    void closedWithoutResultGivesNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("pop") << "pop";
        QTest::newRow("replaced") << "replace";
        QTest::newRow("go elsewhere") << "go";
    }
    void closedWithoutResultGivesNothing() {
        QFETCH(QString, how);
        velmar::test::await(router->goTo(QStringLiteral("/jogos")));
        std::optional<QVariant> result;
        auto waiting = [](Router* r, std::optional<QVariant>& out) -> QCoro::Task<void> {
            out = co_await r->pushForResult(QStringLiteral("/jogos/2048"));
        }(router.get(), result);
        QTRY_COMPARE(router->depth(), 2);
        if (how == QLatin1String("pop")) router->pop();
        if (how == QLatin1String("replace")) velmar::test::await(router->replaceTop(QStringLiteral("/jogos/wordle")));
        if (how == QLatin1String("go")) velmar::test::await(router->goTo(QStringLiteral("/bible")));
        QTRY_VERIFY(result.has_value());
        // A present but invalid value means that the pusher was resumed with nothing; an empty
        // optional would mean that it is still waiting.
        QVERIFY(!result->isValid());
    }

    // A pusher never stays suspended (its frames unfreed): when the router goes or is reset
    // before the event loop has resumed it, it resumes there and then, with the result its page
    // gave if the page had closed.
    void waitingPushEndsWithTheRouter_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("byFile");
        QTest::addColumn<QVariant>("expected");
        const QVariant none;
        QTest::newRow("router goes, page open") << "destroy" << false << none;
        QTest::newRow("router goes, page popped") << "pop+destroy" << false << QVariant(QStringLiteral("salvo"));
        QTest::newRow("router goes, page by file") << "destroy" << true << none;
        QTest::newRow("reset, page open") << "reset" << false << none;
        QTest::newRow("reset, page popped") << "pop+reset" << true << QVariant(QStringLiteral("salvo"));
    }
    void waitingPushEndsWithTheRouter() {
        QFETCH(QString, how);
        QFETCH(bool, byFile);
        QFETCH(QVariant, expected);
        velmar::test::await(router->goTo(QStringLiteral("/jogos")));
        std::optional<QVariant> result;
        auto waiting = [](Router* r, bool byFile, std::optional<QVariant>& out) -> QCoro::Task<void> {
            if (byFile) out = co_await r->pushPageForResult(QUrl(QStringLiteral("qrc:/picker/Picker.qml")));
            else out = co_await r->pushForResult(QStringLiteral("/jogos/2048"));
        }(router.get(), byFile, result);
        QTRY_COMPARE(router->depth(), 2);
        if (how.startsWith(QLatin1String("pop+"))) router->popWithResult(QStringLiteral("salvo"));
        // In the "pop+" rows the page has closed and its result is known, but the pusher is
        // resumed from the event loop, which has not run since. In the other rows the page is
        // still open.
        QVERIFY(!result);
        // Two different resets: with the arrow it is Router's own, which keeps the object; with
        // the dot it is the unique_ptr's, which destroys it. The event loop does not run before
        // the checks, so the pusher must have been resumed inside the call.
        if (how.endsWith(QLatin1String("reset"))) router->reset();
        else router.reset();
        QVERIFY(result.has_value());
        QCOMPARE(*result, expected);
        // The coroutine has run to its end, so its frame is no longer held by a suspension.
        QVERIFY(waiting.isReady());
    }

    void laterGoWins() {
        // "/home" waits for the stored user; "/jogos", asked after it, opens at once.
        stores.userInStore = false;
        QSignalSpy cleared(router.get(), &Router::cleared);
        // Begins and then suspends while the stored user is restored, so it is still under way
        // when the second navigation starts.
        auto slow = router->goTo(QStringLiteral("/home"));
        velmar::test::await(router->goTo(QStringLiteral("/jogos")));
        // The older navigation is awaited to its end to show that it finishes without changing the
        // stack; cleared then counts just the replacement made for "/jogos".
        velmar::test::await(std::move(slow));
        QCOMPARE(router->depth(), 1);
        QCOMPARE(router->stack().last().name, QStringLiteral("/jogos"));
        QCOMPARE(cleared.count(), 1);
    }

    void historyHasNamesArgumentsAndTimesOnly() {
        // The title serves as a marker: it travels in the pushed record and again inside the
        // redirect's extra, and the history must show it nowhere.
        const QVariant news = QVariant::fromValue(fixtures::News{QStringLiteral("k3"), QStringLiteral("segredo")});
        velmar::test::await(router->goTo(QStringLiteral("/igreja/c1/news?tab=2")));
        auto pushed = router->pushForResult(QStringLiteral("/igreja/c1/news/detalhes/k3"), news);
        // The details page has to be on top before replaceTop() runs, or the list would be
        // replaced instead.
        QTRY_COMPARE(router->depth(), 2);
        velmar::test::await(router->replaceTop(redirectLocation(QStringLiteral("/jogos"), news.value<fixtures::News>().toJson())));
        router->pop();  // a pop adds nothing
        const QVariantList history = router->navigationHistory();
        QCOMPARE(history.size(), 3);
        const QStringList names = {QStringLiteral("/igreja/:churchId/news"), QStringLiteral("/igreja/:churchId/news/detalhes/:newsId"),
                                   QStringLiteral("/redirect")};
        for (int i = 0; i < history.size(); ++i) {
            const QVariantMap item = history[i].toMap();
            // A QVariantMap keeps its keys sorted, hence the alphabetical order expected here.
            QCOMPARE(item.keys(), (QStringList{"arguments", "name", "timestamp"}));
            QCOMPARE(item.value(QStringLiteral("name")).toString(), names[i]);
            QVERIFY(QDateTime::fromString(item.value(QStringLiteral("timestamp")).toString(), Qt::ISODateWithMs).isValid());
            const QVariantMap arguments = item.value(QStringLiteral("arguments")).toMap();
            // extra travels encoded, so the plain text search at the end could miss a record
            // inside it; its absence is checked by key.
            QVERIFY(!arguments.contains(QStringLiteral("extra")));
            for (const QVariant& value : arguments) QCOMPARE(value.metaType(), QMetaType::fromType<QString>());
        }
        // Path parameters and query values end up in one map, churchId from the path next to tab
        // from the query.
        QCOMPARE(history[0].toMap()[QStringLiteral("arguments")].toMap(),
                 (QVariantMap{{"churchId", "c1"}, {"tab", "2"}}));
        QCOMPARE(history[2].toMap()[QStringLiteral("arguments")].toMap(), (QVariantMap{{"r", "/jogos"}}));
        QVERIFY(!QJsonDocument::fromVariant(history).toJson().contains("segredo"));
    }
};

VELMAR_TEST_MAIN(TstRouter)
#include "tst_router.moc"
