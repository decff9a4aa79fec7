/*
 * Drives the prayers list and prayer details controllers against replies set on a sample gateway,
 * then checks the requests sent and what the pages show. init() puts back the page1 list reply and
 * signs in user-ana, so a test replaces just the replies it cares about, before the call that
 * asks. Replies come through the event loop, hence the waits on pageLoaded before rows are read.
 * Tests that need a details result first push its route on the shared Router, and the value the
 * controller closes with reaches a waiting coroutine.
 */
#include "tests/support/test_support.h"
#include "tests/support/record_list_ids.h"
#include "tests/support/recording_navigator.h"
#include "tests/support/sample_service.h"

#include "tests/core/_app/user/member/member_list_checks.h"
#include "core/_app/user/prayers/prayer_details_page_controller.h"
#include "core/_app/user/prayers/prayers_user_page_controller.h"

#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/user_sm_store.h"
#include "dashboard/settings/routers/router.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::member;
using velmar::test::GatewayReply;

// The member's prayers: paging, the chips (each asks again from the first page), a superseded
// reply, the details' results folded back, failures, and the details page's two actions.
class TestMemberPrayers : public QObject, private test::UsesSampleService {
    Q_OBJECT

    std::vector<std::string> askedPrayers() {
        // One string per request, id/skip/limit/visibility, so a single comparison covers both
        // paging and chips: "user-ana/30/30/null" is the second page with no visibility chosen.
        std::vector<std::string> out;
        for (const auto& r : m_gw.requestsTo("prayer/v1/list-by-user"))
            out.push_back(r.param("id") + "/" + r.param("skip") + "/" + r.param("limit") + "/" + r.param("visibility"));
        return out;
    }
    // Reads the same page1 fixture that init() serves, so an index here matches the row index of a
    // freshly loaded list. Ids run one ahead of indexes: index 1 is pr-002.
    Prayer memberPrayerAt(int index) {
        return Prayer::fromMap(m_fixtures.message("prayer/v1/list-by-user", "page1").at("items").at(index));
    }

private slots:
    void initTestCase() { m_service.start(test::SampleService::Replies::SetByTest); }
    // QtTest runs this before each test function and each data row, so a list reply replaced by
    // one row is back in place for the next.
    void init() {
        m_service.reset();
        m_gw.reply("GET", "prayer/v1/list-by-user", m_fixtures.reply("prayer/v1/list-by-user", "page1"));
        User ana;
        ana.id = "user-ana";
        ana.name = "Ana Souza";
        // Must come before a page asks for its list: this user's id is what the requests carry as
        // their id parameter.
        UserSMStore::instance()->setCurrentUser(ana);
    }

