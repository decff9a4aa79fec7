/*
 * Checks the document list page, the details page and the date rules against a test gateway that
 * records requests and returns prepared replies. Panel values become filters, applying them makes
 * the list load again, and the recorded request bodies show what was really sent. A result from
 * the details page is folded into the loaded rows without another request. Replies must be in
 * place before the action that asks for them, and spies before the action that signals.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/document/document_dashboard_page_controller.h"
#include "dashboard/features/document/document_details_page_controller.h"
#include "dashboard/features/document/document_rules.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::document;
using velmar::test::GatewayReply;

// QObject has to stay the first base, because moc requires it. The second base supplies m_service,
// m_gw and m_fixtures.
class TestDocumentPages : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        // Tests index the recorded requests from [0] and compare exact counts, so they depend on
        // this reset to begin with an empty record.
        m_service.reset();
        m_gw.reply("POST", "document/v1/dashboard-list", m_fixtures.reply("document/v1/dashboard-list", {}, "POST"));
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
    }

    void dateRanges_data() {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("today") << "today" << QDate(2026, 12, 16) << "2026-12-16" << "2026-12-16";
        // Both ends belong to the range and the start is today minus seven days: 3 March less
        // seven is 24 February, which makes eight calendar days in all.
        QTest::newRow("7 days across a month") << "last7days" << QDate(2026, 3, 3) << "2026-02-24" << "2026-03-03";
        QTest::newRow("30 days") << "last30days" << QDate(2026, 12, 16) << "2026-11-16" << "2026-12-16";
        // A day that the target month lacks runs over into the next month. Six months before 31
        // August is 31 February, which in 2026 is three days past the 28th, so 3 March. In leap
        // year 2024 it is two days past the 29th, so 2 March. QDate::addMonths would instead stop
        // at the end of February.
        QTest::newRow("6 months from 31 August") << "last6months" << QDate(2026, 8, 31) << "2026-03-03" << "2026-08-31";
        QTest::newRow("6 months, leap year") << "last6months" << QDate(2024, 8, 31) << "2024-03-02" << "2024-08-31";
        QTest::newRow("6 months across the year") << "last6months" << QDate(2026, 2, 10) << "2025-08-10" << "2026-02-10";
        // The same overflow applies to years: 29 February 2023 does not exist and becomes 1 March,
        // where QDate::addYears would give 28 February.
        QTest::newRow("a year from 29 February") << "last1year" << QDate(2024, 2, 29) << "2023-03-01" << "2024-02-29";
        // An unknown period leaves both ends unset. The word "none" is the test's own mark for an
        // empty optional.
        QTest::newRow("unknown") << "someday" << QDate(2026, 1, 1) << "none" << "none";
    }
    void dateRanges() {
        QFETCH(QString, period);
        QFETCH(QDate, today);
        QFETCH(QString, start);
        QFETCH(QString, end);
        const DateRange range = getDateRange(period, today, std::nullopt, std::nullopt);
        QCOMPARE(range.start.value_or("none"), start);
        QCOMPARE(range.end.value_or("none"), end);
    }

    // The panel's values as the request carries them.
    void filtersAsSent() {
        DocumentDashboardPageController page;
        // The day is injected so that periods counted from today give the same dates whenever the
        // test runs. "Hoje" further down must give exactly this date.
        page.setToday([] { return QDate(2026, 8, 31); });
        QCOMPARE(page.prepareFilters().mimeTypes, QStringList());
        page.setSelectedKind("Imagem");
        QCOMPARE(page.prepareFilters().mimeTypes.size(), 6);  // every image type, not the first
        // This kind puts no MIME types in the request, the same empty list as an untouched panel.
        page.setSelectedKind("Outros");
        QVERIFY(page.prepareFilters().mimeTypes.isEmpty());
        // The author label becomes an optional boolean: "Usuário" gives false, which is a set
        // value and different from an unset filter.
        page.setAuthorLabel("Usuário");
        QCOMPARE(page.prepareFilters().system, std::optional<bool>(false));
        page.setSelectedPeriodLabel("Personalizado");
        QVERIFY(page.customPeriod());
        // A custom period may be open at one end. With just the start given, the end stays unset
        // and gets no default.
        page.setCustomStart(QDate(2026, 1, 2));
        QCOMPARE(page.prepareFilters().startDate, std::optional<QString>("2026-01-02"));
        QVERIFY(!page.prepareFilters().endDate);
        page.setSelectedPeriodLabel("Hoje");  // another period drops the custom dates
        QCOMPARE(page.customStartText(), QString());
        QCOMPARE(page.prepareFilters().startDate, std::optional<QString>("2026-08-31"));
        QCOMPARE(kindsOffered({"text/csv", "application/zip", "audio/mpeg", "", "x/y"}),
                 (QStringList{"Todos", "CSV", "Compactado", "Outros", "Áudio"}));
    }

    // Applying sends the panel from the first page; a short search does nothing; a later page
    // keeps the filters of its first.
    void applyRestartsAndLaterPagesKeepTheFilters() {
        DocumentDashboardPageController page;
        // The tester listens to the model for the whole test and fails it if row signals and
        // contents ever disagree.
        QAbstractItemModelTester tester(page.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(page.list()->model()->count(), 8);
        QCOMPARE(page.availableCategories().first(), QStringLiteral("Todos"));
        // The body is compared as text, so it also fixes the key order and shows that unset
        // filters are left out, not sent as null or empty.
        QCOMPARE(QString::fromStdString(m_gw.requestsTo("document/v1/dashboard-list")[0].body),
                 QStringLiteral(R"({"skip":0,"limit":30,"id":"ibe-001"})"));
        // Two characters are too short to search for. The panel already counts as filtered, but
        // applying sends nothing and the request count stays at one.
        page.setSearchText("at");
        QVERIFY(page.hasActiveFilters());
        page.applyFilters();
        QCOMPARE(m_gw.requestsTo("document/v1/dashboard-list").size(), size_t(1));
        page.setSearchText("ata");
        page.setAuthorLabel("Sistema");
        page.applyFilters();
        QVERIFY(loaded.wait());
        const Json body = m_gw.requestsTo("document/v1/dashboard-list")[1].json();
        QVERIFY(body["search"] == Json("ata"));
        // The flag travels as the text "true", not as a JSON boolean.
        QVERIFY(body["system"] == Json("true"));
        page.setSearchText("outra coisa");  // typed, not applied
        // Refreshing uses the filters that were last applied. The text typed since then stays in
        // the panel, and request [2] still asks for "ata".
        page.list()->refresh();
        QVERIFY(loaded.wait());
        QVERIFY(m_gw.requestsTo("document/v1/dashboard-list")[2].json()["search"] == Json("ata"));
        // Clearing reloads by itself, without applyFilters, and its body is identical to the very
        // first one.
        page.clearFilters();
        QVERIFY(loaded.wait());
        QCOMPARE(QString::fromStdString(m_gw.requestsTo("document/v1/dashboard-list")[3].body),
                 QStringLiteral(R"({"skip":0,"limit":30,"id":"ibe-001"})"));
        QVERIFY(!page.hasActiveFilters());
    }

    // Details results are matched by link: a save replaces the first row with it, a removal
    // takes every row with it, a new one joins the end.
    void foldBackByLink() {
        Json twice = m_fixtures.message("document/v1/dashboard-list.post");
        // The copy gets another id but keeps the link, so rows 0 and 8 share one link. That lets
        // the test tell a change to the first match from a change to all matches.
        twice["items"].push_back(twice["items"][0]);
        twice["items"].back()["_id"] = "doc-copy";
        m_gw.reply("POST", "document/v1/dashboard-list", GatewayReply::envelope(twice));
        DocumentDashboardPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        auto* rows = page.list()->model();
        QCOMPARE(rows->count(), 9);
        const QString link = rows->get(0).value("link").toString();
        DocumentEntity saved = DocumentEntity::fromMap(twice["items"][0]).copyWith({.title = QStringLiteral("Ata assinada")});
        saved.id = QStringLiteral("another-id");  // the link decides, not the id
        page.foldBackResult(QVariant::fromValue(saved), link);
        QCOMPARE(rows->get(0).value("title").toString(), QStringLiteral("Ata assinada"));
        QCOMPARE(rows->get(8).value("title").toString(), QStringLiteral("Ata da assembleia"));
        // A result of true means the document was deleted. Both rows with the link go, so 9
        // becomes 7.
        page.foldBackResult(true, link);
        QCOMPARE(rows->count(), 7);
        Json fresh = twice["items"][1];
        fresh["_id"] = "doc-100";
        // The link must differ from the ones already listed, since links decide identity here and
        // not ids.
        fresh["link"] = "https://arquivos.exemplo.com.br/ibe-001/docs/doc-100";
        fresh["title"] = "Novo documento";
        const DocumentEntity created = DocumentEntity::fromMap(fresh);
        // An empty original link marks a new document. It is appended as row 7 of now 8, and the
        // request count below shows that none of these changes asked the service again.
        page.foldBackResult(QVariant::fromValue(created), QString());
        QCOMPARE(rows->count(), 8);
        QCOMPARE(rows->get(7).value("title").toString(), QStringLiteral("Novo documento"));
        QCOMPARE(m_gw.requestsTo("document/v1/dashboard-list").size(), size_t(1));
    }

    void tagRules_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("existing");
        QTest::addColumn<QString>("error");
        QTest::newRow("blank") << "   " << 0 << "A tag não pode estar vazia.";
        // Surrounding blanks are removed before measuring: five characters typed, two counted, so
        // the minimum of 3 is missed.
        QTest::newRow("two letters in blanks") << "  ab " << 0 << "Cada tag deve ter no mínimo 3 caracteres.";
        QTest::newRow("33 letters") << QString(33, 'a') << 0 << "Cada tag deve ter no máximo 32 caracteres.";
        QTest::newRow("eleventh") << "nova" << 10 << "Você pode adicionar no máximo 10 tags.";
        QTest::newRow("repeated") << "tag0" << 1 << "Esta tag já foi adicionada.";
        // Duplicates are compared with case, so "TAG0" is accepted beside "tag0".
        QTest::newRow("other case is another tag") << "TAG0" << 1 << "";
    }
    void tagRules() {
        QFETCH(QString, typed);
        QFETCH(int, existing);
        QFETCH(QString, error);
        DocumentDetailsPageController page;
        page.initLoading();
        // The earlier tags go through the same input and rules as the one under test. The size
        // check after the loop makes sure they were all accepted before the actual case is tried.
        for (int i = 0; i < existing; ++i) {
            page.setTagInput(QStringLiteral("tag%1").arg(i));
            page.addTag();
        }
        QCOMPARE(page.tags().size(), existing);
        page.setTagInput(typed);
        page.addTag();
        QCOMPARE(page.tagError(), error);
        QCOMPARE(page.tags().size(), existing + (error.isEmpty() ? 1 : 0));
    }

    // A system document is read-only; a new one needs its file and takes its MIME type from it.
    void systemDocumentsAndNewOnes() {
        const Json items = m_fixtures.message("document/v1/dashboard-list.post")["items"];
        DocumentDetailsPageController system;
        system.setRecord(QVariant::fromValue(DocumentEntity::fromMap(items[6])));
        system.initLoading();
        QVERIFY(system.isSystemDocument());
        // Both calls must return without a request. The short wait lets the event loop run, and
        // the count covers requests to all routes, not just the document ones.
        system.save();
        system.remove();
        QTest::qWait(50);
        QCOMPARE(m_gw.requestCount(), size_t(0));

        DocumentDetailsPageController fresh;
        // No record is set, which makes this a new document. Once it has a title, the first
        // problem found is the absent file.
        fresh.initLoading();
        fresh.setProperty("title", "Ata");
        QCOMPARE(fresh.firstProblem()->message, QStringLiteral("Selecione um arquivo para o documento."));
        fresh.takeUploads({"https://arquivos.exemplo.com.br/ibe-001/ata.pdf"});
        fresh.takeUploads({});  // the file removed from the uploader keeps the address
        QVERIFY(!fresh.firstProblem());
        m_gw.reply("POST", "document/v1/insert", m_fixtures.reply("document/v1/insert", {}, "POST"));
        fresh.save();
        QTRY_COMPARE(m_gw.requestsTo("document/v1/insert").size(), size_t(1));
        const Json body = m_gw.requestsTo("document/v1/insert")[0].json();
        // The type is derived from the uploaded address, here from its .pdf ending. The
        // description nobody filled in is still sent, as an empty text.
        QVERIFY(body["mimeType"] == Json("application/pdf"));
        QVERIFY(body["description"] == Json(""));
    }
};

VELMAR_TEST_MAIN(TestDocumentPages)
#include "tst_document_pages.moc"
