/*
 * Checks how a details location that arrives without its record gets one. The fetcher tests hand
 * AutoDataFetcher a hand-built NavigationState and compare the location it answers; the
 * planRedirect rows decode the query of a "/redirect" location back into a target and a typed
 * record. The later tests join both halves through a Router and a CustomRedirectController, which
 * is given its router, and its query if any, before start() and navigates after a delay. Fetcher,
 * router and fake stores are rebuilt in init(), and loads keeps the ids the fake service was asked
 * for.
 */
#include "dashboard/settings/routers/auto_data_fetcher.h"
#include "dashboard/settings/routers/custom_redirect.h"
#include "dashboard/settings/routers/router.h"
#include "tests/dashboard/settings/routers/router_fixtures.h"
#include "tests/support/test_support.h"

using namespace velmar::routers;
using fixtures::FakeStores;
using fixtures::News;

namespace {
QString base64Url(const QByteArray& text) {
    return QString::fromLatin1(text.toBase64(QByteArray::Base64UrlEncoding));
}
}  // namespace

// Details locations opened without their record, and the "/redirect" page that reopens them.
class TstRecordFetcher : public QObject {
    Q_OBJECT

    FakeStores stores;
    // Declared ahead of router, which is given a plain pointer to it: members are destroyed in
    // reverse order, so the router goes first.
    std::unique_ptr<AutoDataFetcher> fetcher;
    std::unique_ptr<Router> router;
    QStringList loads;

    // Runs the fetcher alone, with no route matching in front of it, so the caller supplies the
    // parameters a matched path would give. No value means the navigation goes on as asked; a
    // location means go there instead.
    std::optional<QString> check(const QString& path, const PathParams& params, const QVariant& record = {}) {
        NavigationState state;
        state.path = path;
        state.params = params;
        state.record = record;
        return velmar::test::await(fetcher->checkAndFetchData(state));
    }

private slots:
    void init() {
        // The old router still refers to the fetcher and stores of the previous test, so it is
        // destroyed before either is replaced.
        router.reset();
        fixtures::registerRecords();
        stores = FakeStores();
        stores.userInStore = true;
        stores.hasSections = true;
        stores.current = FakeStores::church(QStringLiteral("c1"), QStringLiteral("igreja-um"));
        loads.clear();
        fetcher = std::make_unique<AutoDataFetcher>();
        // The service knows the news k3; "boom" fails; "alien" is a record of no known type.
        fetcher->registerLoader(QStringLiteral("news"), [this](QString id) -> QCoro::Task<QVariant> {
            // Suspends first, so the fetcher has to await the answer instead of finding it ready.
            // The id is noted before the outcomes below, which makes a load that throws count too.
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
            loads << id;
            if (id == QLatin1String("boom")) throw std::runtime_error("Erro no servidor");
            if (id == QLatin1String("alien")) co_return QVariant::fromValue(fixtures::Album{id});
            if (id == QLatin1String("k3")) co_return QVariant::fromValue(News{id, QStringLiteral("Culto de domingo")});
            co_return QVariant();
        });
        router = std::make_unique<Router>(nullptr);
        router->setFetcher(fetcher.get());
        router->setServices(stores.services());
    }

    void entriesMatchRealRoutes() {
        // care: the church pastoral-care details; member: the member's notes; people: the person pages
        QCOMPARE(AutoDataFetcher::entries().size(), 28);
        // Church entries whose pattern is a route open that route's details page.
        for (const auto& entry : AutoDataFetcher::entries()) {
            // A pattern such as "/igreja/:churchId/news/detalhes/:newsId" becomes
            // "/igreja/c1/news/detalhes/x1". Comparing the matched pattern with the entry's own
            // shows that no other route takes the filled path.
            const QString path = fillPlaceholders(entry.pattern, {{"churchId", "c1"}, {"userId", "u1"}, {entry.parameter, "x1"}});
            const RouteMatch match = matchRoute(path);
            if (match.route) QCOMPARE(match.route->pattern, entry.pattern);
        }
        QVERIFY(matchRoute(QStringLiteral("/u/u1/profile/address/detalhes/a1")).route);
    }

    void loadsTheRecordAndReopensThroughRedirect() {
        const auto location = check(QStringLiteral("/igreja/c1/news/detalhes/k3"),
                                    {{"churchId", "c1"}, {"newsId", "k3"}});
        // These 38 bytes make twelve groups of three with two bytes left over, so the encoded text
        // ends in a single '='.
        const QString json = QStringLiteral(R"({"id":"k3","title":"Culto de domingo"})");
        QCOMPARE(location, std::optional<QString>(QStringLiteral("/redirect?r=/igreja/c1/news/detalhes/k3&extra=") +
                                                  base64Url(json.toUtf8())));
        QVERIFY(location->endsWith(QLatin1Char('=')));  // base64url keeps its padding
        QCOMPARE(loads, QStringList{QStringLiteral("k3")});
    }