    void pagesAndChipsAskFromTheFirstPage() {
        PrayersUserPageController page;
        // Stays attached while the list grows and is replaced, and turns a broken model signal or
        // index into a test failure.
        QAbstractItemModelTester tester(page.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Connected before initState(), so the first pageLoaded cannot be missed.
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(page.list()->model()->count(), 30);
        QVERIFY(page.list()->showsLoadMore());  // 30 of 35, totalPages 2
        QVERIFY(page.showsChips());
        const QVariantMap first = page.list()->model()->get(0);
        QCOMPARE(first.value("prayed").toBool(), true);
        QCOMPARE(first.value("churchLine").toString(), QStringLiteral("Feito na igreja presbiteriana renovo"));
        // Skips the 30 rows already held. Waiting for this reply before choosing a chip matters,
        // since a chip chosen while a request is in flight supersedes it.
        page.list()->loadMore();
        QTRY_COMPARE(loaded.count(), 2);
        page.list()->selectChip(0, 1);  // "Público"
        QTRY_COMPARE(loaded.count(), 3);
        QCOMPARE(page.list()->model()->count(), 30);  // the first page again, not appended
        page.list()->selectChip(0, 2);  // "Privado"
        QTRY_COMPARE(loaded.count(), 4);
        // Skip goes 0, 30, then back to 0 for each chip, while the limit stays 30. Option 1 sends
        // visibility true and option 2 false. Comparing the whole list also fails on an extra
        // request.
        QCOMPARE(askedPrayers(), (std::vector<std::string>{"user-ana/0/30/null", "user-ana/30/30/null",
                                                           "user-ana/0/30/true", "user-ana/0/30/false"}));
    }

    // What decides the button is whether the reply leaves rows to fetch: 30 of 35 leaves 5 for a
    // second page, a short first page leaves none.
    void lastPageAndEmptyChip_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("loadMore");
        QTest::newRow("one request, fewer than 30") << "" << false;
        QTest::newRow("30 of 35") << "page1" << true;
    }
    // The second half runs for both rows, so the empty chip is reached once from a finished list
    // and once from a list that still offered more.
    void lastPageAndEmptyChip() {
        QFETCH(QString, fixture);
        QFETCH(bool, loadMore);
        m_gw.reply("GET", "prayer/v1/list-by-user", m_fixtures.reply("prayer/v1/list-by-user", fixture.toStdString()));
        PrayersUserPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(page.list()->showsLoadMore(), loadMore);
        // An empty answer for "Privado" keeps the chips and says so.
        m_gw.reply("GET", "prayer/v1/list-by-user", GatewayReply::envelope({{"items", Json::array()}, {"totalCount", 0}, {"totalPages", 0}}));
        page.list()->selectChip(0, 2);
        // A page without rows still emits pageLoaded, so the count reaches 2 here as well.
        QTRY_COMPARE(loaded.count(), 2);
        QVERIFY(page.list()->showsEmptyState());
        // The chips must not depend on there being rows: if they went with the last row, the
        // member could not leave an empty filter.
        QVERIFY(page.showsChips());
        QVERIFY(!page.hasRecords());
        QCOMPARE(page.emptyText(), QStringLiteral("Ainda não há orações privadas. Assim que houver, você verá todas aqui."));
    }

    // Makes the older request answer last: the first load gets page1 after 400 ms, the chip's
    // request gets another fixture at once. The rows must end as the chip's single pr-000, not
    // page1's thirty.
    void aSupersededReplyIsDropped() {
        m_gw.reply("GET", "prayer/v1/list-by-user",
                   GatewayReply::delayed(m_fixtures.reply("prayer/v1/list-by-user", "page1"), 400));
        PrayersUserPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        // The first request has to reach the gateway before the reply is swapped, otherwise it
        // would get the quick reply too and nothing would arrive late.
        QTRY_COMPARE(m_gw.requestsTo("prayer/v1/list-by-user").size(), size_t(1));
        m_gw.reply("GET", "prayer/v1/list-by-user", m_fixtures.reply("prayer/v1/list-by-user"));
        page.list()->selectChip(0, 1);
        QVERIFY(loaded.wait());
        // Outlasts the 400 ms delay, so the old reply has had its chance to overwrite the rows.
        // Checked straight after the chip's reply, the rows would look right even if the late one
        // were applied.
        QTest::qWait(600);
        QCOMPARE(test::rowIds(page.list()->model()), QStringList{"pr-000"});
    }

    // A details page can close with three kinds of value: an edited Prayer replaces the row with
    // that id, an invalid QVariant means no result, and true means the prayer was removed.
    void detailsResultsAreFoldedBack() {
        PrayersUserPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        Prayer edited = memberPrayerAt(1);
        edited.title = QStringLiteral("Novo motivo");
        page.foldBackResult(QVariant::fromValue(edited), QStringLiteral("pr-002"));
        QCOMPARE(page.list()->model()->get(1).value("title").toString(), QStringLiteral("Novo motivo"));
        page.foldBackResult(QVariant(), QStringLiteral("pr-002"));
        page.foldBackResult(true, QStringLiteral("pr-002"));
        // One row of the 30 is gone, taken out locally without a reload.
        QCOMPARE(page.list()->model()->count(), 29);
        QVERIFY(!test::rowIds(page.list()->model()).contains("pr-002"));
        // Under "Público", a request made private leaves the rows.
        page.list()->selectChip(0, 1);
        QTRY_COMPARE(loaded.count(), 2);
        Prayer hidden = memberPrayerAt(0);
        // The chip's reload brought pr-001 back as a public row. With visibility false it no
        // longer fits the chosen chip, so the fold must drop it instead of replacing it.
        hidden.visibility = false;
        page.foldBackResult(QVariant::fromValue(hidden), QStringLiteral("pr-001"));
        QVERIFY(!test::rowIds(page.list()->model()).contains("pr-001"));
        // The first load and the chip account for both requests; folding a result in asks the
        // service for nothing.
        QCOMPARE(m_gw.requestsTo("prayer/v1/list-by-user").size(), size_t(2));
    }

