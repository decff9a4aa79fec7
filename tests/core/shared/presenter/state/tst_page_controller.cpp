/*
 * Tests how a page runs a coroutine body, reports its failure and drops work no longer wanted, and
 * how a list pages by offset or cursor. Most list tests join servePeople's handler,
 * peopleFetchFrom's HTTP call and a controller, then compare the model's rows with the skips the
 * gateway recorded; the cursor test answers from memory. ErrorSink, UiFeedback and KitState are
 * shared instances, so tests attach their own spies to count from zero. Results arrive
 * asynchronously: tests poll for them, and wait out a known delay before asserting that nothing
 * happened.
 */
#include "tests/support/test_support.h"

#include "core/shared/presenter/kit_state.h"
#include "core/shared/presenter/state/paged_list_controller.h"
#include "core/shared/presenter/ui_feedback.h"
#include "tests/support/gateway/test_gateway.h"

#include <QCoroNetworkReply>
#include <QCoroTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTimer>
#include <QUrlQuery>

using namespace velmar::presenter;
using velmar::test::GatewayReply;
using velmar::test::GatewayRequest;
using velmar::test::TestGateway;
using Json = nlohmann::ordered_json;

namespace {

// A list endpoint with `total` people; each name carries the filter it was asked with.
void servePeople(TestGateway& gw, int total, std::optional<int> totalPages = {}, int delayForFilterA = 0) {
    // Captures by value, since the handler runs after this call has returned. It serves ids from
    // skip up to min(total, skip + limit): with total 20, skip 15 and limit 15 that is 15 to 19,
    // and a skip at or past total gives an empty page.
    gw.on("GET", "people/v1/list", [=](const GatewayRequest& r) {
        const int skip = std::stoi(r.param("skip"));
        const int limit = std::stoi(r.param("limit"));
        const std::string q = r.param("q");
        Json items = Json::array();
        for (int i = skip; i < std::min(total, skip + limit); ++i)
            items.push_back({{"id", std::to_string(i)}, {"name", q + ":" + std::to_string(i)}});
        // A missing totalPages is sent as -1, which peopleFetchFrom takes as not told; both ends
        // must keep to the same marker.
        GatewayReply reply = GatewayReply::envelope({{"items", items}, {"totalCount", total},
                                                     {"totalPages", totalPages.value_or(-1)}});
        return q == "A" && delayForFilterA ? GatewayReply::delayed(reply, delayForFilterA) : reply;
    });
}

// A small list operation over the real HTTP stack, enough to page against the test gateway.
PagedListController::Fetch peopleFetchFrom(const TestGateway& gw, QNetworkAccessManager* nam) {
    const QString base = gw.baseUrl();
    // The captures are read before the co_await, and the request is a by-value parameter kept in
    // the coroutine frame, so the lines after the await need neither base nor nam. A capture read
    // after it would need the closure to live that long.
    return [base, nam](PageRequest request) -> QCoro::Task<PageResult> {
        QUrl url(base + QStringLiteral("people/v1/list"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("skip"), QString::number(request.offset));
        query.addQueryItem(QStringLiteral("limit"), QString::number(request.limit));
        query.addQueryItem(QStringLiteral("q"), request.filters.value(QStringLiteral("q")).toString());
        url.setQuery(query);
        QNetworkReply* reply = nam->get(QNetworkRequest(url));
        co_await reply;
        // deleteLater waits for the event loop, so the reply can still be read below, and asking
        // for it here also covers the path that throws.
        reply->deleteLater();
        const QJsonObject body = QJsonDocument::fromJson(reply->readAll()).object();
        // A failed transfer and an answer whose body says error: true end in the same exception. A
        // body that is not JSON parses to an empty object, so a dropped connection is caught by
        // the reply's own error.
        if (reply->error() != QNetworkReply::NoError || body.value(QStringLiteral("error")).toBool())
            throw std::runtime_error("Não foi possível carregar a lista.");
        const QJsonObject message = body.value(QStringLiteral("message")).toObject();
        PageResult page;
        page.items = message.value(QStringLiteral("items")).toArray().toVariantList();
        page.totalCount = message.value(QStringLiteral("totalCount")).toInt();
        const int pages = message.value(QStringLiteral("totalPages")).toInt(-1);
        if (pages >= 0) page.totalPages = pages;
        co_return page;
    };
}

// Failed requests count too, so a page asked for again shows up as the same skip twice.
std::vector<int> skipsAskedFor(const TestGateway& gw) {
    std::vector<int> skips;
    for (const GatewayRequest& r : gw.requestsTo("people/v1/list")) skips.push_back(std::stoi(r.param("skip")));
    return skips;
}

// Adds nothing but the inherited constructors, so what the tests see is the base's own behaviour.
class Probe : public PageController {
public:
    using PageController::PageController;
};

}  // namespace

class TstPageController : public QObject {
    Q_OBJECT
private slots:
    void failureGoesToTheSinkAsDialogOrToast() {
        Probe page;
        QSignalSpy dialog(ErrorSink::instance(), &ErrorSink::dialogRequested);
        QSignalSpy toast(ErrorSink::instance(), &ErrorSink::toastRequested);
        QSignalSpy busy(&page, &PageController::busyChanged);

        // The sleep keeps the body unfinished when run returns, so busy can be seen true before
        // the failure ends it. Those two changes are the two signals counted below.
        page.run([]() -> QCoro::Task<void> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(20));
            throw std::runtime_error("Pessoa não encontrada.");
        });
        QVERIFY(page.busy());
        QVERIFY(dialog.wait());
        QCOMPARE(dialog.at(0).at(0).toString(), QStringLiteral("Ocorreu um erro"));
        QCOMPARE(dialog.at(0).at(1).toString(), QStringLiteral("Pessoa não encontrada."));
        QCOMPARE(dialog.at(0).at(2).toString(), QStringLiteral("Fechar"));
        QVERIFY(!page.busy());
        QCOMPARE(busy.count(), 2);

