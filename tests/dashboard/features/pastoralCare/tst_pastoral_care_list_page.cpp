/*
 * Runs the pastoral-care list controller against a local sample service and checks both what the
 * page shows and what it sends. Each test builds its own controller, lets initState start the
 * first load, waits for pageLoaded, then acts on the page and reads its model, chips or texts. The
 * service and the open church are shared between tests, so both are set again before each one.
 * Recorded request bodies show which actions reach the service and which work on the loaded rows
 * alone.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/pastoralCare/pastoral_care_list_page_controller.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::dashboard;
using velmar::test::GatewayReply;

namespace {
// A chip without a "value" key yields an empty string, so it shows up as a mismatch in the
// compared list.
QStringList chipValues(const QVariantList& chips) {
    QStringList out;
    for (const QVariant& c : chips) out << c.toMap().value("value").toString();
    return out;
}
}  // namespace

// The pastoral-care list: reason chips over the loaded rows, the filters the service applies
// (reload from the first page, superseded replies dropped), the end rule and the fold-back.
class TestPastoralCareListPage : public QObject, private test::UsesSampleService {
    Q_OBJECT

    std::vector<nlohmann::ordered_json> bodies() {
        // Parses the requests recorded so far, so the result is a snapshot: call it again after
        // each load. Wait for a request before using front() or back(), which need a non-empty
        // vector.
        std::vector<nlohmann::ordered_json> out;
        for (const auto& r : m_gw.requestsTo("pastoral_care/v1/dashboard")) out.push_back(r.json());
        return out;
    }

private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        m_service.reset();
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
    }

    void reasonChipsFilterTheLoadedRowsOnly() {
        PastoralCareListPageController page;
        // Attached before the load so that it also checks the model's signals while rows arrive
        // and while the chips filter them.
        QAbstractItemModelTester tester(page.shown(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        QVERIFY(page.reasonChips().isEmpty());
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(page.shownCount(), 6);
        QCOMPARE(chipValues(page.reasonChips()),
                 (QStringList{"Todos", "family", "work", "marriage", "spiritual", "finances", "health"}));
        const QVariantMap third = page.list()->model()->get(2);
        QCOMPARE(third.value("participantNames").toString(), QStringLiteral("Pessoa sem nome, Ana Souza"));  // sent as an id
        QCOMPARE(third.value("reasonLabel").toString(), QStringLiteral("Casamento"));
        QVERIFY(!third.value("dateText").toString().isEmpty());

        // The chip's value is "work": the upper-case spelling still finds its one row, so the
        // match ignores case.
        page.selectReason("WORK");
        QCOMPARE(page.shownCount(), 1);
        // No loaded row has this reason and no chip offers it, yet it can be selected; the empty
        // text then names it by its label, "Luto".
        page.selectReason("grief");
        QCOMPARE(page.shownCount(), 0);
        QVERIFY(page.showsEmpty());
        QCOMPARE(page.reasonEmptyText(),
                 QStringLiteral("Ainda não há atendimentos cadastrados para Luto. Assim que houver, você verá todos aqui."));
        QCOMPARE(bodies().size(), size_t(1));  // chips never ask the service
    }

    void filtersGoToTheServiceFromTheFirstPage() {
        PastoralCareListPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        const auto first = bodies().front();
        // Unset filters travel as explicit nulls. at() throws on an absent key, so leaving the key
        // out would fail here too.
        for (const char* key : {"startDate", "endDate", "search", "reason", "servedBy", "participants"})
            QVERIFY2(first.at(key).is_null(), key);
        QCOMPARE(first.at("limit").get<int>(), 30);

        page.applyFilterResult(QVariant());  // closed without a result
        // Covers both ways of leaving a filter unset: the invalid endDate and the empty servedBy
        // list are each sent as null.
        page.applyFilterResult(QVariantMap{{"startDate", "2024-03-10"}, {"endDate", QVariant()}, {"search", "luto"},
                                           {"reason", QStringList{"grief"}}, {"servedBy", QStringList{}},
                                           {"participants", QStringList{"u1", "u2"}}});
        // The spy counts from the start, so 2 is the first load plus this one; a reload caused by
        // the empty result above would upset the counts here and at the end.
        QTRY_COMPARE(loaded.count(), 2);
        auto sent = bodies().back();
        QCOMPARE(sent.at("skip").get<int>(), 0);
        QCOMPARE(sent.at("startDate").get<std::string>(), std::string("2024-03-10"));
        QVERIFY(sent.at("endDate").is_null());
        QVERIFY(sent.at("reason") == nlohmann::ordered_json::array({"grief"}));
        QVERIFY(sent.at("servedBy").is_null());
        QVERIFY(page.filtersActive());
        QStringList texts;
        for (const QVariant& c : page.filterChips()) texts << c.toMap().value("text").toString();
        // A missing end date reads N/A, lists show their size (u1 and u2 give 2), and the empty
        // servedBy gets no chip.
        QCOMPARE(texts, (QStringList{"Período: 10/03/2024 - N/A", "Busca: luto", "Motivos: 1", "Participantes: 2"}));

        page.removeFilter("participants");
        QTRY_COMPARE(loaded.count(), 3);
        sent = bodies().back();
        QVERIFY(sent.at("participants").is_null());
        QCOMPARE(sent.at("search").get<std::string>(), std::string("luto"));
        page.clearFilters();
        QTRY_COMPARE(loaded.count(), 4);
        QVERIFY(bodies().back().at("startDate").is_null());
        QVERIFY(!page.filtersActive());
        // First load, filters applied, one removed, all cleared: four requests.
        QCOMPARE(bodies().size(), size_t(4));
    }

    void aFilterChosenDuringALoadDropsItsReply() {
        m_gw.reply("POST", "pastoral_care/v1/dashboard",
                   GatewayReply::delayed(m_fixtures.reply("pastoral_care/v1/dashboard", "three"), 400));
        PastoralCareListPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        // The first request must have reached the service before the reply is swapped; otherwise
        // it could get the empty reply and nothing would be left to supersede.
        QTRY_COMPARE(bodies().size(), size_t(1));
        m_gw.reply("POST", "pastoral_care/v1/dashboard", m_fixtures.reply("pastoral_care/v1/dashboard", "empty"));
        page.applyFilterResult(QVariantMap{{"search", "x"}});
        QVERIFY(loaded.wait());
        // Outlasts the 400 ms delay, so the first reply has had time to arrive; an empty model
        // before that would prove nothing.
        QTest::qWait(600);
        QCOMPARE(page.list()->model()->count(), 0);
        QVERIFY(page.showsEmpty());
    }

    // A page shorter than the limit of 30 ends the list: 29 rows give false, while a full 30 with
    // pages left gives true.
    void theLastPage_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("more");
        QTest::newRow("30 of 3 pages") << "three" << true;
        QTest::newRow("29, whatever the total") << "short" << false;
        QTest::newRow("6 of 1 page") << ".post" << false;
    }
    void theLastPage() {
        QFETCH(QString, fixture);
        QFETCH(bool, more);
        // A name with a leading dot is joined to the path, giving
        // "pastoral_care/v1/dashboard.post"; the others are passed as a separate variant name.
        m_gw.reply("POST", "pastoral_care/v1/dashboard",
                   fixture.startsWith('.') ? m_fixtures.reply("pastoral_care/v1/dashboard" + fixture.toStdString())
                                           : m_fixtures.reply("pastoral_care/v1/dashboard", fixture.toStdString()));
        PastoralCareListPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(page.list()->showsLoadMore(), more);
        if (!more) return;
        page.list()->loadMore();
        QTRY_COMPARE(loaded.count(), 2);
        // skip counts rows, not pages: after 30 loaded rows the next request asks from 30.
        QCOMPARE(bodies().back().at("skip").get<int>(), 30);
    }

    // An edit whose reason no longer matches the chip leaves the shown rows at once; a deletion
    // removes the row; a new record joins at the end.
    void whatTheDetailsPageReturnsIsFoldedIn() {
        PastoralCareListPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        page.selectReason("work");
        QCOMPARE(page.shownCount(), 1);
        // Indexes here are those of the full model, not of the filtered rows; row 1 is the one the
        // "work" chip shows.
        const QVariantMap row = page.list()->model()->get(1);
        PastoralCare edited = PastoralCare::fromMap(json::fromVariant(row));
        edited.reason = QStringLiteral("grief");
        // The second argument is the id of the row that was opened. An entity with an id replaces
        // that row, true with an id deletes it, and an entity with an invalid id is appended.
        page.foldBackResult(QVariant::fromValue(edited), row.value("id"));
        QCOMPARE(page.shownCount(), 0);
        QCOMPARE(page.list()->model()->get(1).value("reasonLabel").toString(), QStringLiteral("Luto"));

        // Back to the chip that shows all rows, so the count below covers the whole list: 6 less
        // the deleted one is 5.
        page.selectReason("Todos");
        page.foldBackResult(true, page.list()->model()->get(0).value("id"));
        QCOMPARE(page.shownCount(), 5);
        PastoralCare created = edited;
        created.id = QStringLiteral("pc-new");
        page.foldBackResult(QVariant::fromValue(created), QVariant());
        QCOMPARE(page.list()->model()->get(page.list()->model()->count() - 1).value("id").toString(), QStringLiteral("pc-new"));
        QCOMPARE(bodies().size(), size_t(1));
    }
};

VELMAR_TEST_MAIN(TestPastoralCareListPage)
#include "tst_pastoral_care_list_page.moc"