    // loadCount tells answers given without asking the service from those that follow a load. A
    // carried record, "/redirect" itself and an unfilled placeholder cost no request; "k404",
    // "boom" and "alien" are asked for once and then lead to the list.
    void passesOrFallsBack_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("withRecord");
        QTest::addColumn<QString>("answer");  // "" for none
        QTest::addColumn<int>("loadCount");
        QTest::newRow("record carried") << "/igreja/c1/news/detalhes/k3" << "k3" << true << "" << 0;
        QTest::newRow("redirect itself") << "/redirect" << "" << false << "" << 0;
        QTest::newRow("not a details location") << "/igreja/c1/news" << "" << false << "" << 0;
        QTest::newRow("placeholder id") << "/igreja/c1/news/detalhes/:newsId" << ":newsId" << false << "/igreja/c1/news" << 0;
        QTest::newRow("unknown id") << "/igreja/c1/news/detalhes/k404" << "k404" << false << "/igreja/c1/news" << 1;
        QTest::newRow("load fails") << "/igreja/c1/news/detalhes/boom" << "boom" << false << "/igreja/c1/news" << 1;
        QTest::newRow("record cannot be written") << "/igreja/c1/news/detalhes/alien" << "alien" << false
                                                  << "/igreja/c1/news" << 1;
        QTest::newRow("no loader registered") << "/igreja/c1/events/detalhes/e1" << "e1" << false
                                              << "/igreja/c1/events" << 0;
    }
    void passesOrFallsBack() {
        QFETCH(QString, path);
        QFETCH(QString, id);
        QFETCH(bool, withRecord);
        QFETCH(QString, answer);
        QFETCH(int, loadCount);
        const QVariant record = withRecord ? QVariant::fromValue(News{id, {}}) : QVariant();
        PathParams params{{"churchId", "c1"}};
        // check() skips route matching, so the parameter name is picked here to suit the path;
        // where the path has no id, newsId is empty.
        params.insert(path.contains(QLatin1String("/events/")) ? QStringLiteral("eventId") : QStringLiteral("newsId"), id);
        const auto location = check(path, params, record);
        QCOMPARE(location.value_or(QString()), answer);
        QCOMPARE(loads.size(), loadCount);
    }

    void planRedirect_data() {
        QTest::addColumn<QVariantMap>("query");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("type");  // rebuilt record type, "" for none
        QTest::addColumn<QString>("id");
        const QString details = QStringLiteral("/igreja/c1/news/detalhes/k3");
        // The '?' after "Louvor" is byte 26 counted from 0, the last of its group of three. Its
        // low six bits are 63, which standard base64 writes as '/' and base64url as '_'.
        const QByteArray json = R"({"id":"k3","title":"Louvor?>?"})";
        QVERIFY(json.toBase64().contains('/'));  // so only the standard alphabet reads it
        QTest::newRow("no target") << QVariantMap{{"extra", base64Url(json)}} << "/" << "" << "";
        QTest::newRow("target only") << QVariantMap{{"r", details}} << details << "" << "";
        QTest::newRow("base64url") << QVariantMap{{"r", details}, {"extra", base64Url(json)}} << details << "News" << "k3";
        QTest::newRow("standard base64") << QVariantMap{{"r", details}, {"extra", QString::fromLatin1(json.toBase64())}}
                                         << details << "News" << "k3";
        QTest::newRow("plain json") << QVariantMap{{"r", details}, {"extra", QString::fromUtf8(json)}} << details << "News"
                                    << "k3";
        QTest::newRow("percent-encoded json")
            << QVariantMap{{"r", details}, {"extra", QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(json)))}}
            << details << "News" << "k3";
        // The title ends in "100%%22%7D": the first '%' starts no valid escape and has to stay as
        // text, while the %22 after it still closes the string, giving "100%".
        QTest::newRow("escapes with a stray percent")
            << QVariantMap{{"r", details}, {"extra", "%7B%22id%22%3A%22k3%22%2C%22title%22%3A%22100%%22%7D"}} << details
            << "News" << "k3";
        QTest::newRow("donation under the profile")
            << QVariantMap{{"r", "/u/u1/profile/donations/detalhes/d1"}, {"extra", base64Url(R"({"id":"d1"})")}}
            << "/u/u1/profile/donations/detalhes/d1" << "DonationDetail" << "d1";
        QTest::newRow("profile") << QVariantMap{{"r", "/u/u1/profile"}, {"extra", base64Url(R"({"id":"u1"})")}}
                                 << "/u/u1/profile" << "User" << "u1";
        QTest::newRow("not a map") << QVariantMap{{"r", details}, {"extra", base64Url("[1,2]")}} << details << "" << "";
        QTest::newRow("map the record rejects") << QVariantMap{{"r", details}, {"extra", base64Url(R"({"title":"x"})")}}
                                                << details << "" << "";
        // The record type depends on the target: the same JSON that builds a News for the details
        // page builds nothing for "/home".
        QTest::newRow("target without a record type") << QVariantMap{{"r", "/home"}, {"extra", base64Url(json)}} << "/home"
                                                      << "" << "";
    }
    void planRedirect() {
        QFETCH(QVariantMap, query);
        QFETCH(QString, target);
        QFETCH(QString, type);
        QFETCH(QString, id);
        QueryParams params;
        for (auto it = query.cbegin(); it != query.cend(); ++it) params.insert(it.key(), it.value().toString());
        const RedirectPlan plan = velmar::routers::planRedirect(params);
        QCOMPARE(plan.target, target);
        // Checked before the ids, since value<T>() on a variant of an unrelated type hands back a
        // default T instead of failing.
        QCOMPARE(RecordTypes::instance().nameOf(plan.record), type);
        if (type == QLatin1String("News")) QCOMPARE(plan.record.value<News>().id, id);
        if (type == QLatin1String("DonationDetail")) QCOMPARE(plan.record.value<fixtures::DonationDetail>().id, id);
        if (type == QLatin1String("User")) QCOMPARE(plan.record.value<fixtures::User>().id, id);
    }

    // A link to a details page, end to end: the fetcher loads the record, "/redirect" carries
    // it, the redirect page reopens the details page with it, in place.
    void detailsLinkOpensWithItsRecord() {
        velmar::test::await(router->goTo(QStringLiteral("/igreja/c1/news/detalhes/k3")));
        QCOMPARE(router->depth(), 1);
        const RouteEntry redirect = router->stack().last();
        QCOMPARE(redirect.name, QStringLiteral("/redirect"));
        QCOMPARE(redirect.pageUrl, kCustomRedirectPageUrl);

        CustomRedirectController page;
        page.setRouter(router.get());
        QVariantMap query;
        for (auto it = redirect.query.cbegin(); it != redirect.query.cend(); ++it) query.insert(it.key(), it.value());
        page.setQuery(query);
        page.start();
        // A second start must not cause a second navigation; the wait and the history count at the
        // end check that.
        page.start();
        QTRY_COMPARE(router->stack().last().name, QStringLiteral("/igreja/:churchId/news/detalhes/:newsId"));
        QCOMPARE(router->depth(), 1);
        QCOMPARE(router->stack().last().record.value<News>(), (News{QStringLiteral("k3"), QStringLiteral("Culto de domingo")}));
        // Still one load: the reopened location carries its record, so the fetcher lets it pass.
        QCOMPARE(loads.size(), 1);
        QTest::qWait(2 * CustomRedirectController::kDelayMs);
        QCOMPARE(router->history().items().size(), 2);  // navigated once
    }

    void unknownIdEndsOnTheList() {
        // The church is named by its username here, and the fallback keeps that spelling instead
        // of switching to the id c1.
        velmar::test::await(router->goTo(QStringLiteral("/igreja/igreja-um/news/detalhes/k404")));
        QCOMPARE(router->stack().last().name, QStringLiteral("/igreja/:churchId/news"));
        QCOMPARE(router->stack().last().path, QStringLiteral("/igreja/igreja-um/news"));
    }

    void redirectPageThatLeftDoesNothing() {
        velmar::test::await(router->goTo(QStringLiteral("/jogos")));
        CustomRedirectController page;
        page.setRouter(router.get());
        page.setQuery({{"r", "/bible"}});
        page.start();
        // Hidden before the delay has run out, the page must drop its pending navigation; the wait
        // then covers the moment it would have happened.
        page.setShown(false);
        QTest::qWait(2 * CustomRedirectController::kDelayMs);
        QVERIFY(!page.navigated());
        QCOMPARE(router->stack().last().name, QStringLiteral("/jogos"));
    }

    void redirectWithoutTargetOpensTheStart() {
        velmar::test::await(router->goTo(QStringLiteral("/redirect")));
        CustomRedirectController page;
        page.setRouter(router.get());
        // setQuery() is not called: an absent target plans "/", as in the first planRedirect row,
        // and that page takes the redirect page's place.
        page.start();
        QTRY_COMPARE(router->stack().last().name, QStringLiteral("/"));
        QCOMPARE(router->depth(), 1);
    }

    void targetWithQueryCharactersSurvives() {
        // Written raw into the query, this target would be cut at '&' and leave a stray key b, so
        // r has to be escaped for parse() to return it whole.
        const QString target = QStringLiteral("/igreja/c1/news/detalhes/a&b=c");
        const QString location = redirectLocation(target, QStringLiteral("{}"));
        const auto parsed = Location::parse(location);
        QVERIFY(parsed);
        QCOMPARE(parsed->query.value(QStringLiteral("r")), target);
        QCOMPARE(decodeExtra(parsed->query.value(QStringLiteral("extra"))), QStringLiteral("{}"));
        QCOMPARE(redirectLocation(QStringLiteral("/igreja/c2/news")), QStringLiteral("/redirect?r=/igreja/c2/news"));
    }
};

// The Q_OBJECT class is defined in this source file, so moc's output for it is included below,
// after the definition.
VELMAR_TEST_MAIN(TstRecordFetcher)
#include "tst_record_fetcher.moc"
