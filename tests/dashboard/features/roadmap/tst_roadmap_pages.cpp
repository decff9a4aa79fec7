/*
 * Exercises the roadmap list, the sheet of one item and the form that asks for a feature.
 * RoadmapHomePageController loads the items with callApi and narrows them locally with filter, so
 * a chip changes the rows without another request. The sheet accepts either a record or a plain
 * map and derives its texts from it. The form checks its fields before sending and reports a
 * refusal through the shared ErrorSink, which init clears along with the sample service.
 */
#include "tests/support/test_support.h"

#include "core/shared/domain/failure.h"
#include "core/shared/presenter/state/error_sink.h"
#include "dashboard/features/roadmap/request_feature_controller.h"
#include "dashboard/features/roadmap/roadmap_details_page_controller.h"
#include "dashboard/features/roadmap/roadmap_home_page_controller.h"
#include "tests/support/sample_service.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::roadmap;
using velmar::presenter::ErrorSink;
using velmar::test::GatewayReply;

namespace {
// Collects the status of the rows as shown, in order, so one comparison covers both which items
// pass the filter and how many.
QStringList roadmapStatuses(const presenter::RecordListModel* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->get(i)["status"].toString();
    return out;
}
}  // namespace

// The roadmap under its chips, an item's sheet and the feature-request form.
class TestRoadmapPages : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        m_service.reset();
        // The sink is a single instance for the whole process, so a dialog left by one test would
        // otherwise be met by the next.
        ErrorSink::instance()->resetForTests();
    }

    void chipsFilterAndReloadKeepsTheChip() {
        RoadmapHomePageController page;
        QAbstractItemModelTester tester(page.shownItems(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        page.callApi();
        QTRY_VERIFY(page.loaded());
        // One request brings up to 100 items with no status filter. The chips work on that list,
        // which is why the rows are compared right after filter without waiting.
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().query), QStringLiteral("origin=app&skip=0&limit=100&status=null"));
        QCOMPARE(page.shownItems()->count(), 17);
        page.filter("pre_launch");
        QCOMPARE(roadmapStatuses(page.shownItems()), QStringList({"pre_launch", "pre_launch"}));
        QCOMPARE(page.shownItems()->get(0)["badge"].toString(), QStringLiteral("Em breve"));
        QVERIFY(page.shownItems()->get(0)["previsionShown"].toBool());
        QVERIFY(!page.shownItems()->get(1)["previsionShown"].toBool());  // an empty prevision
        page.callApi();
        // This wait relies on callApi setting busy before it returns; if it were set later, the
        // check would pass at once on the old rows.
        QTRY_VERIFY(!page.busy());
        QCOMPARE(page.selectedStatus(), QStringLiteral("pre_launch"));
        QCOMPARE(page.shownItems()->count(), 2);  // the chip applies to the reloaded items
        page.filter("");
        QCOMPARE(page.shownItems()->count(), 17);
        // A status without a badge text of its own is returned unchanged.
        QCOMPARE(statusBadge("in_progress"), QStringLiteral("in_progress"));  // shown under "Todos" only
        QCOMPARE(page.chips()[3].toMap()["text"].toString(), QStringLiteral("Em testes"));
        const QVariant record = page.recordAt(0, "rm-001");
        QCOMPARE(record.value<RoadmapEntity>().name, QStringLiteral("Escalas com confirmação"));
        // The row and the id have to agree. Row 0 holds rm-001, so asking it for rm-002 gives an
        // invalid value instead of the wrong record.
        QVERIFY(!page.recordAt(0, "rm-002").isValid());
    }

    void failedLoads_data() {
        QTest::addColumn<GatewayReply>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("service message") << GatewayReply::failure("Roteiro indisponível") << "Roteiro indisponível";
        // One item without its modules fails the load with the format error's message; it is not
        // skipped.
        QTest::newRow("item without modules") << m_fixtures.reply("roadmap/v1/list", "no-modules")
                                             << DataFormatError("modules").message();
    }
    void failedLoads() {
        QFETCH(GatewayReply, reply);
        QFETCH(QString, message);
        RoadmapHomePageController page;
        page.callApi();
        // A good load comes first, so the failure hits a page that is already showing items.
        QTRY_VERIFY(page.loaded());
        m_gw.reply("GET", "roadmap/v1/list", reply);
        page.callApi();
        QTRY_COMPARE(page.error(), message);
        m_gw.reply("GET", "roadmap/v1/list", m_fixtures.reply("roadmap/v1/list"));
        page.callApi();
        // The error is cleared as the new load starts, hence a plain comparison with no wait.
        QCOMPARE(page.error(), QString());
        QTRY_VERIFY(!page.busy());
        QCOMPARE(page.shownItems()->count(), 17);
    }

    void descriptionFormat_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("format");
        QTest::newRow("plain") << "Cada voluntário confirma a presença." << "plain";
        QTest::newRow("html") << "<p>Gráficos <b>mensais</b></p>" << "html";
        QTest::newRow("markdown") << "Venda **produtos** da igreja" << "markdown";
    }
    void descriptionFormat() {
        QFETCH(QString, description);
        QFETCH(QString, format);
        // The format is decided from the text alone, through a static call that needs no
        // controller: tags give html, the double asterisks give markdown, and text with neither is
        // plain.
        QCOMPARE(RoadmapDetailsPageController::formatOf(description), format);
    }

    void detailsTakeARecordOrAMap() {
        RoadmapDetailsPageController sheet;
        // The modulesLine passed in must not win: the line is built again from modules, joined
        // with a bullet.
        sheet.setItem(QVariantMap{{"name", "Loja"}, {"modules", QVariantList{"Loja", "Pagamentos"}}, {"status", "working"},
                                  {"updatedAt", "2026-10-20T10:00:00Z"}, {"modulesLine", "ignored"}});
        QCOMPARE(sheet.row()["modulesLine"].toString(), QStringLiteral("Loja • Pagamentos"));
        QCOMPARE(sheet.row()["badge"].toString(), QStringLiteral("Trabalhando nisso"));
        // At 10:00 UTC the local day is still the 20th for offsets from -10:00 to +13:00, so the
        // expected date does not hang on the zone of the machine.
        QCOMPARE(sheet.updatedText(), QStringLiteral("20/10/2026"));
        RoadmapEntity item;
        item.name = QStringLiteral("Células");
        sheet.setItem(QVariant::fromValue(item));
        QCOMPARE(sheet.row()["name"].toString(), QStringLiteral("Células"));
    }

    void requestFormRefusesShortTexts() {
        RequestFeatureController form;
        form.setProperty("product", "ab");
        form.setProperty("description", "12345");
        // Six characters are exactly the minimum and pass, while the five of the description do
        // not.
        form.setProperty("impact", "123456");
        form.validateAndSubmit();
        QCOMPARE(form.productError(), QStringLiteral("O nome do produto deve ter pelo menos 3 caracteres."));
        QCOMPARE(form.descriptionError(), QStringLiteral("A descrição deve ter pelo menos 6 caracteres."));
        QCOMPARE(form.impactError(), QString());
        // The blanks bring the raw length to 15, but the 5 characters left after trimming are
        // still too few.
        form.setProperty("description", "      12345    ");  // trimmed before counting
        form.validateAndSubmit();
        QVERIFY(!form.descriptionError().isEmpty());
        // A request sent by mistake would arrive a little later, so it gets 50 ms before the count
        // is read.
        QTest::qWait(50);
        QCOMPARE(m_gw.requestCount(), size_t(0));
        QCOMPARE(form.property("product").toString(), QStringLiteral("ab"));  // the texts stay
    }

    void requestFormSendsAsTyped() {
        RequestFeatureController form;
        QSignalSpy sent(&form, &RequestFeatureController::sent);
        // The untouched priority is 2, the value expected in the body below.
        QCOMPARE(form.priority(), 2);
        form.setProperty("product", "  abc  ");
        form.setProperty("description", "Relatório anual");
        form.setProperty("impact", "Prestação de contas");
        form.validateAndSubmit();
        QTRY_COMPARE(sent.size(), 1);
        // The product keeps its outer blanks even though the check ignores them. The field names
        // change on the way: product goes as title and impact as observation.
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().body),
                 QStringLiteral(R"({"title":"  abc  ","type":"request","description":"Relatório anual","priority":2,)"
                                R"("observation":"Prestação de contas","image":null})"));
        // A priority above the range is brought down to its upper end, 9 becoming 5, and is not
        // refused.
        form.setPriority(9);
        QCOMPARE(form.priority(), 5);

        m_gw.reply("POST", "feedback/v1/insert", GatewayReply::failure("Limite de solicitações"));
        QSignalSpy dialogs(ErrorSink::instance(), &ErrorSink::dialogRequested);
        // The same texts are sent again, so they pass the checks and the failure can only come
        // from the service.
        form.validateAndSubmit();
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs[0][0].toString(), QStringLiteral("Ocorreu um erro"));
        QCOMPARE(dialogs[0][1].toString(), QStringLiteral("Limite de solicitações"));
        QCOMPARE(sent.size(), 1);  // the form stays open
        m_gw.reply("POST", "feedback/v1/insert", m_fixtures.reply("feedback/v1/insert", {}, "POST"));
    }
};

VELMAR_TEST_MAIN(TestRoadmapPages)
#include "tst_roadmap_pages.moc"
