/*
 * Checks the member's list of attendances and the text lines of the details page. The list test
 * goes through the sample gateway: it loads one page of 30, reads a few labels and then asks for
 * the next page. The details test sends no request itself; it parses records from the same sample
 * data and hands them to the controller one after another.
 */
#include "tests/support/test_support.h"
#include "tests/support/sample_service.h"

#include "core/_app/user/pastoral_care/pastoral_care_user_page_controller.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::member;

// The attendances linked to the member: paging, the reason labels, and the details' lines.
class TestMemberPastoralCare : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(test::SampleService::Replies::SetByTest); }
    void init() {
        m_service.reset();
        // The same page1 reply answers both the first load and loadMore(), so the paging test
        // tells the two requests apart by their query, not by their rows.
        m_gw.reply("GET", "pastoral_care/v1/list-by-user", m_fixtures.reply("pastoral_care/v1/list-by-user", "page1"));
    }

    void pagesWithoutAUserParameter() {
        PastoralCareUserPageController page;
        QAbstractItemModelTester tester(page.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(page.list()->model()->count(), 30);
        QVERIFY(page.list()->showsLoadMore());
        // Rows 9, 11 and 0 are chosen by their place in the page1 sample, so these checks depend
        // on its order.
        QCOMPARE(page.list()->model()->get(9).value("reasonLabel").toString(), QStringLiteral("Recuperação de Dependência"));
        QCOMPARE(page.list()->model()->get(11).value("reasonLabel").toString(), QStringLiteral("outro"));
        QCOMPARE(page.list()->model()->get(0).value("dateText").toString(), QStringLiteral("05/01/2026"));
        page.list()->loadMore();
        // The spy has counted since before the first load, so 2 means the second page has arrived
        // as well.
        QTRY_COMPARE(loaded.count(), 2);
        const auto& asked = m_gw.requestsTo("pastoral_care/v1/list-by-user");
        // The skip of 30 equals the rows already loaded, and the exact match also shows that no
        // user id is sent.
        QCOMPARE(asked.back().query, std::string("origin=app&skip=30&limit=30"));
    }

    void detailsLines() {
        const Json items = m_fixtures.message("pastoral_care/v1/list-by-user", "page1").at("items");
        PastoralCareDetailsPageController page;
        page.setRecord(QVariant::fromValue(PastoralCare::fromMap(items.at(0))));  // no participants
        QCOMPARE(page.participantsLine(), QStringLiteral("0 participante(s)"));
        QVERIFY(page.participantNames().isEmpty());
        QCOMPARE(page.servedByLine(), QStringLiteral("Atendido por Pastor Marcos"));
        // The controller is reused on purpose: the names, which were empty for the first record,
        // must follow the new one.
        page.setRecord(QVariant::fromValue(PastoralCare::fromMap(items.at(1))));
        QCOMPARE(page.participantNames(), (QStringList{"Ana Souza", "João Lima"}));
        QCOMPARE(page.churchLine(), QStringLiteral("Em IGREJA BATISTA ESPERANÇA"));
        QCOMPARE(page.reasonLabel(), QStringLiteral("Trabalho"));
        // The sample service sends the participants as bare ids: each line still names someone.
        page.setRecord(QVariant::fromValue(PastoralCare::fromMap(m_fixtures.message("pastoral_care/v1/list-by-user").at("items").at(0))));
        // Two bare ids give two placeholder names, so the list of names still agrees with the
        // count of 2 in the line.
        QCOMPARE(page.participantNames(), (QStringList{"Pessoa sem nome", "Pessoa sem nome"}));
        QCOMPARE(page.participantsLine(), QStringLiteral("2 participante(s)"));
    }
};

VELMAR_TEST_MAIN(TestMemberPastoralCare)
#include "tst_member_pastoral_care.moc"
