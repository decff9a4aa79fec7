/*
 * Runs ModuleListController against a test gateway over real network requests. The controller
 * hands a PageRequest to the fetch function, which sends it as a query, waits for the reply and
 * returns a PageResult or throws; the gateway's answer is cut from the rows of a CanteenService.
 * Tests wait on the controller's signals, then compare the ids in its model and the requests the
 * gateway recorded. Service, gateway, network manager and controller are declared in that order
 * because they are destroyed in reverse, each before what it still uses.
 */
#include "tests/support/test_support.h"
#include "tests/support/record_list_ids.h"

#include "core/shared/presenter/state/module_list_controller.h"
#include "core/shared/presenter/ui_feedback.h"
#include "tests/support/gateway/test_gateway.h"

#include <QAbstractItemModelTester>
#include <QCoroNetworkReply>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QUrlQuery>

#include <atomic>
#include <mutex>

using namespace velmar::presenter;
using velmar::test::GatewayReply;
using velmar::test::GatewayRequest;
using velmar::test::TestGateway;
using Json = nlohmann::ordered_json;

namespace {

// Canteens on the service: even ids visible, odd ids hidden. "visibility" filters them; a
// record inserted while the test runs is served first, as a newest-first list would.
struct CanteenService {
    // Guards rows: the gateway's threads read them while a test may insert one.
    std::mutex lock;
    std::vector<Json> rows;
    // Ids run from c0 and visibility alternates, so 70 rows mean 35 visible and 35 hidden ones.
    CanteenService(int total) {
        for (int i = 0; i < total; ++i)
            rows.push_back({{"id", "c" + std::to_string(i)}, {"title", "Cantina " + std::to_string(i)}, {"visibility", i % 2 == 0}});
    }
    // The handler keeps a pointer to this service, which therefore has to outlive the gateway.
    // delayOf receives the number of the call, counted from 0, and returns how long to hold its
    // answer; 0 or no function answers at once.
    void serve(TestGateway& gw, std::function<int(int call)> delayOf = {}) {
        // Held by a shared pointer because the handler is used after this method returns and an
        // atomic cannot be copied along with it.
        auto calls = std::make_shared<std::atomic<int>>(0);
        gw.on("GET", "canteen/v1/list", [this, calls, delayOf](const GatewayRequest& r) {
            const int call = (*calls)++;
            // Both numbers must be in the query: std::stoi throws on an empty text. An empty
            // visibility, by contrast, means no filter.
            const int skip = std::stoi(r.param("skip"));
            const int limit = std::stoi(r.param("limit"));
            const std::string visibility = r.param("visibility");
            std::vector<Json> shown;
            {
                // The matching rows are copied under the lock, so the reply is built afterwards
                // without holding it.
                std::lock_guard<std::mutex> held(lock);
                for (const Json& row : rows)
                    if (visibility.empty() || (visibility == "true") == row["visibility"].get<bool>()) shown.push_back(row);
            }
            Json items = Json::array();
            // The end is cut to the rows there are: with 35 shown, skip 30 and limit 30 give
            // indexes 30 to 34, and a skip past the end gives an empty page.
            for (int i = skip; i < std::min<int>(int(shown.size()), skip + limit); ++i) {
                Json row = shown[i];
                // Stamps each row with the call that served it, so that a test can tell two
                // otherwise equal answers apart.
                row["call"] = call;
                items.push_back(row);
            }
            // Rounds up: 35 rows at 30 a page are (35 + 29) / 30 = 2 pages, and no rows are 0
            // pages.
            const int pages = int((shown.size() + limit - 1) / limit);
            GatewayReply reply = GatewayReply::envelope({{"items", items}, {"totalCount", shown.size()}, {"totalPages", pages}});
            const int delay = delayOf ? delayOf(call) : 0;
            return delay ? GatewayReply::delayed(reply, delay) : reply;
        });
    }
};

// The base address is copied, but the manager is only pointed to and must be alive whenever a page
// is asked for.
PagedListController::Fetch canteenFetchFrom(const TestGateway& gw, QNetworkAccessManager* nam) {
    const QString base = gw.baseUrl();
    // A coroutine lambda's captures stay in the lambda object and are not copied into the
    // coroutine's frame, so base and nam are read only before the wait. The request is taken by
    // value and does live in the frame. A capture read after the co_await would need the lambda to
    // be still there.
    return [base, nam](PageRequest request) -> QCoro::Task<PageResult> {
        QUrl url(base + QStringLiteral("canteen/v1/list"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("skip"), QString::number(request.offset));
        query.addQueryItem(QStringLiteral("limit"), QString::number(request.limit));
        if (request.filters.contains(QStringLiteral("visibility")))
            query.addQueryItem(QStringLiteral("visibility"), request.filters.value(QStringLiteral("visibility")).toBool() ? "true" : "false");
        if (request.filters.contains(QStringLiteral("podcastId")))
            query.addQueryItem(QStringLiteral("podcastId"), request.filters.value(QStringLiteral("podcastId")).toString());
        url.setQuery(query);
        QNetworkReply* reply = nam->get(QNetworkRequest(url));
        co_await reply;
        // Deletion waits for the event loop, so the reply can still be read in the lines below,
        // and it is scheduled before the throw so that a failure does not leak it.
        reply->deleteLater();
        const QJsonObject body = QJsonDocument::fromJson(reply->readAll()).object();
        // A failed request and an envelope marked as an error end the same way: as an exception
        // carrying the service's message, or "Falha na lista." when there is none.
        if (reply->error() != QNetworkReply::NoError || body.value(QStringLiteral("error")).toBool())
            throw std::runtime_error(body.value(QStringLiteral("message")).toString("Falha na lista.").toStdString());
        const QJsonObject message = body.value(QStringLiteral("message")).toObject();
        PageResult page;
        page.items = message.value(QStringLiteral("items")).toArray().toVariantList();
        page.totalCount = message.value(QStringLiteral("totalCount")).toInt();
        page.totalPages = message.value(QStringLiteral("totalPages")).toInt();
        co_return page;
    };
}

// One row of chips, addressed as row 0: chip 0 has no value, chip 1 is true and chip 2 is false.
QList<FilterChipRow> visibilityChips() {
    return {{QStringLiteral("visibility"), QStringLiteral("visibility"),
             {{QStringLiteral("Todos"), {}}, {QStringLiteral("Ativos"), true}, {QStringLiteral("Inativos"), false}}}};
}

// The end is left out: range(0, 60, 2) gives the 30 ids c0, c2, up to c58.
QStringList range(int from, int to, int step = 1) {
    QStringList out;
    for (int i = from; i < to; i += step) out << QStringLiteral("c%1").arg(i);
    return out;
}

// The default title differs from the service's "Cantina n", which shows whether a row was really
// replaced.
QVariantMap canteen(int id, bool visible, const QString& title = QStringLiteral("Editada")) {
    return {{"id", QStringLiteral("c%1").arg(id)}, {"title", title}, {"visibility", visible}};
}

}  // namespace

class TstModuleListController : public QObject {
    Q_OBJECT

