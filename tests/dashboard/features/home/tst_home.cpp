/*
 * Checks the signed-in home through its state objects: the tab shell, the greeting, the church
 * list, the strip of recent launches and the invitation text. The service starts without ready
 * replies, so a test that loads something first registers a handler or a fixed reply on m_gw. The
 * church handlers build their page from the request's skip and limit, which lets the paging tests
 * follow a real sequence of requests. The user, church and settings stores are shared with the
 * screens: tests write the user or a setting there and read back what the screen stored.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "core/shared/presenter/state/error_sink.h"
#include "dashboard/features/home/home_dashboard_screen_state.h"
#include "dashboard/features/home/home_page_state.h"
#include "dashboard/features/home/indicate_app_page_state.h"
#include "dashboard/features/home/recent_features_cards_state.h"

#include <QSignalSpy>

using namespace velmar;
using namespace velmar::home;
using velmar::test::GatewayReply;
using velmar::test::GatewayRequest;

namespace {
// The number runs through id, name and username, so an id such as "c29" tells which place in the
// full list a row came from.
Json churchJson(int n) {
    return Json{{"_id", "c" + std::to_string(n)}, {"name", "Igreja " + std::to_string(n)}, {"username", "igreja" + std::to_string(n)}};
}
// The service's church list of `total` churches, paged by skip and limit as it pages them.
GatewayReply dashboardPage(const GatewayRequest& r, int total) {
    // std::stoi throws on text that holds no number, so a request must carry both skip and limit
    // for this handler to answer.
    const int skip = std::stoi(r.param("skip"));
    const int limit = std::stoi(r.param("limit"));
    Json items = Json::array();
    // The end is cut at the total: skip 24 and limit 24 of 30 churches give c24 to c29, six items.
    // A skip at or past the total gives an empty page.
    for (int i = skip; i < std::min(total, skip + limit); ++i) items.push_back(churchJson(i));
    // Rounds up to pages of 24, whatever limit was asked: 0 churches make 0 pages, 3 make 1 and 30
    // make 2.
    return GatewayReply::envelope(Json{{"items", items}, {"totalCount", total}, {"totalPages", (total + 23) / 24}});
}
// Makes a list of mixed statuses, so that a strip which merely took the first items would show
// planned ones too.
Json roadmapItems(int launched, int others) {
    Json items = Json::array();
    // The other statuses interleave with the launched items.
    for (int i = 0; launched + others > 0; ++i) {
        // Odd places take a planned item while there are some left, and when one kind runs out the
        // other fills the rest. With 4 launched and 3 others the order is launched, planned,
        // launched, planned, launched, planned, launched. The parameters count down and end the
        // loop at zero.
        const bool other = others > 0 && (i % 2 == 1 || launched == 0);
        (other ? others : launched)--;
        items.push_back({{"_id", "r" + std::to_string(i)}, {"name", "Item " + std::to_string(i)},
                         {"status", other ? "planned" : "launched"}, {"modules", Json::array()}});
    }
    return Json{{"items", items}, {"totalCount", items.size()}, {"totalPages", 1}};
}
User userWith(const QString& email) {
    User u;
    u.id = "u1";
    u.name = "Ana Souza Lima";
    u.email = email;
    return u;
}
}  // namespace

// The signed-in home: the shell's tabs and back rule, the greeting, the church list with its
// pages, the recent launches and the invitation.
class TestHome : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Set before the service starts and before a shell is made, since the shell test expects
        // the admin tab for this address.
        qputenv("VELMAR_OPERATOR_EMAIL", "operacao@velmar.app");
        m_service.start(test::SampleService::Replies::SetByTest);
    }
    void init() { m_service.reset(); }

    // The hours lie at the edges of the periods: night ends between 3 and 4, the afternoon begins
    // at 12 and the evening has begun by 18. At noon the text changes but the image stays "day".
    void greeting_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("image");
        QTest::newRow("3") << 3 << "Boa noite" << "night";
        QTest::newRow("4") << 4 << "Bom dia" << "day";
        QTest::newRow("11") << 11 << "Bom dia" << "day";
        QTest::newRow("12") << 12 << "Boa tarde" << "day";
        QTest::newRow("18") << 18 << "Boa noite" << "night";
        QTest::newRow("0") << 0 << "Boa noite" << "night";
    }
    void greeting() {
        QFETCH(int, hour);
        QFETCH(QString, text);
        QFETCH(QString, image);
        QCOMPARE(greetingFor(hour).text, text);
        QCOMPARE(greetingFor(hour).image, image);
    }

    void firstName() {
        QCOMPARE(firstNameOf("Ana Souza Lima"), QString("Ana"));
        QCOMPARE(firstNameOf("Ana"), QString("Ana"));
        // copyWith replaces the name and keeps the rest of the user. The screen gets no name from
        // the test, so "Bruno!" has to come from the shared user store.
        userSM()->setCurrentUser(userWith("a@b.c").copyWith({.name = QString("Bruno")}));
        HomeDashboardScreenState screen;
        QCOMPARE(screen.firstNameLine(), QString("Bruno!"));
    }

    void adminTabOnlyForTheExactOperatorAddress_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("operatorEmail");
        QTest::addColumn<bool>("shown");
        QTest::newRow("same") << "operacao@velmar.app" << "operacao@velmar.app" << true;
        QTest::newRow("case differs") << "Operacao@velmar.app" << "operacao@velmar.app" << false;
        QTest::newRow("other") << "ana@velmar.app" << "operacao@velmar.app" << false;
        // Two empty strings are equal, yet they must not match: with no operator address set, a
        // user without an email would otherwise get the admin tab.
        QTest::newRow("no address configured") << "" << "" << false;
    }
    void adminTabOnlyForTheExactOperatorAddress() {
        QFETCH(QString, email);
        QFETCH(QString, operatorEmail);
        QFETCH(bool, shown);
        QCOMPARE(showsAdminTab(userWith(email), operatorEmail), shown);
        // Without a signed-in user there is no admin tab, whatever address the row configures.
        QVERIFY(!showsAdminTab(std::nullopt, operatorEmail));
    }

    void backOnAnotherTabReturnsToTheStart() {
        userSM()->setCurrentUser(userWith("operacao@velmar.app"));
        HomePageState shell;
        QVERIFY(shell.showsAdmin());
        shell.onItemChanged(3);
        QCOMPARE(shell.selectedIndex(), 3);
        // False means that back was used up by returning to the first tab. The second call,
        // already on that tab, answers true and lets the page be left.
        QVERIFY(!shell.requestBack());
        QCOMPARE(shell.selectedIndex(), 0);
        QVERIFY(shell.requestBack());

        // Admin goes with the user who had it.
        shell.onItemChanged(HomePageState::kAdminIndex);
        QCOMPARE(shell.selectedIndex(), HomePageState::kAdminIndex);
        // Changing the user alone moves the selection back to 0, with no call on the shell.
        userSM()->setCurrentUser(userWith("ana@velmar.app"));
        QCOMPARE(shell.selectedIndex(), 0);
        // Choosing the admin index without the right to it is ignored, so the selection stays at
        // 0.
        shell.onItemChanged(HomePageState::kAdminIndex);
        QCOMPARE(shell.selectedIndex(), 0);
    }

    // What the home adds to the shared list: its page size, the welcome view, a failed first page
    // in the retry box only, a failed refresh that keeps the cards and says so in a toast.
    void welcomeViewOrGridAndFailures() {
        HomeDashboardScreenState screen;
        presenter::PagedListController* list = screen.churches();
        QSignalSpy toasts(presenter::ErrorSink::instance(), &presenter::ErrorSink::toastRequested);
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        QCOMPARE(list->pageSize(), 24);

        // A total of 0 is a successful load with no rows, which is different from a first page
        // that failed.
        m_gw.on("GET", "church/v1/dashboard", [](const GatewayRequest& r) { return dashboardPage(r, 0); });
        list->restart();
        QTRY_VERIFY(list->empty());  // the welcome view

        m_gw.on("GET", "church/v1/dashboard", [](const GatewayRequest& r) { return dashboardPage(r, 3); });
        screen.callApi();
        QTRY_COMPARE(list->model()->count(), 3);
        QVERIFY(!list->empty());
        QCOMPARE(list->model()->get(0).value("id").toString(), QString("c0"));
        // Three rows are fewer than the page size of 24, so there is nothing further to ask for.
        QVERIFY(!list->canLoadMore());
        QVERIFY(settingsSM()->churches().isEmpty());  // showOtherChurches is off

        // The fixed failure takes the place of the handler and stays in force for the second
        // screen below as well.
        m_gw.reply("GET", "church/v1/dashboard", GatewayReply::failure("Igrejas indisponíveis."));
        screen.callApi();
        QVERIFY(toasts.wait());
        QCOMPARE(toasts.at(0).at(0).toString(), QString("Igrejas indisponíveis."));
        QCOMPARE(list->model()->count(), 3);  // the cards shown stay
        // The refresh failed, but rows from the earlier load exist, so this does not count as a
        // failed first page and the retry box stays away.
        QVERIFY(!list->firstPageFailed());

        // A second screen has no rows, so the same failure now lands in the list's own error
        // instead of a toast.
        HomeDashboardScreenState fresh;
        fresh.churches()->restart();
        QTRY_VERIFY(fresh.churches()->firstPageFailed());
        QCOMPARE(fresh.churches()->model()->error(), QString("Igrejas indisponíveis."));
        // Gives a late toast or dialog time to appear. The one toast counted below is from the
        // refresh above.
        QTest::qWait(20);
        QCOMPARE(toasts.size(), 1);  // the retry box says it; no toast or dialog on top
        QCOMPARE(dialogs.size(), 0);
    }

    void moreThanOnePageOfChurchesIsReachable() {
        // With this setting on, the loaded churches are also copied to the settings store, which
        // the sizes 24 and then 30 below follow.
        settingsSM()->setShowOtherChurches(true);
        m_gw.on("GET", "church/v1/dashboard", [](const GatewayRequest& r) { return dashboardPage(r, 30); });
        HomeDashboardScreenState screen;
        presenter::PagedListController* list = screen.churches();
        list->restart();
        QTRY_COMPARE(list->model()->count(), 24);
        QVERIFY(list->canLoadMore());
        QCOMPARE(settingsSM()->churches().size(), 24);

        list->fetchMore();
        QTRY_COMPARE(list->model()->count(), 30);
        QCOMPARE(list->model()->get(29).value("id").toString(), QString("c29"));
        QVERIFY(!list->canLoadMore());
        QCOMPARE(settingsSM()->churches().size(), 30);
        const auto asked = m_gw.requestsTo("church/v1/dashboard");
        // One request a page: the first asks from 0, the second skips the 24 rows already held.
        QCOMPARE(asked.size(), size_t(2));
        QCOMPARE(asked[1].param("skip"), std::string("24"));
        QCOMPARE(asked[1].param("limit"), std::string("24"));
    }

    // Made by its page, the state asks for the churches at once, before the page completes and
    // calls initState, which then asks no second time; a later initState asks again.
    void churchesAskedOnceAsThePageIsMade() {
        m_gw.on("GET", "church/v1/dashboard", [](const GatewayRequest& r) { return dashboardPage(r, 3); });
        HomeDashboardScreenState screen;
        // The QML engine makes these two calls through this interface, classBegin on creation and
        // componentComplete once the properties are set. The test makes them by hand in the same
        // order.
        QQmlParserStatus& made = screen;
        made.classBegin();
        // Loading has to be on already, before componentComplete, which shows that the request was
        // started by classBegin.
        QVERIFY(screen.churches()->model()->loading());
        made.componentComplete();
        screen.initState();
        QTRY_COMPARE(screen.churches()->model()->count(), 3);
        // A second request from the first initState would reach the gateway within this wait and
        // make the count 2.
        QTest::qWait(20);
        QCOMPARE(m_gw.requestsTo("church/v1/dashboard").size(), size_t(1));
        screen.initState();
        QTRY_COMPARE(m_gw.requestsTo("church/v1/dashboard").size(), size_t(2));
    }

    // A card names its row and church id; the church opened is the record the list holds for
    // that row, and a row that holds another church by now is refused.
    void aCardOpensTheChurchOfItsRow() {
        m_gw.on("GET", "church/v1/dashboard", [](const GatewayRequest& r) { return dashboardPage(r, 3); });
        HomeDashboardScreenState screen;
        presenter::PagedListController* list = screen.churches();
        list->restart();
        QTRY_COMPARE(list->model()->count(), 3);

        // Row 1 holds c1, so the id and the row disagree and an empty map comes back.
        QVERIFY(screen.openChurch(1, "c2").isEmpty());
        // A refusal must also leave the current church unset, not just return nothing.
        QVERIFY(!churchSM()->current());
        // Three churches fill rows 0 to 2, so row 3 is past the end and is refused like a
        // mismatch.
        QVERIFY(screen.openChurch(3, "c2").isEmpty());
        const QVariantMap opened = screen.openChurch(1, "c1");
        // The address is built from the id "c1", not from the username "igreja1".
        QCOMPARE(opened.value("location").toString(), QString("/igreja/c1"));
        QCOMPARE(churchSM()->current()->name, QString("Igreja 1"));

        // The list changes under the cards: the first church went away.
        m_gw.on("GET", "church/v1/dashboard", [](const GatewayRequest& r) {
            // Built by hand because dashboardPage numbers its churches from the skip and would
            // return c0 and c1. Here c0 is gone, so c2 moves from row 2 to row 1.
            Json items = Json::array({churchJson(1), churchJson(2)});
            (void)r;
            return GatewayReply::envelope(Json{{"items", items}, {"totalCount", 2}, {"totalPages", 1}});
        });
        screen.callApi();
        QTRY_COMPARE(list->model()->count(), 2);
        // An old card still names row 2, which no longer exists. Row 0 exists but now holds c1, so
        // the next call is refused too.
        QVERIFY(screen.openChurch(2, "c2").isEmpty());
        QVERIFY(screen.openChurch(0, "c2").isEmpty());
        QCOMPARE(screen.openChurch(1, "c2").value("location").toString(), QString("/igreja/c2"));
        QCOMPARE(churchSM()->current()->id, QString("c2"));
    }

    // The expected count is the number of launched items, capped at 10: 15 give 10, and 4 among 3
    // planned ones give 4.
    void recentLaunches_data() {
        QTest::addColumn<int>("launched");
        QTest::addColumn<int>("others");
        QTest::addColumn<int>("shown");
        QTest::newRow("15 launched") << 15 << 0 << 10;
        QTest::newRow("others dropped") << 4 << 3 << 4;
        QTest::newRow("none launched") << 0 << 2 << 0;
    }
    void recentLaunches() {
        QFETCH(int, launched);
        QFETCH(int, others);
        QFETCH(int, shown);
        // This reply ignores the status in the query and returns planned items as well, so the
        // strip must drop them itself.
        m_gw.reply("GET", "roadmap/v1/list", GatewayReply::envelope(roadmapItems(launched, others)));
        RecentFeaturesCardsState strip;
        QSignalSpy finished(&strip, &RecentFeaturesCardsState::loadFinished);
        strip.loadRecentFeatures();
        QVERIFY(finished.wait());
        QCOMPARE(strip.items().size(), shown);
        for (const RoadmapEntity& item : strip.records()) QVERIFY(item.launched());
        // The strip asks for up to 100 launched items although it shows at most 10.
        QCOMPARE(m_gw.lastRequest().query, std::string("origin=app&skip=0&limit=100&status=launched"));
    }

    void failedLaunchesLeaveTheStripEmpty() {
        m_gw.reply("GET", "roadmap/v1/list", GatewayReply::failure("Falhou."));
        RecentFeaturesCardsState strip;
        QSignalSpy finished(&strip, &RecentFeaturesCardsState::loadFinished);
        strip.loadRecentFeatures();
        // loadFinished is emitted after a failure too, so whoever waits for it is not left
        // hanging.
        QVERIFY(finished.wait());
        QVERIFY(strip.items().isEmpty());
    }

    void invitationEndsWithTheReferralAddress() {
        // The address ends in a slash, and the last line must still join "indicacao" with a single
        // one.
        const QStringList lines = invitationText("https://site.example.org/").split('\n');
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[0], QString("*Experimente o App da Velmar como eu!* 🙌"));
        QCOMPARE(lines[1], QString());
        QCOMPARE(lines[5], QString("https://site.example.org/indicacao"));
        QCOMPARE(IndicateAppPageState().items().size(), 4);
    }

private:
};

VELMAR_TEST_MAIN(TestHome)
#include "tst_home.moc"
