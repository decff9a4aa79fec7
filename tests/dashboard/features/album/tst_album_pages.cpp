/*
 * Runs the album pages against a sample gateway and a recording navigator. The list tests drive
 * the controllers as a user would, wait for the signal that a page has loaded, and then compare
 * both the rows and the requests the gateway received. The link and form tests set a record on a
 * controller and read its properties back. The pages take the church from a global store, which is
 * filled again before each test because one test replaces it.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "tests/support/record_list_ids.h"
#include "tests/support/recording_navigator.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/album/album_details_page_controllers.h"
#include "dashboard/features/album/albums_dashboard_page_controller.h"
#include "dashboard/features/album/photo_home_page_controller.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::album;
using velmar::test::GatewayReply;

class TestAlbumPages : public QObject, private test::UsesSampleService {
    Q_OBJECT

    Album firstAlbum() { return Album::fromMap(m_fixtures.message("album/v1/find")); }

private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        m_service.reset();
        m_gw.reply("GET", "album/v1/dashboard-list", m_fixtures.reply("album/v1/dashboard-list"));
        Church church("ibe-001", "ibe", "IBE", std::nullopt);
        // The trailing slash is deliberate: promotionLink() expects exactly one slash between this
        // address and the path that follows.
        church.linkUrl = QStringLiteral("https://ibesperanca.example.org/");
        ChurchSMStore::instance()->setCurrent(church);
    }

    // Dropdowns go at once, the search with "Aplicar Filtros"; one letter is no search.
    void searchSortAndVisibilityOnTheService() {
        AlbumsDashboardPageController page;
        // The tester listens to the model for the whole test and reports a failure as soon as its
        // signals and its row count disagree, also during reloads.
        QAbstractItemModelTester tester(page.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The spy has to exist before initState(), or the first load could go by unseen.
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(page.list()->model()->count(), 4);
        QVERIFY(!page.hasActiveFilters());
        page.setSortByLabel("Nome");
        QVERIFY(loaded.wait());
        // One letter after trimming is too short to search with. Applying it still loads the list,
        // but the third request carries querySearch=null.
        page.setSearchText(" n ");
        page.applyFilters();
        QVERIFY(loaded.wait());
        page.setSearchText(" natal ");
        // The visibility choice sends a request by itself, and applyFilters() sends another. With
        // the first load, the sort and the one-letter search that makes five.
        page.setVisibilityLabel("Privados");
        QVERIFY(loaded.wait());
        page.applyFilters();
        QVERIFY(loaded.wait());
        const auto asked = m_gw.requestsTo("album/v1/dashboard-list");
        QCOMPARE(asked.size(), size_t(5));
        QCOMPARE(QString::fromStdString(asked[0].query),
                 QStringLiteral("origin=app&id=ibe-001&skip=0&limit=30&visibility=null&querySearch=null&sortBy=_createdDate&sortOrder=desc"));
        QCOMPARE(asked[1].param("sortBy"), std::string("title"));
        QCOMPARE(asked[2].param("querySearch"), std::string("null"));
        // The text was typed as " natal " and is sent without its spaces.
        QCOMPARE(asked[4].param("querySearch"), std::string("natal"));
        QCOMPARE(asked[4].param("visibility"), std::string("false"));
        QCOMPARE(page.emptyText(), QStringLiteral("Ainda não há álbuns inativos. Assim que houver, você verá todos aqui."));
        page.clearFilters();
        QVERIFY(loaded.wait());
        QVERIFY(!page.hasActiveFilters());
    }

    // Back from an album's page the list loads again from the first page; a new album joins
    // the end only while no search or visibility narrows the list.
    void detailsResultsReloadOrJoin() {
        // The navigator answers each push with the next entry of its answers list. None is queued
        // for the first push, which stands for a page closed without a result.
        test::RecordingNavigator nav;
        AlbumsDashboardPageController page;
        presenter::RecordListModel* rows = page.list()->model();
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        const QString id = test::rowIds(rows).value(0);
        page.openAlbum(0, id);
        QVERIFY(loaded.wait());  // closed without a result: the first page all the same
        QCOMPARE(m_gw.requestsTo("album/v1/dashboard-list").size(), size_t(2));
        QCOMPARE(nav.calls.value(0), QStringLiteral("push /igreja/ibe-001/albums/detalhes/") + id);
        QCOMPARE(nav.records.value(0).value<Album>().id, std::optional<QString>(id));

        // The new album is a copy of row 0 under another id, so the id is the only thing that
        // tells the two rows apart.
        Album fresh = Album::fromMap(json::fromVariant(rows->get(0)));
        fresh.id = QStringLiteral("al-new");
        nav.answers << QVariant::fromValue(fresh);
        page.newAlbum();
        // The fifth row comes from the returned record and not from a reload; the count of three
        // requests at the end of the test leaves no room for another one.
        QTRY_COMPARE(rows->count(), 5);
        QCOMPARE(test::rowIds(rows).last(), QStringLiteral("al-new"));
        QCOMPARE(nav.calls.value(1), QStringLiteral("push /igreja/ibe-001/albums/new"));

        page.setVisibilityLabel("Públicos");
        QVERIFY(loaded.wait());
        fresh.id = QStringLiteral("al-newer");
        nav.answers << QVariant::fromValue(fresh);
        page.newAlbum();
        QTRY_COMPARE(nav.calls.size(), 3);
        // The push is recorded before its answer has been handled. This pause gives a wrongly
        // added row the time to appear before its absence is checked.
        QTest::qWait(20);
        QVERIFY(!test::rowIds(rows).contains(QStringLiteral("al-newer")));
        QCOMPARE(m_gw.requestsTo("album/v1/dashboard-list").size(), size_t(3));
    }

    // Cursor pages of the album's images: the next one asks with the cursor of the last.
    void photosByCursor() {
        // The handler answers by the request itself: a cursor that is a string gets the last page,
        // while the null cursor of the first request gets the full one.
        m_gw.on("POST", "album/v1/list-files", [this](const test::GatewayRequest& r) {
            const bool next = r.json()["cursor"].is_string();
            return m_fixtures.reply("album/v1/list-files", next ? "last" : "", "POST");
        });
        PhotoHomePageController page;
        QAbstractItemModelTester tester(page.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        page.setAlbum(QVariant::fromValue(firstAlbum()));
        // The folder is known as soon as the album is set, before any page of files has been
        // loaded.
        QCOMPARE(page.folderId(), QStringLiteral("fd-al-001"));
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(page.list()->model()->count(), 30);
        QVERIFY(page.list()->canLoadMore());
        // The second page is added to the first, 30 + 4 = 34 rows, and with it the list learns
        // that nothing more can be loaded.
        page.list()->fetchMore();
        QVERIFY(loaded.wait());
        QCOMPARE(page.list()->model()->count(), 34);
        QVERIFY(!page.list()->canLoadMore());
        const auto asked = m_gw.requestsTo("album/v1/list-files");
        QVERIFY(asked[0].json()["cursor"] == Json(nullptr));
        QVERIFY(asked[0].json()["id"] == Json("al-001"));
        QVERIFY(asked[1].json()["cursor"] == Json("cur-photos-2"));
    }

    void openingAndIcons() {
        QCOMPARE(PhotoHomePageController::openingRefusal("PENDING").value("title").toString(), QStringLiteral("Arquivo sendo processado"));
        QCOMPARE(PhotoHomePageController::openingRefusal("FAILED").value("title").toString(), QStringLiteral("Arquivo falhou"));
        // The states are matched by exact case, so "pending" is not refused while "PENDING" is. An
        // empty map means that the file may be opened.
        QVERIFY(PhotoHomePageController::openingRefusal("pending").isEmpty());
        QVERIFY(PhotoHomePageController::openingRefusal("READY").isEmpty());
        QCOMPARE(PhotoHomePageController::iconFor("image"), QStringLiteral("imageOutline"));
        QCOMPARE(PhotoHomePageController::iconFor("MODEL3D"), QStringLiteral("fileOutline"));
    }

    // The public link needs a published, stored album and a web address of the church.
    void promotionLink() {
        AlbumPromotionPageController promo;
        promo.setAlbum(QVariant::fromValue(firstAlbum()));
        QVERIFY(!promo.draft());
        QCOMPARE(promo.link(), QStringLiteral("https://ibesperanca.example.org/albums/detalhes/al-001"));
        QCOMPARE(promo.shareText(), QStringLiteral("Confira este álbum incrível: Natal 2025! Veja as fotos: ") + promo.link());
        // The same album made private counts as a draft, which shows that having an id alone does
        // not make an album public.
        promo.setAlbum(QVariant::fromValue(firstAlbum().copyWith({.visibility = false})));
        QVERIFY(promo.draft());
        Church noSite("ibe-001", "ibe", "IBE", std::nullopt);
        // This address has a scheme but is no web address, so the link must come out empty instead
        // of being built on top of it.
        noSite.linkUrl = QStringLiteral("javascript:alert(1)");
        ChurchSMStore::instance()->setCurrent(noSite);
        // The album is set again after the church has changed; the test does not expect the page
        // to follow the store by itself.
        promo.setAlbum(QVariant::fromValue(firstAlbum()));
        QCOMPARE(promo.link(), QString());
    }

    void formChecks() {
        AlbumDetailsCrudPageController form;
        form.initLoading();
        QVERIFY(form.property("visibility").toBool());  // a new album starts published
        // The length is judged after trimming: ten characters were typed, but only "abc" counts,
        // which is one short of the minimum of four.
        form.setTitle("   abc    ");
        form.setDescription("Fotos do culto");
        form.save();
        QCOMPARE(form.titleError(), QStringLiteral("Título inválido. Deve conter entre 4 e 100 caracteres."));
        // A valid title clears the message at once, without another save().
        form.setTitle("Natal");
        QCOMPARE(form.titleError(), QString());
        QVERIFY(form.firstProblem());  // no cover yet: no field error, still no save
        QVERIFY(form.firstProblem()->message.isEmpty());
        // Neither the refused save nor the checks have sent anything.
        QCOMPARE(m_gw.requestCount(), size_t(0));
        // An update sends the record back whole, folderId and owner included.
        m_gw.reply("PUT", "album/v1/update", m_fixtures.reply("album/v1/update", {}, "PUT"));
        AlbumDetailsCrudPageController edit;
        // setRecord() comes before initLoading(), which prepares the form from the record. Only
        // the title is changed afterwards, so folderId and owner in the sent body can come only
        // from that record.
        edit.setRecord(QVariant::fromValue(firstAlbum()));
        edit.initLoading();
        edit.setTitle("Natal 2025 (culto)");
        edit.save();
        QTRY_COMPARE(m_gw.requestsTo("album/v1/update").size(), size_t(1));
        const Json sent = m_gw.requestsTo("album/v1/update")[0].json();
        QVERIFY(sent["folderId"] == Json("fd-al-001"));
        QVERIFY(sent["owner"] == Json("user-ana"));
        QVERIFY(sent["title"] == Json("Natal 2025 (culto)"));
    }
};

VELMAR_TEST_MAIN(TestAlbumPages)
#include "tst_album_pages.moc"
