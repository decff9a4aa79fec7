/*
 * Drives the controllers of the people list, the pending list, the picker and the filter screen,
 * plus the shell's back rule, with no view in between. Tests that load a list give the gateway its
 * reply first, then build the controller, start it with initState or applyFilters, and wait for
 * loaded(), because replies arrive through the event loop. What a controller asked for is read
 * back from the requests the gateway kept. Replies are built by the helpers at the top, so ids and
 * counts can be worked out from the numbers passed in. Navigation goes through the one shared
 * Router, which init puts back on the people list before each test.
 */
#include "tests/support/test_support.h"

#include "tests/dashboard/features/people/people_page_test.h"
#include "tests/support/sample_service.h"
#include "core/shared/configs/globals.h"
#include "core/shared/presenter/kit_state.h"
#include "core/shared/presenter/state/error_sink.h"
#include "dashboard/settings/routers/auto_data_fetcher.h"
#include "dashboard/settings/routers/facade_record_loaders.h"
#include "dashboard/features/people/filters_people_screen_controller.h"
#include "dashboard/ui/shell/module_home_shell_state.h"
#include "dashboard/features/people/people_list_page_controller.h"
#include "dashboard/settings/routers/router.h"
#include "dashboard/features/people/select_people_page_controller.h"
#include "dashboard/features/people/users_pending_page_controller.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <algorithm>

using namespace velmar;
using namespace velmar::people;
using velmar::test::GatewayReply;
using velmar::test::GatewayRequest;

namespace {
// The link gets id "p<n>" and its person "u<n>", so a test can tell which of the two a result
// carries.
Json person(int n, std::optional<std::string> code = std::nullopt) {
    // The presence of a code decides the status, not its text: person(1, "") is pending, person(2)
    // is accepted.
    Json p{{"_id", "p" + std::to_string(n)}, {"role", "member"}, {"status", code ? "pending" : "accepted"},
           {"user", {{"_id", "u" + std::to_string(n)}, {"name", "Pessoa " + std::to_string(n)}}}, {"church", "ibe-001"},
           {"_createdDate", "2026-03-01T12:00:00Z"}};
    // The key is left out when no code is given, so a missing code and an empty one reach the
    // parser as two different cases.
    if (code) p["approvalCode"] = *code;
    return p;
}
// `count` people from `first`, as one page of a list of `totalPages` pages.
GatewayReply pageOf(int first, int count, int totalCount, int totalPages) {
    // The totals are passed apart from the items, so a reply can claim 200 people while it holds
    // 29.
    Json items = Json::array();
    // Numbering starts at `first`, so the page at skip 30 holds p30 to p59 and no id repeats
    // between pages.
    for (int i = first; i < first + count; ++i) items.push_back(person(i));
    return GatewayReply::envelope(Json{{"items", items}, {"totalCount", totalCount}, {"totalPages", totalPages}});
}
// The service's list of `total` people, paged by the body's skip; a search for "lento" answers late.
GatewayReply servicePage(const GatewayRequest& r, int total) {
    const Json body = r.json();
    const int skip = body.value("skip", 0);
    // With 65 people, skip 0 and 30 give 30 rows, skip 60 gives 5, and a skip past the end gives
    // an empty page instead of a negative count. The page total rounds up: (65 + 29) / 30 is 3,
    // and for 3 people 32 / 30 is 1.
    GatewayReply reply = pageOf(skip, std::max(0, std::min(30, total - skip)), total, (total + 29) / 30);
    // The type is checked first because the body may hold a null search or none at all.
    if (body.value("search", Json()).is_string() && body["search"] == "lento") return GatewayReply::delayed(reply, 400);
    return reply;
}
// Takes the path without its "/_functions/" prefix, which the recorded requests carry. Each match
// adds 1, as a bool turned into an int.
int requestsTo(test::TestGateway& gw, const std::string& path) {
    int n = 0;
    for (const auto& r : gw.requests()) n += r.path == "/_functions/" + path;
    return n;
}
}  // namespace

// The people lists against the test gateway: paging and its end, superseded replies, the
// chips, the picker's delay and cap, and the filter screen's copies.
class TestPeopleLists : public QObject, private test::PeoplePageTest {
    Q_OBJECT
private slots:
    // Qt Test runs this once, so the service is shared by the tests of the class, and each test
    // that loads a list sets its own reply.
    void initTestCase() {
        m_service.start(test::SampleService::Replies::SetByTest);
    }
    // Runs before each test and each data row. If the check fails, Qt Test skips the test body, so
    // no test starts from a wrong route.
    void init() {
        routers::registerShellRecordLoaders(m_fetcher);
        QVERIFY(openPeopleList());
    }