        QString seen;
        // The unreachable co_return is what makes this lambda a coroutine. Without it the throw
        // would leave an ordinary call directly instead of being kept in the task for whoever
        // awaits it.
        page.run([]() -> QCoro::Task<void> { throw std::runtime_error("Sem conexão."); co_return; },
                 {ErrorSink::Presentation::Toast, false, [&](const QString& m) { seen = m; }});
        QTRY_COMPARE(toast.count(), 1);
        QCOMPARE(toast.at(0).at(0).toString(), QStringLiteral("Sem conexão."));
        QCOMPARE(toast.at(0).at(1).toInt(), 3000);
        QCOMPARE(seen, QStringLiteral("Sem conexão."));
        QCOMPARE(busy.count(), 2);  // a run that does not count as busy leaves busy alone
    }

    void overlayClosesBeforeTheDialogAndTheDialogFollowsUp() {
        Probe page;
        UiFeedback* ui = UiFeedback::instance();
        KitState::instance()->setCanGoBack(true);
        QSignalSpy back(KitState::instance(), &KitState::backRequested);
        int overlaysAtDialog = -1;
        int ticket = 0;
        // Reads the overlay count at the moment the dialog is asked for. Read after the wait, it
        // would be 0 even if the overlay had closed after the dialog.
        auto seen = connect(ErrorSink::instance(), &ErrorSink::dialogRequested, this,
                            [&](const QString&, const QString&, const QString&, int t) {
                                overlaysAtDialog = ui->loadingCount();
                                ticket = t;
                            });
        QSignalSpy dialog(ErrorSink::instance(), &ErrorSink::dialogRequested);
        int followUps = 0;
        PageController::RunOptions options{.overlay = true};
        options.dialog = {.title = "Houve um erro", .closeText = "Entendi", .onClosed = [&] { ++followUps; }, .closesPage = true};
        page.run([]() -> QCoro::Task<void> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(20));
            throw std::runtime_error("Cadastro recusado.");
        }, options);
        QCOMPARE(ui->loadingCount(), 1);
        QVERIFY(dialog.wait());
        QCOMPARE(overlaysAtDialog, 0);
        QCOMPARE(dialog.at(0).at(0).toString(), QStringLiteral("Houve um erro"));
        QCOMPARE(dialog.at(0).at(1).toString(), QStringLiteral("Cadastro recusado."));
        QCOMPARE(dialog.at(0).at(2).toString(), QStringLiteral("Entendi"));
        QCOMPARE(followUps, 0);  // nothing happens until the user closes it
        // The ticket ties the closed dialog to its run: handing it back calls onClosed and, as
        // closesPage is set, requests one step back.
        ErrorSink::instance()->dialogClosed(ticket);
        QCOMPARE(followUps, 1);
        QCOMPARE(back.count(), 1);
        ErrorSink::instance()->dialogClosed(ticket);  // a ticket is used once
        QCOMPARE(followUps, 1);

        // The page closed while its dialog was open: no follow-up, no page left.
        auto* gone = new Probe;
        // The slot connected above stores this second dialog's ticket, so the close below uses a
        // fresh one. The counts then stay put because the page is gone, not because the ticket was
        // used up.
        gone->run([]() -> QCoro::Task<void> { throw std::runtime_error("x"); co_return; }, options);
        QTRY_COMPARE(dialog.count(), 2);
        delete gone;
        ErrorSink::instance()->dialogClosed(ticket);
        QCOMPARE(followUps, 1);
        QCOMPARE(back.count(), 1);

        // A success closes the overlay too, and the page gone meanwhile does not keep it open.
        auto* quick = new Probe;
        quick->run([]() -> QCoro::Task<void> { co_await QCoro::sleepFor(std::chrono::milliseconds(30)); },
                   PageController::RunOptions{.overlay = true});
        QCOMPARE(ui->loadingCount(), 1);
        // Deleted during the 30 ms sleep, so the overlay has to be let go without the page's help.
        delete quick;
        QTRY_COMPARE(ui->loadingCount(), 0);
        // The slot writes to locals of this function by reference and its context object outlives
        // them; left connected, a dialog in a later test would write to dead variables.
        disconnect(seen);
        KitState::instance()->setCanGoBack(false);
    }

    void nothingIsShownOnceThePageIsGone() {
        QSignalSpy dialog(ErrorSink::instance(), &ErrorSink::dialogRequested);
        auto* page = new Probe;
        bool touched = false;
        const RequestGuard guard = page->beginRequest();
        // Captures live in the closure, not in the coroutine frame, and this body reads them after
        // its await, so it depends on the closure being kept until it ends.
        page->run([guard, &touched]() -> QCoro::Task<void> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(50));
            if (guard.alive()) touched = true;
            throw std::runtime_error("tarde demais");
        });
        delete page;
        // Well past the body's 50 ms, so its throw has had time to come; a shorter wait would pass
        // without testing anything.
        QTest::qWait(150);
        QVERIFY(!touched);
        QCOMPARE(dialog.count(), 0);
    }

    // The guard handed to a body ends it at the await that finds the page gone or superseded:
    // the lines after it never run and nothing is shown, while a current failure still is.
    void guardedBodyEndsAtTheAwaitOnceNotCurrent() {
        QSignalSpy dialog(ErrorSink::instance(), &ErrorSink::dialogRequested);
        const auto late = [](int ms, bool fails) -> QCoro::Task<int> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(ms));
            if (fails) throw std::runtime_error("Falhou.");
            co_return ms;
        };

        auto* page = new Probe;
        int applied = 0;
        page->run([&](RequestGuard guard) -> QCoro::Task<void> {
            auto call = late(50, false);
            // If the guard let the body go on, applied would become 50 and the throw would open a
            // dialog.
            applied = co_await guard(std::move(call));
            throw std::runtime_error("não devia chegar aqui");
        });
        delete page;
        QTest::qWait(150);
        QCOMPARE(applied, 0);
        QCOMPARE(dialog.count(), 0);

        Probe lanes;
        QList<int> seen;
        const auto search = [&](int ms, bool fails) {
            // ms and fails are copied because they are gone once search returns, while the body
            // may still be waiting; seen and late belong to the test function and stay.
            lanes.run([&, ms, fails](RequestGuard guard) -> QCoro::Task<void> {
                auto call = late(ms, fails);
                seen << co_await guard(std::move(call));
            }, PageController::RunOptions{.lane = 0});
        };
        search(80, true);   // superseded before it fails: its failure is not shown
        search(20, false);
        QTRY_COMPARE(seen, QList<int>{20});
        // Runs past the first search's 80 ms, so its failure has come due before the dialog count
        // is checked.
        QTest::qWait(120);
        QCOMPARE(seen, QList<int>{20});
        QCOMPARE(dialog.count(), 0);
        QVERIFY(!lanes.busy());

        search(10, true);  // the newest request's failure is the user's
        QVERIFY(dialog.wait());
        QCOMPARE(dialog.last().at(1).toString(), QStringLiteral("Falhou."));

        // A lifetime guard is not ended by the lanes' requests.
        bool reached = false;
        lanes.run([&](RequestGuard guard) -> QCoro::Task<void> {
            auto pause = QCoro::sleepFor(std::chrono::milliseconds(20));
            co_await guard(std::move(pause));
            reached = true;
        });
        lanes.beginRequest();
        QTRY_VERIFY(reached);
    }

    // current() holds while a request is the newest of its lane, alive() while the page exists, so
    // first loses the one and keeps the other.
    void newerRequestSupersedesTheGuard() {
        Probe page;
        const RequestGuard first = page.beginRequest();
        const RequestGuard other = page.beginRequest(1);
        QVERIFY(first.current());
        const RequestGuard second = page.beginRequest();
        QVERIFY(!first.current());
        QVERIFY(first.alive());
        QVERIFY(second.current());
        QVERIFY(other.current());  // lanes are independent
    }

    void pagingEnds_data() {
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("totalPages");  // -1: the service does not say
        QTest::addColumn<int>("expectedPages");
        QTest::addColumn<int>("expectedRows");
        QTest::addColumn<int>("reportedTotal");  // -1: as served
        // Skip 0 returns 15 rows and skip 15 returns 5; 5 is less than 15, so two requests and 20
        // rows end the list.
        QTest::newRow("short page ends") << 15 << 20 << -1 << 2 << 20 << -1;
        // When the total is a multiple of the page size, no page is short until the extra request
        // at skip 60 returns nothing: three requests for 60 rows.
        QTest::newRow("empty page after full ones ends") << 30 << 60 << -1 << 3 << 60 << -1;
        QTest::newRow("totalPages ends before a short page") << 24 << 1000 << 2 << 2 << 48 << -1;
        QTest::newRow("first page already the last") << 200 << 7 << -1 << 1 << 7 << -1;
        // The rows' count is no end of its own: only a short page or totalPages ends the list.
        QTest::newRow("a low totalCount does not end it") << 10 << 30 << 3 << 3 << 30 << 5;
        // The reported total of 5 is already passed by the first 10 rows, yet the list must still
        // ask at 10 and at 20, where 5 rows end it.
        QTest::newRow("a low totalCount, then a short page") << 10 << 25 << -1 << 3 << 25 << 5;
    }
    void pagingEnds() {
        QFETCH(int, pageSize);
        QFETCH(int, total);
        QFETCH(int, totalPages);
        QFETCH(int, expectedPages);
        QFETCH(int, expectedRows);
        QFETCH(int, reportedTotal);
        TestGateway gw;
        // Without totalPages the total is hidden too, so only the short page can end the list.
        servePeople(gw, total, totalPages >= 0 ? std::optional<int>(totalPages) : std::nullopt);
        QNetworkAccessManager nam;
        auto fetch = peopleFetchFrom(gw, &nam);
        PagedListController list(pageSize, [fetch, totalPages, reportedTotal](PageRequest r) -> QCoro::Task<PageResult> {
            PageResult page = co_await fetch(r);
            // The order counts: in the last data row the served 25 is removed first and 5 put in
            // its place. The other way round, the reset would wipe the 5.
            if (totalPages < 0) page.totalCount.reset();
            if (reportedTotal >= 0) page.totalCount = reportedTotal;
            co_return page;
        });
        QSignalSpy loaded(&list, &PagedListController::pageLoaded);
        list.restart();
        QTRY_COMPARE(loaded.count(), 1);
        // The limit of 10 pages stops the loop if the list never finds its end; the comparison of
        // skips below then fails instead of the test hanging.
        while (list.model()->canFetchMore({}) && loaded.count() < 10) {
            const int before = loaded.count();
            list.model()->fetchMore({});  // what a view does at the end of the list
            QTRY_COMPARE(loaded.count(), before + 1);
        }
        QCOMPARE(static_cast<int>(skipsAskedFor(gw).size()), expectedPages);
        QCOMPARE(list.model()->count(), expectedRows);
        QVERIFY(!list.model()->canFetchMore({}));
        std::vector<int> expectedSkips;
        for (int p = 0; p < expectedPages; ++p) expectedSkips.push_back(p * pageSize);
        QCOMPARE(skipsAskedFor(gw), expectedSkips);
    }

    void filterChangeRestartsAtZeroAndDropsTheStaleReply() {
        TestGateway gw;
        servePeople(gw, 100, {}, /*delayForFilterA*/ 400);
        QNetworkAccessManager nam;
        PagedListController list(30, peopleFetchFrom(gw, &nam));
        // No restart is called here: setting the filters loads the first page by itself.
        list.setFilters({{"q", "B"}});
        QTRY_COMPARE(list.model()->count(), 30);
        list.fetchMore();
        QTRY_COMPARE(list.model()->count(), 60);

        list.setFilters({{"q", "A"}});  // slow
        QCOMPARE(list.model()->count(), 0);
        // Gives A's request time to reach the gateway, so that it is among the four counted below,
        // but not the 400 ms its answer takes.
        QTest::qWait(50);
        list.setFilters({{"q", "C"}});  // answers first; A's reply arrives later and must be dropped
        QTRY_COMPARE(list.model()->count(), 30);
        // Lasts beyond A's delay, so the late reply is due before the rows are checked. Their
        // names begin with the filter they were asked with, which tells whose reply filled the
        // list.
        QTest::qWait(600);
        QCOMPARE(gw.requestsTo("people/v1/list").size(), size_t(4));
        QCOMPARE(skipsAskedFor(gw), (std::vector<int>{0, 30, 0, 0}));
        QCOMPARE(list.model()->count(), 30);
        for (int i = 0; i < list.model()->count(); ++i)
            QVERIFY(list.model()->get(i).value("name").toString().startsWith("C:"));
        QVERIFY(!list.model()->loading());
    }

    // Cursor mode: the first page goes without a cursor, each next one with the page before's
    // `next`; hasNext false ends the list; a failed next page is asked again with its cursor.
    void cursorPagingFollowsNextAndHasNext() {
        QStringList asked;
        bool failNext = false;
        PagedListController list(2, [&](PageRequest r) -> QCoro::Task<PageResult> {
            const QString cursor = r.cursor.value_or(QStringLiteral("none"));
            // Noted before the failure below, so a request that fails is listed as well.
            asked << cursor;
            if (failNext) throw std::runtime_error("Falhou.");
            // The page number is read back from the cursor: c1 gives 1 and ids 2 and 3, c2 gives 2
            // and ids 4 and 5. hasNext is page < 2, so three pages of two make the 6 rows
            // expected.
            const int page = r.cursor ? r.cursor->mid(1).toInt() : 0;
            QVariantList items{QVariantMap{{"id", QString::number(page * 2)}}, QVariantMap{{"id", QString::number(page * 2 + 1)}}};
            co_return PageResult{items, {}, {}, QStringLiteral("c%1").arg(page + 1), page < 2};
        });
        list.setErrorPresentation(ErrorSink::Presentation::Silent);
        list.restart();
        QTRY_COMPARE(list.model()->count(), 2);
        QVERIFY(list.canLoadMore());
        failNext = true;
        list.fetchMore();
        QTRY_VERIFY(!list.model()->error().isEmpty());
        failNext = false;
        list.fetchMore();
        QTRY_COMPARE(list.model()->count(), 4);
        list.fetchMore();
        QTRY_COMPARE(list.model()->count(), 6);
        QVERIFY(!list.canLoadMore());
        // Must send nothing. The last page still named c3 as next, so its absence from asked shows
        // that hasNext alone ended the list.
        list.fetchMore();
        list.restart();  // back to the first page, without a cursor
        QTRY_COMPARE(list.model()->count(), 2);
        QCOMPARE(asked, QStringList({"none", "c1", "c1", "c2", "none"}));
    }

    void failureKeepsRowsShowsTheErrorAndRetries() {
        TestGateway gw;
        servePeople(gw, 40);
        QNetworkAccessManager nam;
        PagedListController list(15, peopleFetchFrom(gw, &nam));
        QSignalSpy dialog(ErrorSink::instance(), &ErrorSink::dialogRequested);
        list.restart();
        QTRY_COMPARE(list.model()->count(), 15);

        gw.reply("GET", "people/v1/list", GatewayReply::failure("indisponível"));
        list.fetchMore();
        QTRY_VERIFY(!list.model()->error().isEmpty());
        QCOMPARE(list.model()->count(), 15);
        QCOMPARE(list.model()->error(), QStringLiteral("Não foi possível carregar a lista."));
        QVERIFY(!list.firstPageFailed());  // rows are shown, so no full-page retry
        // While the error stands the model refuses, so a view resting at the end of its rows does
        // not repeat the request by itself; retry() and fetchMore() on the controller still ask.
        QVERIFY(!list.model()->canFetchMore({}));
        QCOMPARE(dialog.count(), 1);
        QCOMPARE(dialog.at(0).at(1).toString(), list.model()->error());

        servePeople(gw, 40);
        list.retry();
        QTRY_COMPARE(list.model()->count(), 30);
        QVERIFY(list.model()->error().isEmpty());
        QCOMPARE(skipsAskedFor(gw), (std::vector<int>{0, 15, 15}));

        // "Carregar mais" after a failed next page asks for that page again.
        gw.reply("GET", "people/v1/list", GatewayReply::failure("indisponível"));
        list.fetchMore();
        QTRY_VERIFY(!list.model()->error().isEmpty());
        QVERIFY(list.canLoadMore());
        servePeople(gw, 40);
        list.fetchMore();
        QTRY_COMPARE(list.model()->count(), 40);
        QVERIFY(!list.canLoadMore());
        // 40 rows at 15 a page need skips 0, 15 and 30, the last returning 10 rows and so ending
        // the list. The second 15 and the second 30 are the repeats after a failure.
        QCOMPARE(skipsAskedFor(gw), (std::vector<int>{0, 15, 15, 30, 30}));
    }

    void failedFirstPageOffersRetry() {
        TestGateway gw;
        gw.reply("GET", "people/v1/list", GatewayReply::dropped());
        QNetworkAccessManager nam;
        PagedListController list(75, peopleFetchFrom(gw, &nam));
        // Silent keeps the failure from the sink, so firstPageFailed() and the retry text are what
        // is left to show it.
        list.setErrorPresentation(ErrorSink::Presentation::Silent);
        QSignalSpy dialog(ErrorSink::instance(), &ErrorSink::dialogRequested);
        list.restart();
        QTRY_VERIFY(list.firstPageFailed());
        QCOMPARE(list.retryText(), QStringLiteral("Tentar novamente"));
        QCOMPARE(dialog.count(), 0);

        servePeople(gw, 3);
        list.retry();
        QTRY_COMPARE(list.model()->count(), 3);
        QVERIFY(!list.firstPageFailed());
        QVERIFY(!list.empty());
    }

    void refreshKeepsRowsUntilTheAnswer() {
        TestGateway gw;
        servePeople(gw, 20);
        QNetworkAccessManager nam;
        PagedListController list(15, peopleFetchFrom(gw, &nam));
        list.restart();
        QTRY_COMPARE(list.model()->count(), 15);
        list.fetchMore();
        QTRY_COMPARE(list.model()->count(), 20);

        // The 200 ms delay leaves time to see refreshing() on with the old 20 rows in place. The
        // answer holds one row, so a count of 1 shows that it replaces them; added to them it
        // would give 21.
        gw.on("GET", "people/v1/list", [](const GatewayRequest&) {
            return GatewayReply::delayed(GatewayReply::envelope({{"items", Json::array({{{"id", "n"}, {"name", "novo"}}})},
                                                                 {"totalCount", 1}}),
                                         200);
        });
        list.refresh();
        QVERIFY(list.refreshing());
        QCOMPARE(list.model()->count(), 20);
        QTRY_VERIFY(!list.refreshing());
        QCOMPARE(list.model()->count(), 1);
        QCOMPARE(list.model()->totalCount(), 1);
    }

    void destroyedWhileWaitingTouchesNothing() {
        TestGateway gw;
        gw.on("GET", "people/v1/list", [](const GatewayRequest&) {
            return GatewayReply::delayed(GatewayReply::envelope({{"items", Json::array()}}), 200);
        });
        QNetworkAccessManager nam;
        // On the heap so that it can be deleted with its request pending. nam and gw stay, so the
        // reply can still come in within the 400 ms wait, with its controller gone.
        auto* list = new PagedListController(15, peopleFetchFrom(gw, &nam));
        QSignalSpy dialog(ErrorSink::instance(), &ErrorSink::dialogRequested);
        list->restart();
        delete list;
        QTest::qWait(400);
        QCOMPARE(dialog.count(), 0);
    }
};

VELMAR_TEST_MAIN(TstPageController)
#include "tst_page_controller.moc"
