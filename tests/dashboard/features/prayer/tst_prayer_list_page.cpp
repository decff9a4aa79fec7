/*
 * Checks PrayerListPageController through the list it owns, with the sample service answering
 * prayer/v1/dashboard-list. A test starts the page with initState, waits for pageLoaded, then
 * compares the model's rows and the requests recorded by the gateway. Spies are created before
 * initState so that the first signal is counted, and later waits use the running total. The
 * fold-back test plays the part of the detail page by passing its possible results straight to
 * foldBackResult.
 */
#include "tests/support/test_support.h"
#include "tests/support/record_list_ids.h"

#include "tests/support/sample_service.h"
#include "core/features/prayer/domain/entities/prayer.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/prayer/prayer_list_page_controller.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::dashboard;
using velmar::test::GatewayReply;


// The prayer list's own rules over the module list: what each chip asks for and lets pass,
// the end of the list, a superseded reply, and what the detail page hands back.
class TestPrayerListPage : public QObject, private test::UsesSampleService {
    Q_OBJECT

    std::vector<std::string> asked() {
        // Gives one skip/limit/type entry per request in the order they arrived, such as 0/30/null
        // for the first page without a type filter.
        std::vector<std::string> out;
        for (const auto& r : m_gw.requestsTo("prayer/v1/dashboard-list"))
            out.push_back(r.param("skip") + "/" + r.param("limit") + "/" + r.param("type"));
        return out;
    }

private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        m_service.reset();
        // The handler ignores the request, so each type gets the same recorded list; what tells
        // the chips apart on the wire is the type they ask for.
        m_gw.on("GET", "prayer/v1/dashboard-list", [this](const test::GatewayRequest&) {
            return m_fixtures.find("get", "prayer/v1/dashboard-list").value();
        });
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
    }

    void chipsAskForTheirTypeAndFilterByStatus() {
        PrayerListPageController page;
        // The tester follows the model's signals through the loads and chip changes below, and
        // reports an inconsistent insert, removal or reset as a test failure.
        QAbstractItemModelTester tester(page.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(page.list()->model()->count(), 6);
        QVERIFY(!page.list()->showsLoadMore());  // totalPages 1
        const QVariantMap first = page.list()->model()->get(0);
        QCOMPARE(first.value("prayed").toBool(), true);
        QCOMPARE(first.value("userName").toString(), QStringLiteral("Ana Souza"));
        // An empty validatedBy is an open request, like an absent one.
        QCOMPARE(page.list()->model()->get(1).value("status").toString(), QStringLiteral("unfinished"));
        QCOMPARE(page.list()->model()->get(2).value("status").toString(), QStringLiteral("unfinished"));
        // Its user came as a bare id: the card and the row still name someone.
        QCOMPARE(page.list()->model()->get(2).value("userName").toString(), QStringLiteral("Pessoa sem nome"));

        // In chip group 0, index 2 asks for unfinished and index 1 for finished; the initial
        // choice sends null.
        page.list()->selectChip(0, 2);
        QCOMPARE(page.emptyText(),
                 QStringLiteral("Ainda não há pedidos de oração pendentes. Assim que houver, você verá todos aqui."));
        // The second chip has to wait for this load. Chosen earlier, it would supersede the
        // running request and the total would not reach 3.
        QTRY_COMPARE(loaded.count(), 2);
        page.list()->selectChip(0, 1);
        QTRY_COMPARE(loaded.count(), 3);
        QCOMPARE(asked(), (std::vector<std::string>{"0/30/null", "0/30/unfinished", "0/30/finished"}));
    }

    void aFullPageOfThreeAsksForTheNext() {
        m_gw.reply("GET", "prayer/v1/dashboard-list", m_fixtures.reply("prayer/v1/dashboard-list", "three"));
        PrayerListPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QVERIFY(page.list()->showsLoadMore());
        page.list()->loadMore();
        QTRY_COMPARE(loaded.count(), 2);
        // The next page starts one limit further, 0 + 30 = 30, and keeps the type of the current
        // chip.
        QCOMPARE(asked().back(), std::string("30/30/null"));
    }

    // A chip chosen while a page loads: that page's reply never reaches the list.
    void aSupersededReplyIsDropped() {
        m_gw.reply("GET", "prayer/v1/dashboard-list",
                   GatewayReply::delayed(m_fixtures.reply("prayer/v1/dashboard-list", "three"), 400));
        PrayerListPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        // The first request must have reached the gateway before the reply is swapped; otherwise
        // it would get the empty answer and nothing would arrive late.
        QTRY_COMPARE(m_gw.requestsTo("prayer/v1/dashboard-list").size(), size_t(1));
        m_gw.reply("GET", "prayer/v1/dashboard-list", m_fixtures.reply("prayer/v1/dashboard-list", "empty"));
        page.list()->selectChip(0, 1);
        QVERIFY(loaded.wait());
        // Waiting 600 ms outlasts the 400 ms delay, so the old page has had its chance to slip in
        // before the count is read.
        QTest::qWait(600);
        QCOMPARE(page.list()->model()->count(), 0);
        QVERIFY(page.list()->showsEmptyState());
    }

    void whatTheDetailPageReturnsIsFoldedBack() {
        PrayerListPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        const QVariantMap open = page.list()->model()->get(1);
        // A model row still holds the fields that Prayer::fromMap reads, so a record can be
        // rebuilt from it.
        Prayer prayed = Prayer::fromMap(json::fromVariant(open));
        prayed.validatedBy = QStringLiteral("user-ana");
        // Under the initial chip a prayed record still belongs to the list, so its row is updated
        // in place at index 1.
        page.foldBackResult(QVariant::fromValue(prayed), open.value("id"));
        QCOMPARE(page.list()->model()->get(1).value("prayed").toBool(), true);
        page.foldBackResult(QVariant(), open.value("id"));  // back arrow: nothing changes
        QCOMPARE(page.list()->model()->count(), 6);
        // A plain true stands for a removal, so the row with this id goes.
        page.foldBackResult(true, open.value("id"));
        QVERIFY(!test::rowIds(page.list()->model()).contains(open.value("id").toString()));

        page.list()->selectChip(0, 2);  // "Não orados"
        QTRY_COMPARE(loaded.count(), 2);
        const QVariantMap pending = page.list()->model()->get(0);
        Prayer done = Prayer::fromMap(json::fromVariant(pending));
        done.validatedBy = QStringLiteral("user-ana");
        // Under this chip the same kind of result takes the row out, because a prayed record no
        // longer passes the filter.
        page.foldBackResult(QVariant::fromValue(done), pending.value("id"));
        QVERIFY(!test::rowIds(page.list()->model()).contains(pending.value("id").toString()));
    }

    void favoritePinToggles() {
        PrayerListPageController page;
        QSignalSpy changed(&page, &presenter::RecordListPage::favoriteChanged);
        page.initState();
        // The pin is read asynchronously, and the signal comes even when the value turns out to be
        // false.
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(page.favorite(), false);
        page.toggleFavorite();
        QTRY_COMPARE(changed.count(), 2);
        QCOMPARE(page.favorite(), true);
        // A second controller has no state of the first, so a true here shows that the pin was
        // stored outside the page.
        PrayerListPageController again;
        QSignalSpy read(&again, &presenter::RecordListPage::favoriteChanged);
        again.initState();
        QTRY_COMPARE(read.count(), 1);
        QCOMPARE(again.favorite(), true);
    }
};

VELMAR_TEST_MAIN(TestPrayerListPage)
#include "tst_prayer_list_page.moc"