    // A tapped row opens its details route with the row's own Prayer (not its map), and the edit
    // the page closes with replaces the row, still a Prayer for the next tap.
    void aRowOpensItsDetailsWithItsPrayer() {
        test::RecordingNavigator nav;
        Prayer edited = memberPrayerAt(1);
        edited.title = QStringLiteral("Novo motivo");
        // Plays the part of the details page closing with an edit, so it must be queued before
        // open() pushes the route.
        nav.answers << QVariant::fromValue(edited);
        PrayersUserPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        page.open(1);
        QTRY_COMPARE(nav.calls, QStringList{QStringLiteral("push /u/user-ana/profile/prayers/detalhes/pr-002")});
        QCOMPARE(nav.records.at(0).value<Prayer>().id, memberPrayerAt(1).id);
        // Polled because the row is replaced once the awaited push has given its answer, after the
        // push itself was recorded.
        QTRY_COMPARE(page.list()->model()->get(1).value("title").toString(), QStringLiteral("Novo motivo"));
        // get() gives the map the view shows, recordAt() the record the next tap passes on.
        // Changing just the first would show the new title and then open the old prayer.
        QCOMPARE(page.list()->model()->recordAt(1).value<Prayer>().title, QStringLiteral("Novo motivo"));
    }

    void aFailedLoadClosesThePage_data() {
        QTest::addColumn<bool>("onLoadMore");
        QTest::newRow("first page") << false;
        QTest::newRow("next page") << true;
    }
    void aFailedLoadClosesThePage() {
        QFETCH(bool, onLoadMore);
        // For the first page the failure must be in place before initState() asks. The other row
        // leaves init()'s good reply for page one and swaps in the failure below, once that page
        // has loaded.
        if (!onLoadMore) m_gw.reply("GET", "prayer/v1/list-by-user", GatewayReply::failure("Sem conexão"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        PrayersUserPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        if (onLoadMore) {
            QVERIFY(loaded.wait());
            m_gw.reply("GET", "prayer/v1/list-by-user", GatewayReply::failure("Sem conexão"));
            page.list()->loadMore();
        }
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Ocorreu um erro"));
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Sem conexão"));
        // Showing the error is half of the rule; the page must also leave once the dialog has been
        // dealt with.
        QVERIFY(test::memberPageLeavesAfterDialog(dialogs));
    }

    // The details controller closes through the shared Router, so a real details route is opened
    // over the list first. Its closing value then comes back through pushForResult().
    void savingVisibilityReturnsTheRequestWithItsChurch() {
        test::await(routers::Router::instance()->goTo(QStringLiteral("/u/user-ana/profile/prayers")));
        const Prayer open = memberPrayerAt(1);
        // The reply names the church by id alone, so a church name in the result can come only
        // from the record the page was given.
        m_gw.reply("PUT", "prayer/v1/update",
                   GatewayReply::envelope({{"_id", "pr-002"}, {"title", "Emprego"}, {"church", "ibe-001"},
                                           {"user", "user-ana"}, {"visibility", true}}));
        // Two levels of empty: no value while the route is still open, and an invalid QVariant
        // inside once it has closed without a result.
        std::optional<QVariant> result;
        // The lambda takes parameters instead of captures because captures live in the lambda
        // object, a temporary that is gone by the time the coroutine resumes. The Prayer is copied
        // into the coroutine's frame, while the result is a reference and must outlive the wait.
        auto waiting = [](Prayer p, std::optional<QVariant>& out) -> QCoro::Task<void> {
            out = co_await routers::Router::instance()->pushForResult(QStringLiteral("/u/user-ana/profile/prayers/detalhes/pr-002"),
                                                                      QVariant::fromValue(p));
        }(open, result);
        // Depth 2 means the details route lies over the list. Saving sooner could close the page
        // before there is a route to pop.
        QTRY_COMPARE(routers::Router::instance()->depth(), 2);
        PrayerDetailsPageController page;
        page.setRecord(QVariant::fromValue(open));
        // pr-002 starts private, so setting it public below is a real change.
        QCOMPARE(page.visibility(), false);
        page.setVisibility(true);
        page.saveVisibility();
        QTRY_VERIFY(result.has_value());
        // Just the id and the flag go out. The text is compared exactly, so one more field, such
        // as the title, would fail.
        QCOMPARE(QString::fromStdString(m_gw.requestsTo("prayer/v1/update").back().body), QStringLiteral(R"({"id":"pr-002","visibility":true})"));
        const Prayer back = result->value<Prayer>();
        QCOMPARE(back.visibility, true);
        QCOMPARE(back.church.name, open.church.name);  // the reply had the church's id only
    }

    // The page closed while the change was on the way: the reply neither toasts nor closes anything.
    void closedWhileSavingShowsNothing() {
        m_gw.reply("PUT", "prayer/v1/update",
                   GatewayReply::delayed(GatewayReply::envelope({{"_id", "pr-002"}, {"title", "Emprego"}, {"church", "ibe-001"},
                                                                 {"user", "user-ana"}, {"visibility", true}}),
                                         300));
        test::RecordingNavigator nav;
        QSignalSpy toasts(presenter::UiFeedback::instance(), &presenter::UiFeedback::toastsChanged);
        // On the heap so that the test can destroy it while its request is still pending.
        auto* page = new PrayerDetailsPageController;
        page->setRecord(QVariant::fromValue(memberPrayerAt(1)));
        page->setVisibility(true);
        page->saveVisibility();
        // Without this wait the page could be gone before the request was sent, and no late reply
        // would be tested.
        QTRY_COMPARE(m_gw.requestsTo("prayer/v1/update").size(), size_t(1));
        delete page;
        // Longer than the 300 ms delay, so the reply has arrived with its page already deleted.
        QTest::qWait(600);
        QVERIFY(toasts.isEmpty());
        QVERIFY(nav.calls.isEmpty());
    }

    void aRefusedRemovalIsAFailure_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("removed");
        QTest::newRow("true") << "" << true;
        QTest::newRow("false") << "refused" << false;
    }
    // Both rows get an answer to the DELETE; what differs is its content. An accepted removal
    // closes the route with true, a refused one must raise a dialog and return nothing.
    void aRefusedRemovalIsAFailure() {
        QFETCH(QString, fixture);
        QFETCH(bool, removed);
        test::await(routers::Router::instance()->goTo(QStringLiteral("/u/user-ana/profile/prayers")));
        m_gw.reply("DELETE", "prayer/v1/delete", m_fixtures.reply("prayer/v1/delete", fixture.toStdString(), "DELETE"));
        std::optional<QVariant> result;
        auto waiting = [](std::optional<QVariant>& out) -> QCoro::Task<void> {
            out = co_await routers::Router::instance()->pushForResult(QStringLiteral("/u/user-ana/profile/prayers/detalhes/pr-002"),
                                                                      QVariant::fromValue(Prayer{}));
        }(result);
        QTRY_COMPARE(routers::Router::instance()->depth(), 2);
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        PrayerDetailsPageController page;
        page.setRecord(QVariant::fromValue(memberPrayerAt(1)));
        page.remove();
        if (removed) {
            QTRY_VERIFY(result.has_value());
            // The same true that the list's foldBackResult() takes as the sign to remove the row.
            QCOMPARE(result->toBool(), true);
            return;
        }
        QTRY_COMPARE(dialogs.count(), 1);
        QVERIFY(!result.has_value());
        QVERIFY(test::memberPageLeavesAfterDialog(dialogs));
        // Closes the route without a value. This also lets the coroutine finish while the local it
        // writes to still exists.
        routers::Router::instance()->pop();
        QTRY_VERIFY(result.has_value());
        QVERIFY(!result->isValid());
    }
};

VELMAR_TEST_MAIN(TestMemberPrayers)
#include "tst_member_prayers.moc"