    std::vector<std::string> asked(const TestGateway& gw) {
        // Writes each request as its skip, followed by the visibility if one was sent: "30/true"
        // or just "0".
        std::vector<std::string> out;
        for (const GatewayRequest& r : gw.requestsTo("canteen/v1/list"))
            out.push_back(r.param("skip") + (r.param("visibility").empty() ? "" : "/" + r.param("visibility")));
        return out;
    }

private slots:
    void chipChangeRestartsAtTheFirstPage() {
        CanteenService service(70);  // outlives the gateway, whose threads call into it
        TestGateway gw;
        QNetworkAccessManager nam;  // gone before the gateway, with its open connections
        service.serve(gw);
        ModuleListController list(30, canteenFetchFrom(gw, &nam), visibilityChips());
        // Checks the model's signals and indexes against its contents on every change and reports
        // a breach as a test failure.
        QAbstractItemModelTester tester(list.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(&list, &PagedListController::pageLoaded);

        QCOMPARE(list.selectedLabels(), QStringList{"Todos"});
        list.selectChip(0, 1);  // before the first load: only remembered
        QCOMPARE(gw.requestsTo("canteen/v1/list").size(), size_t(0));
        list.reload();
        QVERIFY(loaded.wait());
        // Of the 35 visible rows the first page takes 30, c0 to c58. The second brings the other
        // 5, after which nothing more is offered.
        QCOMPARE(velmar::test::rowIds(list.model()), range(0, 60, 2));
        QVERIFY(list.showsLoadMore());
        list.loadMore();
        list.loadMore();  // a second press while loading asks nothing more
        QTRY_COMPARE(loaded.count(), 2);
        QCOMPARE(list.model()->count(), 35);
        QVERIFY(!list.showsLoadMore());

        list.selectChip(0, 2);
        QCOMPARE(list.model()->count(), 0);  // the rows of the other chip go at once
        QCOMPARE(list.selectedLabels(), QStringList{"Inativos"});
        QTRY_COMPARE(loaded.count(), 3);
        QCOMPARE(velmar::test::rowIds(list.model()), range(1, 60, 2));
        list.selectChip(0, 2);  // the selected chip again changes nothing
        list.selectChip(0, 0);
        QTRY_COMPARE(loaded.count(), 4);
        QCOMPARE(velmar::test::rowIds(list.model()), range(0, 30));
        // The whole history at once: a request from the second loadMore, or from choosing the same
        // chip again, would appear here as an extra entry.
        QCOMPARE(asked(gw), (std::vector<std::string>{"0/true", "30/true", "0/false", "0"}));
    }

    void parentFilterGoesWithEveryRequest() {
        CanteenService service(5);  // outlives the gateway, whose threads call into it
        TestGateway gw;
        QNetworkAccessManager nam;  // gone before the gateway, with its open connections
        service.serve(gw);
        ModuleListController list(30, canteenFetchFrom(gw, &nam), {});
        QSignalSpy loaded(&list, &PagedListController::pageLoaded);
        list.setParentFilter(QStringLiteral("podcastId"), QStringLiteral("p1"));
        list.reload();
        QVERIFY(loaded.wait());
        // Once the list has loaded, a new parent value reloads it without a call to reload. The
        // service ignores podcastId, so the proof lies in the recorded queries and not in the
        // rows.
        list.setParentFilter(QStringLiteral("podcastId"), QStringLiteral("p2"));
        QTRY_COMPARE(loaded.count(), 2);
        const auto requests = gw.requestsTo("canteen/v1/list");
        QCOMPARE(requests.size(), size_t(2));
        QCOMPARE(requests[0].param("podcastId"), std::string("p1"));
        QCOMPARE(requests[1].param("podcastId"), std::string("p2"));
    }

    // The result is what the details page returned: a map is a saved record, true means removed,
    // and false or nothing changes nothing. opened is the id of the row the page was opened from,
    // empty for a new record. Under chip 1 only c0 and c2 are loaded, so saving c2 as hidden
    // leaves c0 alone, and a new record is added at the end only if it passes the chip.
    void foldBack_data() {
        QTest::addColumn<int>("chip");
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<QVariant>("opened");
        QTest::addColumn<QStringList>("ids");

        const QStringList all = range(0, 4);
        QTest::newRow("saved replaces its row") << 0 << QVariant(canteen(1, false)) << QVariant("c1") << all;
        QTest::newRow("saved, no longer passes the chip") << 1 << QVariant(canteen(2, false)) << QVariant("c2")
                                                          << QStringList{"c0"};
        QTest::newRow("removed") << 0 << QVariant(true) << QVariant("c2") << QStringList{"c0", "c1", "c3"};
        QTest::newRow("left without saving") << 0 << QVariant() << QVariant("c2") << all;
        QTest::newRow("false is no removal") << 0 << QVariant(false) << QVariant("c2") << all;
        QTest::newRow("created, passes") << 1 << QVariant(canteen(9, true)) << QVariant() << QStringList{"c0", "c2", "c9"};
        QTest::newRow("created, hidden under Ativos") << 1 << QVariant(canteen(9, false)) << QVariant()
                                                      << QStringList{"c0", "c2"};
        QTest::newRow("true from a new page") << 0 << QVariant(true) << QVariant() << all;
    }
    void foldBack() {
        QFETCH(int, chip);
        QFETCH(QVariant, result);
        QFETCH(QVariant, opened);
        QFETCH(QStringList, ids);
        CanteenService service(4);  // outlives the gateway, whose threads call into it
        TestGateway gw;
        QNetworkAccessManager nam;  // gone before the gateway, with its open connections
        service.serve(gw);
        ModuleListController list(30, canteenFetchFrom(gw, &nam), visibilityChips());
        QAbstractItemModelTester tester(list.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(&list, &PagedListController::pageLoaded);
        list.selectChip(0, chip);
        list.reload();
        QVERIFY(loaded.wait());
        // Forgets the first load, so that the count at the end covers only what foldBack might ask
        // for.
        gw.clearRequests();

        list.foldBack(result, opened);
        QCOMPARE(velmar::test::rowIds(list.model()), ids);
        QCOMPARE(list.showsEmptyState(), ids.isEmpty());
        // The ids alone would look the same if the old row had been kept, so a saved row that
        // stays in the list is also checked by its title.
        if (result.typeId() == QMetaType::QVariantMap && ids.contains(result.toMap().value("id").toString())) {
            const int at = list.model()->indexOfId(result.toMap().value("id"));
            QCOMPARE(list.model()->get(at).value("title").toString(), QStringLiteral("Editada"));
        }
        // Gives an unwanted reload time to reach the gateway before the count is read.
        QTest::qWait(50);
        QCOMPARE(gw.requestsTo("canteen/v1/list").size(), size_t(0));  // no reload
    }

    void createdRecordIsNeitherRepeatedNorSkipped() {
        CanteenService service(40);  // outlives the gateway, whose threads call into it
        TestGateway gw;
        QNetworkAccessManager nam;  // gone before the gateway, with its open connections
        service.serve(gw);
        ModuleListController list(30, canteenFetchFrom(gw, &nam), {});
        QAbstractItemModelTester tester(list.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(&list, &PagedListController::pageLoaded);
        list.reload();
        QVERIFY(loaded.wait());
        // Created on its details page: the service lists it first from now on.
        const QVariantMap created = canteen(99, true, QStringLiteral("Nova"));
        {
            // Goes in under the service's lock, as the gateway may be reading the rows on another
            // thread.
            std::lock_guard<std::mutex> held(service.lock);
            service.rows.insert(service.rows.begin(), Json{{"id", "c99"}, {"title", "Nova"}, {"visibility", true}});
        }
        list.foldBack(created);
        QCOMPARE(list.model()->count(), 31);
        list.loadMore();
        QTRY_COMPARE(loaded.count(), 2);
        // The skip counts the rows the service has sent, 30, and not the 31 in the model. With c99
        // now first on the service, the page from 30 starts at c29, which the list already holds
        // and must not show twice. Had the service put c99 last, asking from 31 would have missed
        // c30.
        QCOMPARE(gw.requestsTo("canteen/v1/list").back().param("skip"), std::string("30"));
        QStringList expected = range(0, 30);
        expected << "c99" << range(30, 40);
        QCOMPARE(velmar::test::rowIds(list.model()), expected);
    }

    void failedFirstPageClosesThePage() {
        TestGateway gw;
        QNetworkAccessManager nam;  // gone before the gateway, with its open connections
        gw.replySequence("GET", "canteen/v1/list",
                         {GatewayReply::failure("Igreja não encontrada."), GatewayReply::envelope({{"items", Json::array()}})});
        ModuleListController list(30, canteenFetchFrom(gw, &nam), visibilityChips());
        QSignalSpy close(&list, &ModuleListController::closeRequested);
        // The sink is shared by the whole process, but the spy counts only the dialogs asked for
        // from here on.
        QSignalSpy dialog(ErrorSink::instance(), &ErrorSink::dialogRequested);
        list.reload();
        QVERIFY(close.wait());
        QCOMPARE(close.count(), 1);
        QCOMPARE(dialog.count(), 1);
        // The service's own message has to come through the exception thrown by the fetch and
        // reach the dialog unchanged.
        QCOMPARE(dialog.at(0).at(1).toString(), QStringLiteral("Igreja não encontrada."));
        QCOMPARE(list.model()->count(), 0);
        QVERIFY(!list.showsEmptyState());  // an error, not an empty list
    }

    void failedLaterPageKeepsThePage() {
        CanteenService service(60);  // outlives the gateway, whose threads call into it
        TestGateway gw;
        QNetworkAccessManager nam;  // gone before the gateway, with its open connections
        service.serve(gw);
        ModuleListController list(30, canteenFetchFrom(gw, &nam), {});
        QSignalSpy loaded(&list, &PagedListController::pageLoaded);
        QSignalSpy close(&list, &ModuleListController::closeRequested);
        list.reload();
        QVERIFY(loaded.wait());
        // Takes over the route from the service, so the second page fails after the first has
        // loaded.
        gw.reply("GET", "canteen/v1/list", GatewayReply::failure("Tempo esgotado."));
        list.loadMore();
        // The failure shows up in the model's error. The 30 rows already loaded stay, and the page
        // is not asked to close, unlike after a failed first page.
        QTRY_VERIFY(!list.model()->error().isEmpty());
        QCOMPARE(list.model()->count(), 30);
        QCOMPARE(close.count(), 0);
    }

    void staleReplyAfterRefreshIsDropped() {
        CanteenService service(3);  // outlives the gateway, whose threads call into it
        TestGateway gw;
        QNetworkAccessManager nam;  // gone before the gateway, with its open connections
        // Only the first call is held back, so the refresh that follows is answered before it.
        service.serve(gw, [](int call) { return call == 0 ? 400 : 0; });
        ModuleListController list(30, canteenFetchFrom(gw, &nam), {});
        QAbstractItemModelTester tester(list.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(&list, &PagedListController::pageLoaded);
        list.reload();
        // Lets the first request reach the gateway and take number 0; otherwise the delay could
        // fall on the refresh.
        QTest::qWait(50);
        list.refresh();
        QVERIFY(loaded.wait());
        QTest::qWait(600);  // the first, slow answer arrives now and must not land
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(list.model()->count(), 3);
        // Both answers hold the same three rows; the stamp 1 proves that these came from the
        // refresh.
        QCOMPARE(list.model()->get(0).value("call").toInt(), 1);
        QVERIFY(!list.refreshing());
    }

    void loadingOverlayFollowsTheFetch() {
        CanteenService service(3);  // outlives the gateway, whose threads call into it
        TestGateway gw;
        QNetworkAccessManager nam;  // gone before the gateway, with its open connections
        service.serve(gw, [](int) { return 100; });
        auto* feedback = UiFeedback::instance();
        // The count belongs to a shared object, so the checks are made relative to its value at
        // the start.
        const int before = feedback->loadingCount();
        // Watches the manager and not the controller, because the second fetch finishes after the
        // controller is gone.
        QSignalSpy answered(&nam, &QNetworkAccessManager::finished);
        {
            // The block ends the controller's life while the refresh is still held back by the
            // gateway, and its destruction has to give back the overlay it was holding.
            ModuleListController list(30, canteenFetchFrom(gw, &nam), {});
            list.setLoadingOverlay(true);
            QSignalSpy loaded(&list, &PagedListController::pageLoaded);
            list.reload();
            // Read with no wait in between: the overlay goes up within reload itself, not when the
            // request is sent or answered.
            QCOMPARE(feedback->loadingCount(), before + 1);
            QVERIFY(loaded.wait());
            QCOMPARE(feedback->loadingCount(), before);
            list.refresh();
            QCOMPARE(feedback->loadingCount(), before + 1);
        }
        // Closed with the page while its fetch was running.
        QCOMPARE(feedback->loadingCount(), before);
        // The fetch still ends (a reply destroyed with the manager would leave it suspended for
        // good) and changes nothing.
        QTRY_COMPARE(answered.count(), 2);
        // The late end of the fetch must not lower the count a second time.
        QCOMPARE(feedback->loadingCount(), before);
    }
};

VELMAR_TEST_MAIN(TstModuleListController)
#include "tst_module_list_controller.moc"