    // The list ends when a page is short or the last of "totalPages".
    void endRule_data() {
        QTest::addColumn<int>("received");
        QTest::addColumn<int>("totalPages");
        QTest::addColumn<bool>("more");
        QTest::newRow("full first page of three") << 30 << 3 << true;
        // The page is full here, so the page total of 1 is what ends the list.
        QTest::newRow("full only page") << 30 << 1 << false;
        // The short page ends the list although the reply claims five pages.
        QTest::newRow("short page") << 29 << 5 << false;
    }
    void endRule() {
        QFETCH(int, received);
        QFETCH(int, totalPages);
        QFETCH(bool, more);
        // The total of 200 is the same in each row and above what was received, so it cannot
        // explain the different outcomes.
        m_gw.reply("POST", "peoples/v1/list-by-church", pageOf(0, received, 200, totalPages));
        PeopleListPageController state;
        state.initState();
        QTRY_VERIFY(state.list()->loaded());
        QCOMPARE(state.list()->canLoadMore(), more);
        QCOMPARE(state.list()->model()->count(), received);
    }

    // The first page comes at once and later ones after 200 ms, so the first loadMore is still
    // waiting when the second is called.
    void twoQuickLoadMoreSendOneRequest() {
        m_gw.on("POST", "peoples/v1/list-by-church", [](const GatewayRequest& r) {
            return GatewayReply::delayed(servicePage(r, 65), r.json().value("skip", 0) > 0 ? 200 : 0);
        });
        PeopleListPageController state;
        // The tester follows the model's signals from the empty list onwards and turns a wrong
        // insert or remove into a test failure.
        QAbstractItemModelTester tester(state.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        state.initState();
        QTRY_VERIFY(state.list()->loaded());
        state.list()->loadMore();
        state.list()->loadMore();
        // 60 rows are the first page and one more. The two requests counted next are initState's
        // and a single loadMore's; a second one let through would make three.
        QTRY_COMPARE(state.list()->model()->count(), 60);
        QCOMPARE(requestsTo(m_gw, "peoples/v1/list-by-church"), 2);
        // The header shows the service's total, not the 60 rows loaded so far.
        QCOMPARE(state.countLine(), QStringLiteral("65 pessoas"));
        // The last page starts at skip 60, the number of rows already held, and brings 5, which is
        // short and ends the list.
        state.list()->loadMore();
        QTRY_COMPARE(state.list()->model()->count(), 65);
        QVERIFY(!state.list()->canLoadMore());
        QVERIFY(m_gw.lastRequest().json()["skip"] == Json(60));
    }

    void newerFilterWinsOverASlowReply() {
        m_gw.on("POST", "peoples/v1/list-by-church", [](const GatewayRequest& r) { return servicePage(r, 3); });
        PeopleListPageController state;
        // No initState is called: applyFilters starts the load by itself. The second call comes
        // while the first answer is still 400 ms away.
        state.applyFilters({{"searchName", "lento"}});
        state.applyFilters({{"searchName", "Ana"}, {"selectedRoles", QStringList{"visitor"}}});
        QTRY_VERIFY(state.list()->loaded());
        QTest::qWait(500);  // the slow answer arrives and must be dropped
        // Each answer holds three people, so a late one added to the list would make six.
        QCOMPARE(state.list()->model()->count(), 3);
        // Both requests went out; which one the gateway saw last depends on its threads.
        const auto asked = m_gw.requestsTo("peoples/v1/list-by-church");
        // The screen's keys are renamed on the way out: searchName becomes "search" and
        // selectedRoles becomes "roles".
        QVERIFY(std::any_of(asked.begin(), asked.end(), [](const GatewayRequest& r) {
            return r.json()["search"] == Json("Ana") && r.json()["roles"] == Json::array({"visitor"});
        }));
        QCOMPARE(state.filterValues().value("searchName").toString(), QStringLiteral("Ana"));
    }

    void filterValuesBecomeTheBody_data() {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<qint64>("ageMin");
        QTest::addColumn<qint64>("ageMax");
        QTest::addColumn<bool>("rolesNull");
        QTest::newRow("start") << QVariantMap() << qint64(0) << qint64(120) << true;
        // 17.5 becomes 18 and 64.4 becomes 64, so the ages are rounded to the nearest year, not
        // cut.
        QTest::newRow("halves away from zero")
            << QVariantMap{{"selectedAgeRange", QVariantList{17.5, 64.4}}} << qint64(18) << qint64(64) << true;
        QTest::newRow("roles given") << QVariantMap{{"selectedRoles", QStringList{"member"}}} << qint64(0) << qint64(120) << false;
    }
    void filterValuesBecomeTheBody() {
        QFETCH(QVariantMap, values);
        QFETCH(qint64, ageMin);
        QFETCH(qint64, ageMax);
        QFETCH(bool, rolesNull);
        // The ages are read without a check below, so toFilters must set both even from an empty
        // map, where they are 0 and 120.
        const PeopleListFilters f = PeopleFilterValues::fromVariantMap(values).toFilters();
        QCOMPARE(*f.ageMin, ageMin);
        QCOMPARE(*f.ageMax, ageMax);
        // With no roles chosen the field has to stay unset; an empty list would fail here.
        QCOMPARE(!f.roles.has_value(), rolesNull);
        QVERIFY(!f.genders && !f.module && !f.search);
    }

    void cardsAndRowsShowTheFallbacks() {
        // This person has no number, phone or memberSince, so the row falls back to "S/N", "N/A"
        // and the date of creation. The role "pastor" is shown as it came.
        const People bare = People::fromMap(Json{{"user", {{"name", "Ana"}}}, {"church", "c"}, {"role", "pastor"},
                                                 {"_createdDate", "2026-03-01T12:00:00"}});
        const QVariantMap row = velmar::presenter::recordToMap(listRow(bare));
        QCOMPARE(row.value("numberLine").toString(), QStringLiteral("S/N • pastor"));
        QCOMPARE(row.value("sinceLine").toString(), QStringLiteral("Cadastrado em 01/03/2026"));
        QCOMPARE(row.value("phone").toString(), QStringLiteral("N/A"));
        // Here the person is a bare id and the role is missing. With memberSince present the line
        // reads "Membro desde" in place of "Cadastrado em".
        const People member = People::fromMap(Json{{"user", "u"}, {"church", "c"}, {"registrationNumber", 7},
                                                   {"memberSince", "2020-01-10T12:00:00"}});
        const QVariantMap memberRow = velmar::presenter::recordToMap(listRow(member));
        QCOMPARE(memberRow.value("numberLine").toString(), QStringLiteral("7 • Sem função"));
        QCOMPARE(memberRow.value("sinceLine").toString(), QStringLiteral("Membro desde 10/01/2020"));
    }

    void failedFirstPageLeavesLaterFailureKeepsRows() {
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        m_gw.reply("POST", "peoples/v1/list-by-church", GatewayReply::failure("Sem permissão"));
        {
            // The first controller lives in its own block, so it is gone before the second half
            // sets a new reply.
            PeopleListPageController state;
            state.initState();
            QTRY_COMPARE(dialogs.size(), 1);
            QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Sem permissão"));
            QSignalSpy back(presenter::KitState::instance(), &presenter::KitState::backRequested);
            QSignalSpy home(presenter::KitState::instance(), &presenter::KitState::navigateRequested);
            // The fourth argument of the request identifies the dialog, and handing it back
            // reports that very dialog as closed. The page leaves after that.
            presenter::ErrorSink::instance()->dialogClosed(dialogs.at(0).at(3).toInt());
            // Leaving may be a step back or a move to another route, so the two signals are added
            // up: exactly one of them must fire.
            QCOMPARE(back.size() + home.size(), 1);
        }
        m_gw.on("POST", "peoples/v1/list-by-church", [](const GatewayRequest& r) {
            if (r.json().value("skip", 0) > 0) return GatewayReply::failure("Tempo esgotado");
            return servicePage(r, 65);
        });
        PeopleListPageController state;
        state.initState();
        QTRY_VERIFY(state.list()->loaded());
        state.list()->loadMore();
        // The spy still holds the dialog of the first half, so 2 means one new dialog.
        QTRY_COMPARE(dialogs.size(), 2);
        QCOMPARE(state.list()->model()->count(), 30);
        // A failed later page must not end the list, or the user could not try again.
        QVERIFY(state.list()->canLoadMore());
    }

    // The details page's answer: a record replaces the row, true removes it; the header keeps
    // the last reply's total.
    void personPageResultUpdatesTheList() {
        m_gw.on("POST", "peoples/v1/list-by-church", [](const GatewayRequest& r) { return servicePage(r, 3); });
        PeopleListPageController state;
        state.initState();
        QTRY_VERIFY(state.list()->loaded());
        auto* router = routers::Router::instance();
        state.open(1);
        QTRY_COMPARE(router->stack().last().location, QStringLiteral("/igreja/ibe-001/manager/peoples/detalhes/p1"));
        // The route's record holds the link itself. The test edits a copy and pops with it, as the
        // details page does after a save.
        People changed = router->stack().last().record.value<People>();
        changed.user.name = QStringLiteral("Pessoa Renomeada");
        router->popWithResult(QVariant::fromValue(changed));
        QTRY_COMPARE(state.list()->model()->get(1).value("name").toString(), QStringLiteral("Pessoa Renomeada"));
        state.open(0);
        QTRY_COMPARE(router->depth(), 2);
        // Person 0 goes from the rows, yet the header below still says 3, because no new reply has
        // come.
        router->popWithResult(true);
        QTRY_COMPARE(state.list()->model()->count(), 2);
        QCOMPARE(state.countLine(), QStringLiteral("3 pessoas"));
    }

    void singularHeader() {
        m_gw.reply("POST", "peoples/v1/list-by-church", pageOf(0, 1, 1, 1));
        PeopleListPageController state;
        state.initState();
        QTRY_VERIFY(state.list()->loaded());
        QCOMPARE(state.countLine(), QStringLiteral("1 pessoa"));
        QCOMPARE(state.caredLine(), QStringLiteral("cuidada por sua igreja."));
    }

    // The chips go by the approval code alone: p0 has one, p1 and p3 have an empty one, p2 has
    // none. p2 counts as "to link" even though its status is "accepted".
    void pendingChipsSplitWhatIsLoaded_data() {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("all") << "Todos" << QStringList{"p0", "p1", "p2", "p3"};
        QTest::newRow("to approve") << "Pessoas para aprovar" << QStringList{"p0"};
        QTest::newRow("to link, empty code included") << "Pessoas para vincular" << QStringList{"p1", "p2", "p3"};
    }
    void pendingChipsSplitWhatIsLoaded() {
        QFETCH(QString, chip);
        QFETCH(QStringList, shown);
        const Json items = Json::array({person(0, "482913"), person(1, ""), person(2), person(3, std::string())});
        m_gw.reply("GET", "peoples/v1/pending-users", GatewayReply::envelope(Json{{"items", items}, {"totalCount", 4}, {"totalPages", 1}}));
        UsersPendingPageController state;
        QAbstractItemModelTester tester(state.shown(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The chip is chosen before anything is loaded, so the filter must also hold for rows that
        // arrive later.
        state.filterPeople(chip);
        state.initState();
        QTRY_VERIFY(state.list()->loaded());
        // The shown model is read as a view would read it, with the role number looked up from the
        // name "id".
        QStringList ids;
        for (int i = 0; i < state.shown()->rowCount(); ++i)
            ids << state.shown()->data(state.shown()->index(i, 0), state.shown()->roleNames().key("id")).toString();
        QCOMPARE(ids, shown);
        // loadedRow turns a shown row into a row of the full list. Under "to link", shown row 0 is
        // p1, which is row 1 of what was loaded.
        QCOMPARE(state.list()->model()->get(state.loadedRow(0)).value("id").toString(), shown.first());
    }

    void pendingLinkSettledLeavesTheChip() {
        // Both people carry a code, so both start under the chip "Pessoas para aprovar".
        m_gw.reply("GET", "peoples/v1/pending-users", GatewayReply::envelope(Json{
            {"items", Json::array({person(0, "1"), person(1, "2")})}, {"totalCount", 2}, {"totalPages", 1}}));
        UsersPendingPageController state;
        state.initState();
        QTRY_VERIFY(state.list()->loaded());
        state.filterPeople(QStringLiteral("Pessoas para aprovar"));
        // open takes a row of the loaded list, so a row seen under a chip must go through
        // loadedRow first.
        state.open(state.loadedRow(0));
        QTRY_COMPARE(routers::Router::instance()->depth(), 2);
        routers::Router::instance()->popWithResult(true);
        QTRY_COMPARE(state.shown()->rowCount(), 1);
        // Only the first 24 characters are compared, so the rest of the sentence is not fixed
        // here.
        QCOMPARE(state.emptyText().left(24), QStringLiteral("Ainda não há pessoas par"));
    }

    void pickerWaitsForTheLastKeyAndCapsTheSelection() {
        m_gw.on("POST", "peoples/v1/list-by-church", [](const GatewayRequest& r) { return servicePage(r, 5); });
        SelectPeoplePageController state;
        // The options go in before initState, so the first request already carries the module. The
        // empty QVariant stands for no role.
        state.setOptions({{"maxSelections", 2}, {"returnType", "User"}, {"module", "GROUP"}, {"role", QVariant()}});
        QAbstractItemModelTester tester(state.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(state.limitLine(), QStringLiteral("Até 2 pessoas"));
        state.initState();
        QTRY_VERIFY(state.list()->loaded());
        QVERIFY(m_gw.lastRequest().json()["module"] == Json("GROUP"));
        // Drops the first load's request, so the counts below are about typing alone.
        m_gw.clearRequests();
        state.onSearchChanged(QStringLiteral("A"));
        state.onSearchChanged(QStringLiteral("An"));
        state.onSearchChanged(QStringLiteral("Ana "));
        // After 600 ms nothing may have gone out yet. The next check then waits for the one
        // request, which carries the last text with its trailing space.
        QTest::qWait(600);
        QCOMPARE(m_gw.requestCount(), size_t(0));
        QTRY_COMPARE(m_gw.requestCount(), size_t(1));
        QVERIFY(m_gw.lastRequest().json()["search"] == Json("Ana "));
        // The gateway counts a request before its answer is in the list, so the rows are not
        // touched until the list is loaded again.
        QTRY_VERIFY(state.list()->loaded());

        state.onPeopleSelected(3, QStringLiteral("p3"));
        state.onPeopleSelected(1, QStringLiteral("p1"));
        state.onPeopleSelected(0, QStringLiteral("p0"));  // the cap: nothing happens
        QCOMPARE(state.selectedCount(), 2);
        QVERIFY(state.list()->model()->get(3).value("selected").toBool());
        // The result follows the order of choosing, not of the list: p3 was taken first, so u3
        // comes before u1.
        const QList<User> users = state.selectionResult().value<QList<User>>();
        QCOMPARE(users.size(), 2);
        QCOMPARE(users.at(0).id, QStringLiteral("u3"));
        QCOMPARE(users.at(1).id, QStringLiteral("u1"));
        state.onPeopleSelected(3, QStringLiteral("p3"));  // a chosen one still leaves
        QCOMPARE(state.selectedCount(), 1);
        // A return type that is not known gives an invalid QVariant, not an empty list.
        state.setOptions({{"maxSelections", 1}, {"returnType", "Outro"}, {"module", "GROUP"}, {"role", QVariant()}});
        QVERIFY(!state.selectionResult().isValid());
        QCOMPARE(state.limitLine(), QStringLiteral("Até 1 pessoa"));
    }

    void filterScreenWorksOnCopies() {
        const QVariantMap given{{"selectedGenders", QStringList{"male"}}, {"selectedAgeRange", QVariantList{0.0, 120.0}}};
        FiltersPeopleScreenController screen;
        screen.setValues(given);
        QCOMPARE(screen.ageText(), QStringLiteral("Idade: 0 - 120"));
        // toggle works both ways: "male" was chosen and goes, "visitor" was not and comes in.
        screen.toggle(QStringLiteral("selectedGenders"), QStringLiteral("male"));
        screen.toggle(QStringLiteral("selectedRoles"), QStringLiteral("visitor"));
        screen.setAgeRange(17.6, 64.4);
        // The edits stay inside the screen: values() still gives what was handed in, and result()
        // alone carries the changes.
        QCOMPARE(screen.values(), given);
        const QVariantMap result = screen.result();
        QCOMPARE(result.value("selectedGenders").toStringList(), QStringList());
        QCOMPARE(result.value("selectedRoles").toStringList(), QStringList{"visitor"});
        QCOMPARE(result.value("searchName"), QVariant(QString()));
        // The result has all seven keys although two were given, so untouched filters come back
        // with their defaults, such as an empty searchName.
        QCOMPARE(result.size(), 7);
        QCOMPARE(screen.ageText(), QStringLiteral("Idade: 18 - 64"));
    }

    void shellBackShowsTheListFirst() {
        dashboard::ModuleHomeShellState shell;
        shell.setSelectedIndex(3);
        // False means the shell used the press itself, to return to index 0. At index 0 it answers
        // true and leaves the step back to the caller.
        QVERIFY(!shell.requestBack());
        QCOMPARE(shell.selectedIndex(), 0);
        QVERIFY(shell.requestBack());
    }

private:
    // One fetcher serves the whole class; init registers the loaders on it again before each test.
    routers::AutoDataFetcher m_fetcher;
};

VELMAR_TEST_MAIN(TestPeopleLists)
#include "tst_people_lists.moc"
