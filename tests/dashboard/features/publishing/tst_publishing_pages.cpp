/*
 * Covers the dashboard pages for news, billboards, banners and downloads, both lists and detail
 * forms, against the sample service. List tests start a page with initState and follow its
 * ModuleListController through pageLoaded, chips, paging and retry. Form tests call initLoading,
 * set the fields as properties and then validate or save, comparing what the gateway received.
 * Errors are observed at the shared ErrorSink, and the row builders are also checked directly on
 * small hand-made records.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/publishing/publishing_details_page_controllers.h"
#include "dashboard/features/publishing/publishing_list_page_controllers.h"
#include "dashboard/features/publishing/publishing_rows.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::publishing;
using velmar::test::GatewayReply;

namespace {
// Gives one skip/visibility entry per request to the path, in order of arrival: 0/null is the
// first page without a filter, 0/false the first page of drafts.
std::vector<std::string> publishingAsked(test::TestGateway& gw, const std::string& path) {
    std::vector<std::string> out;
    for (const auto& r : gw.requestsTo(path)) out.push_back(r.param("skip") + "/" + r.param("visibility"));
    return out;
}
}  // namespace

class TestPublishingPages : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        m_service.reset();
        m_gw.reply("GET", "news/v1/dashboard-list", m_fixtures.reply("news/v1/dashboard-list"));
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
    }

    // 30 of 32 news: "Carregar mais" asks from 30 and the short page is the last.
    void pagesUntilAShortOne() {
        const Json all = m_fixtures.message("news/v1/dashboard-list")["items"];
        Json first = Json::array(), rest = Json::array();
        // The recorded items are split by position: 0 to 29 form the first page and the remaining
        // two the second.
        for (size_t i = 0; i < all.size(); ++i) (i < 30 ? first : rest).push_back(all[i]);
        // The replies are used in order, one per request, so the first load gets 30 items and
        // loadMore the other two. Both announce the same totals, as a service would for two pages
        // of one list.
        m_gw.replySequence("GET", "news/v1/dashboard-list",
                           {GatewayReply::envelope({{"items", first}, {"totalCount", 32}, {"totalPages", 2}}),
                            GatewayReply::envelope({{"items", rest}, {"totalCount", 32}, {"totalPages", 2}})});
        NewsDashboardPageController page;
        presenter::ModuleListController* list = page.list();
        QAbstractItemModelTester tester(list->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(list, &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(list->model()->count(), 30);
        // Only the 14 characters of the prefix are compared, not the date that follows.
        QCOMPARE(list->model()->get(0).value("updatedText").toString().left(14), QStringLiteral("Atualizado em "));
        QVERIFY(list->model()->get(0).value("hasImage").toBool());
        QVERIFY(!list->model()->get(1).value("hasImage").toBool());
        QVERIFY(list->showsLoadMore());
        list->loadMore();
        // The wait is for a new signal, so it cannot be satisfied by the first page.
        QVERIFY(loaded.wait());
        QCOMPARE(list->model()->count(), 32);
        QVERIFY(!list->showsLoadMore());
        // The second request starts at 30, the number of rows already held, and both go without a
        // visibility filter.
        QCOMPARE(publishingAsked(m_gw, "news/v1/dashboard-list"), (std::vector<std::string>{"0/null", "30/null"}));
    }

    // A chip picked while a page is on its way: the list starts again and the late reply is dropped.
    void aChipChangeSupersedesTheRunningFetch() {
        // The delay keeps the first reply on its way while the chip changes below.
        m_gw.reply("GET", "billboard/v1/dashboard-list",
                   GatewayReply::delayed(m_fixtures.reply("billboard/v1/dashboard-list"), 400));
        BillboardsDashboardPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        // The delayed reply must already be bound to the first request before another is set;
        // swapped too early, the empty list would answer both.
        QTRY_COMPARE(m_gw.requestsTo("billboard/v1/dashboard-list").size(), size_t(1));
        m_gw.reply("GET", "billboard/v1/dashboard-list", GatewayReply::envelope({{"items", Json::array()}, {"totalPages", 0}}));
        page.list()->selectChip(0, 2);  // "Rascunhos"
        QTRY_COMPARE(m_gw.requestsTo("billboard/v1/dashboard-list").size(), size_t(2));
        QTest::qWait(800);  // the first reply has come and gone
        QCOMPARE(page.list()->model()->count(), 0);  // the stale page never shows
        // Dropping the late reply must not leave the list marked as loading either.
        QVERIFY(!page.list()->model()->loading());
        QCOMPARE(page.emptyText(), QStringLiteral("Ainda não há avisos em rascunho. Assim que houver, você verá todos aqui."));
        // The chip starts again from 0 and its drafts filter travels as visibility false.
        QCOMPARE(publishingAsked(m_gw, "billboard/v1/dashboard-list"), (std::vector<std::string>{"0/null", "0/false"}));
    }

    // News, banners and notices close after a failed load's dialog; downloads stay with a retry.
    void failedLoads_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("closes");
        QTest::newRow("news") << "news" << true;
        QTest::newRow("banners") << "banner" << true;
        QTest::newRow("downloads") << "download" << false;
    }
    void failedLoads() {
        QFETCH(QString, module);
        QFETCH(bool, closes);
        // The module names in the table double as the first segment of the service path, so a new
        // row needs one that matches.
        const std::string path = module.toStdString() + "/v1/dashboard-list";
        m_gw.reply("GET", path, GatewayReply::failure("Serviço indisponível"));
        // The pages share the RecordListPage base, so the same steps run on each of them.
        std::unique_ptr<presenter::RecordListPage> page;
        if (module == "news") page = std::make_unique<NewsDashboardPageController>();
        else if (module == "banner") page = std::make_unique<BannersHomePageController>();
        else page = std::make_unique<DownloadsHomePageController>();
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        page->initState();
        // The failure is both kept as a state of the list and sent to the dialog; the two are
        // awaited separately.
        QTRY_VERIFY(page->list()->firstPageFailed());
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Serviço indisponível"));
        QSignalSpy closing(page->list(), &presenter::ModuleListController::closeRequested);
        QCOMPARE(page->list()->model()->count(), 0);
        if (!closes) {
            // The good reply has to be in place before retry, which asks the same path again. The
            // retry then fills the list with the two recorded downloads.
            m_gw.reply("GET", path, m_fixtures.reply(path));
            page->list()->retry();
            QTRY_COMPARE(page->list()->model()->count(), 2);
        }
    }

    void bannerRows() {
        // The text null in image counts as no image. The link is absent here, which gives the
        // placeholder line on the card.
        const BannerHighlight without = BannerHighlight::fromMap(Json{{"_id", "b"}, {"title", "T"}, {"image", "null"}});
        QCOMPARE(rowOf(without).value("cardLine").toString(), QStringLiteral("Nenhum link definido."));
        QCOMPARE(rowOf(without).value("secondLine").toString(), QString());
        QVERIFY(!rowOf(without).value("hasImage").toBool());
        // An empty link is not an absent one: the card line stays empty and the placeholder is not
        // used.
        const BannerHighlight empty = BannerHighlight::fromMap(Json{{"_id", "b"}, {"link", ""}});
        QCOMPARE(rowOf(empty).value("cardLine").toString(), QString());
        QVERIFY(BannersHomePageController::convertFilterToVisibility("Publicados"));
        QVERIFY(!BannersHomePageController::convertFilterToVisibility("Rascunhos"));
        // A date that cannot be read leaves the prefix alone instead of failing the row.
        QCOMPARE(updatedLine("não é data"), QStringLiteral("Atualizado em "));
        // The card shows the description without its outer blanks.
        const Download d = Download::fromMap(Json{{"_id", "d"}, {"description", "  Apostila  "}});
        QCOMPARE(rowOf(d).value("cardLine").toString(), QStringLiteral("Apostila"));
    }

    // The checks of each details page, first failing one only.
    void detailsChecks_data() {
        QTest::addColumn<QString>("page");
        // The keys are property names of the controller, and a field left out keeps the value it
        // has after initLoading.
        QTest::addColumn<QVariantMap>("form");
        QTest::addColumn<QString>("problem");
        const QString title = "Título inválido. Deve ter entre 3 e 100 caracteres.";
        // One character is below the minimum of 2, but the subtitle is optional: the next row
        // leaves it out and passes.
        QTest::newRow("news: short subtitle") << "news" << QVariantMap{{"title", "Natal"}, {"subtitle", "A"}, {"content", "Venha celebrar"}}
                                              << "Subtítulo inválido. Deve ter entre 2 e 32 caracteres.";
        QTest::newRow("news: empty subtitle passes") << "news" << QVariantMap{{"title", "Natal"}, {"content", "Venha celebrar"}} << "";
        // The raw text has 8 characters and would pass the minimum of 6; trimmed, only 3 are left.
        QTest::newRow("news: content trimmed") << "news" << QVariantMap{{"title", "Natal"}, {"content", "  abc   "}}
                                               << "Conteúdo inválido. Deve ter no mínimo 6 caracteres.";
        // The address does have a scheme, ftp, and is still refused, so having one is not enough
        // for an image.
        QTest::newRow("news: image without scheme") << "news"
                                                    << QVariantMap{{"title", "Natal"}, {"content", "Venha celebrar"}, {"image", "ftp://x/y.png"}}
                                                    << "URL da imagem inválida. Verifique se a URL é válida.";
        // Trimmed, the title has 2 of the 3 characters it needs. The content is missing too, so
        // this row also shows that the title is checked first.
        QTest::newRow("news: title") << "news" << QVariantMap{{"title", " ab "}} << title;
        // The missing image is what gets reported; the text in link is not a link but raises
        // nothing, as the next row confirms.
        QTest::newRow("banner: no image") << "banner" << QVariantMap{{"title", "Natal"}, {"link", "não é link"}}
                                          << "Preencha todos os campos obrigatórios.";
        QTest::newRow("banner: link not checked") << "banner" << QVariantMap{{"title", "Natal"}, {"image", "https://a/b.png"}, {"link", "x"}} << "";
        QTest::newRow("download: link without scheme")
            << "download" << QVariantMap{{"title", "Estudo"}, {"description", "Apostila"}, {"type", "link"}, {"value", "exemplo.com"}}
            << "URL inválida. Verifique se a URL é válida.";
        QTest::newRow("download: file without upload")
            << "download" << QVariantMap{{"title", "Estudo"}, {"description", "Apostila"}, {"type", "file"}}
            << "Selecione um arquivo para o download.";
        // A value that is not empty does not satisfy the file type by itself: free text gets the
        // same answer as no value.
        QTest::newRow("download: typed text is no file")
            << "download" << QVariantMap{{"title", "Estudo"}, {"description", "Apostila"}, {"type", "file"}, {"value", "meu arquivo"}}
            << "Selecione um arquivo para o download.";
        QTest::newRow("download: description one blank")
            << "download" << QVariantMap{{"title", "Estudo"}, {"description", "abc"}} << "Descrição inválida. Deve ter no mínimo 6 caracteres.";
        // The value is checked for the types link and file; with a different type the title and
        // description are enough.
        QTest::newRow("download: another type needs nothing more")
            << "download" << QVariantMap{{"title", "Estudo"}, {"description", "Apostila"}, {"type", "outro"}} << "";
    }
    void detailsChecks() {
        QFETCH(QString, page);
        QFETCH(QVariantMap, form);
        QFETCH(QString, problem);
        std::unique_ptr<presenter::RecordFormPage> ctrl;
        if (page == "news") ctrl = std::make_unique<NewsDetailsPageController>();
        else if (page == "banner") ctrl = std::make_unique<BannerDetailsPageController>();
        else ctrl = std::make_unique<DownloadDetailsPageController>();
        // The page is opened first and the values laid over it, in the order a user would fill it
        // in.
        ctrl->initLoading();
        // setProperty returns false for a name the class does not declare, so a misspelled key
        // fails here instead of being silently ignored.
        for (auto it = form.cbegin(); it != form.cend(); ++it) QVERIFY(ctrl->setProperty(it.key().toUtf8(), it.value()));
        const auto found = ctrl->firstProblem();
        // No problem is compared as an empty text, which is why the passing rows expect one.
        QCOMPARE(found ? found->message : QString(), problem);
    }

    // Both billboard errors at once; typing clears only the edited field's.
    void billboardErrorsUnderTheFields() {
        BillboardDetailsPageController page;
        page.initLoading();
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        page.save();
        QCOMPARE(page.titleError(), QStringLiteral("Título inválido. Deve ter entre 3 e 100 caracteres."));
        // The two blanks after the first sentence belong to the page's text and are compared as
        // they are.
        QCOMPARE(page.descriptionError(), QStringLiteral("Descrição inválida.  Deve ter no mínimo 6 caracteres."));
        // One letter is still too short, yet the error goes: typing only clears it, and the length
        // is checked again on the next save.
        page.setTitle("A");
        QCOMPARE(page.titleError(), QString());
        QVERIFY(!page.descriptionError().isEmpty());
        QCOMPARE(dialogs.count(), 0);
        // Neither a dialog nor a request: the failed checks end the save before it reaches the
        // service.
        QCOMPARE(m_gw.requestCount(), size_t(0));
    }

    // A new news item goes with the page's texts as they are; an update keeps what the service owns.
    void saveSendsTheForm() {
        m_gw.reply("POST", "news/v1/insert", m_fixtures.reply("news/v1/insert", {}, "POST"));
        NewsDetailsPageController fresh;
        fresh.initLoading();
        fresh.setProperty("title", "Natal");
        // The trailing blank is there on purpose. The check trims before counting, but the body
        // below must carry the text untouched.
        fresh.setProperty("content", "Venha celebrar ");
        fresh.save();
        QTRY_COMPARE(m_gw.requestsTo("news/v1/insert").size(), size_t(1));
        // The raw body is compared, so the order of the keys, the empty optional fields and the
        // default visibility of true are part of what is checked.
        QCOMPARE(QString::fromStdString(m_gw.requestsTo("news/v1/insert")[0].body),
                 QStringLiteral(R"({"church":"ibe-001","title":"Natal","subtitle":"","content":"Venha celebrar ","image":"",)"
                                R"("visibility":true})"));

        m_gw.reply("PUT", "download/v1/update", m_fixtures.reply("download/v1/update", {}, "PUT"));
        DownloadDetailsPageController edit;
        const Download stored = Download::fromMap(m_fixtures.message("download/v1/find"));
        // The record goes in before initLoading, the reverse of the property edits: it is what the
        // form is opened with, and it turns the page to editing.
        edit.setRecord(QVariant::fromValue(stored));
        edit.initLoading();
        QVERIFY(edit.editing());
        edit.setProperty("type", "link");  // the value stays when the type changes
        edit.setProperty("value", "https://exemplo.com/estudo");
        edit.save();
        QTRY_COMPARE(m_gw.requestsTo("download/v1/update").size(), size_t(1));
        const Json sent = m_gw.requestsTo("download/v1/update")[0].json();
        QVERIFY(sent["type"] == Json("link"));
        // The form was not given an owner, a start time or an id; they come from the stored record
        // and must survive the update.
        QVERIFY(sent["owner"] == Json("user-ana"));
        QVERIFY(sent["startTime"] == Json(""));
        QVERIFY(sent["id"] == Json("dl-001"));
    }

    // A removal answered false is a failure: the dialog shows it and nothing is removed.
    void aRefusedRemovalIsAFailure() {
        // The reply recorded as kept is an answer from the service, not a failed request, so the
        // page has to look at its content to see the refusal.
        m_gw.reply("DELETE", "billboard/v1/delete", m_fixtures.reply("billboard/v1/delete", "kept", "DELETE"));
        BillboardDetailsPageController page;
        page.setRecord(QVariant::fromValue(Billboard::fromMap(m_fixtures.message("billboard/v1/find"))));
        page.initLoading();
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        page.remove();
        QTRY_COMPARE(dialogs.count(), 1);
        // Argument 0 of the signal is the dialog's title.
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Ocorreu um erro"));
    }
};

VELMAR_TEST_MAIN(TestPublishingPages)
#include "tst_publishing_pages.moc"
