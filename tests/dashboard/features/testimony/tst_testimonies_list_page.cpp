/*
 * Checks the testimony list controller against fixture replies: the queries its chips send, the
 * texts in its rows, and how a result from the details page enters the list. Each test loads the
 * first page through initState and waits for pageLoaded before it reads the model. Choosing a chip
 * starts another load, so the tests wait for the second signal before they go on.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "core/features/testimony/domain/entities/testimony.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/testimony/testimonies_list_page_controller.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::dashboard;

// The testimony list's own rules: the visibility each chip asks for, the rows' texts, and a
// testimony created or approved on the details page.
class TestTestimoniesListPage : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        m_service.reset();
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
    }

    void chipsAskForTheirVisibility() {
        TestimoniesListPageController page;
        QAbstractItemModelTester tester(page.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        // The first two rows differ in approval, so the pair shows that the flag is taken from
        // each record and is not a fixed value.
        const QVariantMap first = page.list()->model()->get(0);
        QCOMPARE(first.value("categoryLabel").toString(), QStringLiteral("Área Espiritual"));
        QCOMPARE(first.value("approved").toBool(), false);
        QCOMPARE(page.list()->model()->get(1).value("approved").toBool(), true);
        // Its user came as a bare id: the card and the row still name someone.
        QCOMPARE(page.list()->model()->get(2).value("userName").toString(), QStringLiteral("Pessoa sem nome"));
        // The chip at index 2 is the private one. It restarts at skip 0 and sends visibility
        // "false", where the first load sent "null".
        page.list()->selectChip(0, 2);
        QTRY_COMPARE(loaded.count(), 2);
        QCOMPARE(page.emptyText(),
                 QStringLiteral("Ainda não há testemunhos privados. Assim que houver, você verá todos aqui."));
        std::vector<std::string> visibility;
        for (const auto& r : m_gw.requestsTo("testimony/v1/dashboard-list"))
            visibility.push_back(r.param("skip") + "/" + r.param("visibility"));
        QCOMPARE(visibility, (std::vector<std::string>{"0/null", "0/false"}));
    }

    void aCreatedTestimonyJoinsOnlyWhereItPasses() {
        TestimoniesListPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        // User and church are given as bare ids, a form fromMap accepts as well as full objects.
        Testimony fresh = Testimony::fromMap(Json{{"_id", "tt-new"}, {"category", "family"}, {"visibility", true},
                                                  {"user", "user-pedro"}, {"church", "ibe-001"}});
        page.foldBackResult(QVariant::fromValue(fresh), QVariant());
        // The six loaded rows become seven, and the new one is last, at index 6.
        QCOMPARE(page.list()->model()->count(), 7);
        QCOMPARE(page.list()->model()->get(6).value("id").toString(), QStringLiteral("tt-new"));

        page.list()->selectChip(0, 2);  // "Privados"
        QTRY_COMPARE(loaded.count(), 2);
        // Counted after the chip's own load, so a later difference can come only from the
        // fold-back.
        const int shown = page.list()->model()->count();
        // A new id keeps this from being taken for the testimony added before. The record is still
        // public, so it does not pass the private chip and must not be added.
        fresh.id = QStringLiteral("tt-new2");
        page.foldBackResult(QVariant::fromValue(fresh), QVariant());
        QCOMPARE(page.list()->model()->count(), shown);
    }
};

VELMAR_TEST_MAIN(TestTestimoniesListPage)
#include "tst_testimonies_list_page.moc"
