/*
 * Builds the media list, form and picker controllers directly, with no view, and judges them by
 * the requests that reach the sample gateway and by their models, signals, toasts and dialogs. The
 * usual order is reply, spies, `setRecord` for a parent or stored record, then `initState`;
 * replacing a reply afterwards decides how the next request is answered. `init` selects church
 * `ibe-001` and answers seven list endpoints from fixtures, so a test overrides just the ones it
 * needs. Where navigation matters, a `RecordingNavigator` logs the calls and supplies what an
 * opened page returns.
 */
#include "tests/support/test_support.h"
#include "tests/support/record_list_ids.h"
#include "tests/support/recording_navigator.h"

#include "tests/support/sample_service.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/media/broadcast_forms.h"
#include "dashboard/features/media/channel_forms.h"
#include "dashboard/features/media/media_form_rules.h"
#include "dashboard/features/media/media_list_pages.h"
#include "dashboard/features/media/podcast_forms.h"
#include "dashboard/features/media/record_picker_controller.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <memory>

using namespace velmar;
using namespace velmar::media;
using velmar::test::GatewayReply;

namespace {
// A page of `count` records of a list endpoint, with the service's page count.
GatewayReply mediaPage(int count, int totalPages, const char* prefix, bool withChurchObject = false) {
    Json items = Json::array();
    for (int i = 0; i < count; ++i) {
        // The prefix keeps the ids of two pages apart: "a-0" to "a-29" and "b-0" to "b-28" make 59
        // different records.
        Json item{{"_id", std::string(prefix) + "-" + std::to_string(i)}, {"title", "Item " + std::to_string(i)},
                  {"visibility", i % 2 == 0}};
        // The church can come as a nested record or as a bare id, and this switch produces either
        // form.
        item["church"] = withChurchObject ? Json{{"_id", "ibe-001"}} : Json("ibe-001");
        items.push_back(item);
    }
    // `totalCount` is just the size of this page. With 30 records loaded out of a stated 30 a list
    // may still offer more, so it is the page count that matters to the paging tests.
    return GatewayReply::envelope(Json{{"items", items}, {"totalCount", count}, {"totalPages", totalPages}});
}

// The ids of these two parents reappear in the expected queries as `podcast=pod-001` and
// `channel=ch-001`.
Podcast mediaPodcast() { return Podcast::fromMap(Json{{"_id", "pod-001"}, {"title", "Palavra Diária"}}); }
Channel mediaChannel() { return Channel::fromMap(Json{{"_id", "ch-001"}, {"title", "Culto de Domingo"}}); }

// One row of the list test. It holds a factory instead of a page because test data is copied, and
// each run needs a fresh page of its own.
struct MediaListCase {
    std::function<MediaListPage*()> make;
    // Left invalid for pages that list by church alone; the test then skips `setRecord`.
    QVariant parent;
    std::string endpoint;
    std::string firstQuery;  // after "origin=app&"
    bool sermons = false;    // records that need their church
};
}  // namespace


// The media pages' controllers against the test gateway: what each list asks, paging, chips,
// the fold-back of the details pages, failures, the forms' rules and bodies, the pickers.
class TestMediaPages : public QObject, private test::UsesSampleService {
    Q_OBJECT

    void answerAllMediaLists() {
        // These are starting answers. A test that registers another reply for the same endpoint
        // replaces the one given here.
        for (const char* endpoint : {"podcast/v1/dashboard-list", "episode/v1/dashboard-list", "channel/v1/dashboard-list",
                                     "playlist/v1/dashboard-list", "sermon/v1/dashboard-list",
                                     "online_radio/v1/dashboard-list", "online_worship/v1/dashboard-list"})
            m_gw.reply("GET", endpoint, m_fixtures.reply(endpoint));
    }

private slots:
    void initTestCase() { m_service.start(); }
    // Several tests swap a list reply for a failure or a made-up page, so the fixtures are
    // registered again before each one.
    void init() {
        m_service.reset();
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
        answerAllMediaLists();
    }

    // Only exactly 1 takes the singular. An invalid value counts as zero and takes the plural.
    void episodeDurationLine_data() {
        QTest::addColumn<QVariant>("minutes");
        QTest::addColumn<QString>("line");
        QTest::newRow("one") << QVariant(1) << "Duração: 1 minuto";
        QTest::newRow("many") << QVariant(45) << "Duração: 45 minutos";
        QTest::newRow("none") << QVariant() << "Duração: 0 minutos";
    }
    void episodeDurationLine() {
        QFETCH(QVariant, minutes);
        QFETCH(QString, line);
        QCOMPARE(EpisodesDashboardPageController::durationLine(minutes), line);
    }

    // The whole query text is compared, so the order of the parameters counts too: radios and
    // worship send `id` after `limit`, the other lists send it first. "No filter" is written out
    // as `visibility=null`.
    void everyListAsksItsEndpointAndPages_data() {
        QTest::addColumn<MediaListCase>("which");
        QTest::newRow("podcasts") << MediaListCase{[] { return new PodcastsDashboardPageController; }, {},
                                                   "podcast/v1/dashboard-list", "id=ibe-001&skip=0&limit=30&visibility=null"};
        QTest::newRow("episodes") << MediaListCase{[] { return new EpisodesDashboardPageController; },
                                                   QVariant::fromValue(mediaPodcast()), "episode/v1/dashboard-list",
                                                   "church=ibe-001&podcast=pod-001&skip=0&limit=30&visibility=null"};
        QTest::newRow("channels") << MediaListCase{[] { return new ChannelsDashboardPageController; }, {},
                                                   "channel/v1/dashboard-list", "id=ibe-001&skip=0&limit=30&visibility=null"};
        QTest::newRow("playlists of a channel")
            << MediaListCase{[] { return new PlaylistsDashboardPageController; }, QVariant::fromValue(mediaChannel()),
                             "playlist/v1/dashboard-list", "id=ibe-001&channel=ch-001&skip=0&limit=30&visibility=null"};
        // Without a parent channel the sermon list still sends the parameter, as `channel=null`,
        // instead of leaving it out.
        QTest::newRow("sermons of the church")
            << MediaListCase{[] { return new SermonDashboardPageController; }, {}, "sermon/v1/dashboard-list",
                             "id=ibe-001&channel=null&skip=0&limit=30&visibility=null", true};
        QTest::newRow("radios") << MediaListCase{[] { return new OnlineRadioHomePageController; }, {},
                                                 "online_radio/v1/dashboard-list", "skip=0&limit=30&id=ibe-001&visibility=null"};
        QTest::newRow("worship") << MediaListCase{[] { return new OnlineWorshipPageController; }, {},
                                                  "online_worship/v1/dashboard-list", "skip=0&limit=30&id=ibe-001&visibility=null"};
    }
    // 30 records of 3 pages offer more and the next asks skip 30; a short page ends the list.
    void everyListAsksItsEndpointAndPages() {
        QFETCH(MediaListCase, which);
        m_gw.reply("GET", which.endpoint, mediaPage(30, 3, "a"));
        std::unique_ptr<MediaListPage> page(which.make());
        presenter::ModuleListController* list = page->list();
        QAbstractItemModelTester tester(list->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(list, &presenter::PagedListController::pageLoaded);
        if (which.parent.isValid()) {
            // Only lists that belong to a parent record offer `setRecord`. The parent has to be
            // given before `initState`, because the first request already carries its id.
            auto* child = qobject_cast<MediaChildListPage*>(page.get());
            QVERIFY(child);
            child->setRecord(which.parent);
        }
        page->initState();
        QVERIFY(loaded.wait());
        // The base `origin=app&` is common to the lists, so the rows leave it out and it is added
        // here.
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().query), QString::fromStdString("origin=app&" + which.firstQuery));
        QCOMPARE(list->model()->count(), 30);
        QVERIFY(list->showsLoadMore());
        // Replaced only after the first page is in, so that the next request gets the short page.
        // Its 29 records are one below the limit of 30.
        m_gw.reply("GET", which.endpoint, mediaPage(29, 3, "b"));
        list->loadMore();
        list->loadMore();  // a second press while one loads sends nothing
        QVERIFY(loaded.wait());
        // One request for the first page and one for the next: the second press added none.
        QCOMPARE(m_gw.requestsTo(which.endpoint).size(), size_t(2));
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().param("skip")), QStringLiteral("30"));
        QCOMPARE(list->model()->count(), 59);
        QVERIFY(!list->showsLoadMore());  // 29 records end the list whatever totalPages says
    }

    // The counterpart of the short page: 30 records fill the limit, but the service reports a
    // single page, so nothing more is offered. Either sign alone ends a list.
    void aFullFirstPageOfOnePageEnds() {
        m_gw.reply("GET", "channel/v1/dashboard-list", mediaPage(30, 1, "c"));
        ChannelsDashboardPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QVERIFY(!page.list()->showsLoadMore());
    }

    // A chip restarts at the first page with its value; the reply of the page it replaced is dropped.
    void chipRestartsAndDropsTheStaleReply() {
        // The first answer is held back for 400 ms, long enough for the chip to be pressed while
        // it is still pending.
        m_gw.reply("GET", "online_worship/v1/dashboard-list",
                   GatewayReply::delayed(m_fixtures.reply("online_worship/v1/dashboard-list"), 400));
        OnlineWorshipPageController page;
        presenter::ModuleListController* list = page.list();
        QSignalSpy loaded(list, &presenter::PagedListController::pageLoaded);
        page.initState();
        // The reply may only be swapped once the first request has arrived; otherwise that request
        // could receive the empty answer and no stale reply would exist.
        QTRY_COMPARE(m_gw.requestsTo("online_worship/v1/dashboard-list").size(), size_t(1));
        m_gw.reply("GET", "online_worship/v1/dashboard-list", m_fixtures.reply("online_worship/v1/dashboard-list", "empty"));
        list->selectChip(0, 2);  // "Inativos"
        QVERIFY(loaded.wait());
        // Outlasts the 400 ms delay, so the old reply has come in by the time the rows are
        // counted. Had it been accepted, the list would not be empty.
        QTest::qWait(600);
        QCOMPARE(list->model()->count(), 0);
        QVERIFY(list->showsEmptyState());
        // The empty text depends on the selected chip, here the one for inactive records.
        QCOMPARE(page.emptyText(), QStringLiteral("Ainda não há cultos inativos. Assim que houver, você verá todos aqui."));
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().param("visibility")), QStringLiteral("false"));
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().param("skip")), QStringLiteral("0"));
    }

    // `foldBack` takes three kinds of result: a changed record, `true` for one that is gone, and a
    // record with no previous id for a new one. The selected chip decides whether a changed record
    // may stay in the list.
    void recordsFoldBackIntoTheList() {
        PodcastsDashboardPageController page;
        presenter::ModuleListController* list = page.list();
        QSignalSpy loaded(list, &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(test::rowIds(list->model()), (QStringList{"pod-001", "pod-002", "pod-003"}));
        list->selectChip(0, 1);  // "Público"
        QVERIFY(loaded.wait());
        // Turned private while "Público" is selected: it leaves the list.
        Podcast hidden = Podcast::fromMap(json::fromVariant(list->model()->get(0)));
        // The copy is rebuilt from the row itself, so visibility is the only thing that differs
        // from the listed podcast.
        hidden.visibility = false;
        list->foldBack(presenter::listRecord(hidden), QStringLiteral("pod-001"));
        QVERIFY(!test::rowIds(list->model()).contains("pod-001"));
        // `true` in place of a record removes the row with that id.
        list->foldBack(true, QStringLiteral("pod-003"));
        QVERIFY(!test::rowIds(list->model()).contains("pod-003"));
        Podcast created = mediaPodcast();
        created.id = QStringLiteral("pod-new");
        created.visibility = true;
        // An invalid id means there is no row to replace, so the record is appended. It is public
        // and therefore passes the "Público" chip.
        list->foldBack(presenter::listRecord(created), QVariant());
        QCOMPARE(test::rowIds(list->model()).last(), QStringLiteral("pod-new"));
    }

    // What a details page closes with, through the page: a podcast replaces its row and stays
    // the record a later tap opens; a saved sermon loads its list again from the first page.
    void detailsResultsFoldBackThroughThePage() {
        // Collects the pushes in `calls` and the records passed along in `records`; `answers`
        // holds what the opened pages close with.
        test::RecordingNavigator nav;
        PodcastsDashboardPageController podcasts;
        presenter::RecordListModel* rows = podcasts.list()->model();
        QSignalSpy loaded(podcasts.list(), &presenter::PagedListController::pageLoaded);
        podcasts.initState();
        QVERIFY(loaded.wait());
        const std::optional<Podcast> first = rows->recordAt<Podcast>(0, QStringLiteral("pod-001"));
        QVERIFY(first);
        Podcast renamed = *first;
        renamed.title = QStringLiteral("Palavra da Manhã");
        // Has to be queued before `open`, which triggers the push that uses it.
        nav.answers << QVariant::fromValue(renamed);
        podcasts.open(0, QStringLiteral("pod-001"));
        QTRY_COMPARE(rows->get(0).value("title").toString(), QStringLiteral("Palavra da Manhã"));
        // The second tap checks more than the shown title: the record handed to the details page
        // must be the renamed one, so the model has to replace its stored record and not just the
        // displayed text.
        podcasts.open(0, QStringLiteral("pod-001"));
        QTRY_COMPARE(nav.calls.size(), 2);
        QCOMPARE(nav.calls.last(), QStringLiteral("push /igreja/ibe-001/podcasts/detalhes/pod-001"));
        QCOMPARE(nav.records.last().value<Podcast>().title, QStringLiteral("Palavra da Manhã"));

        SermonDashboardPageController sermons;
        QSignalSpy sermonPages(sermons.list(), &presenter::PagedListController::pageLoaded);
        sermons.setRecord(QVariant::fromValue(mediaChannel()));
        sermons.initState();
        QVERIFY(sermonPages.wait());
        const QString id = test::rowIds(sermons.list()->model()).value(0);
        const std::optional<Sermon> sermon = sermons.list()->model()->recordAt<Sermon>(0, id);
        QVERIFY(sermon);
        // The sermon comes back unchanged and still causes a second request with `skip=0`. For
        // sermons any saved record leads to a reload, where a podcast is replaced in place.
        nav.answers << QVariant::fromValue(*sermon);
        sermons.open(0, id);
        QVERIFY(sermonPages.wait());
        QCOMPARE(m_gw.requestsTo("sermon/v1/dashboard-list").size(), size_t(2));
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().param("skip")), QStringLiteral("0"));
    }

    // A form closed while its save is on its way neither toasts nor closes a route; one still
    // open does both.
    void aFormClosedWhileSavingStaysQuiet_data() {
        QTest::addColumn<bool>("closed");
        QTest::newRow("open") << false;
        QTest::newRow("closed") << true;
    }
    void aFormClosedWhileSavingStaysQuiet() {
        QFETCH(bool, closed);
        test::RecordingNavigator nav;
        // The feedback object is a singleton, and a toast left over from an earlier test would
        // spoil the count below.
        presenter::UiFeedback::instance()->resetForTests();
        auto form = std::make_unique<RadioDetailsPageController>();
        form->initState();
        form->edit("title", "Rádio");
        form->edit("link", "https://radio.example/ao-vivo");
        form->save();
        // Destroys the form before control returns to the event loop, so the reply can only arrive
        // once the form is gone.
        if (closed) form.reset();
        // The request goes out in both cases: closing the form does not cancel the save.
        QTRY_COMPARE(m_gw.requestsTo("online_radio/v1/insert").size(), size_t(1));
        // The loading counter must return to zero without the form's help; otherwise the overlay
        // would stay up after an early close.
        QTRY_COMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
        QTest::qWait(50);
        QCOMPARE(presenter::UiFeedback::instance()->toasts().size(), closed ? 0 : 1);
        QCOMPARE(nav.calls, closed ? QStringList() : QStringList{"pop"});
    }

    // A stand-alone list closes after its dialog; a list shown as a section stays.
    void failedLoadsCloseOrStay_data() {
        QTest::addColumn<bool>("section");
        QTest::newRow("stand-alone") << false;
        QTest::newRow("section") << true;
    }
    // Sermons need their church, so a reply whose records lack it makes the whole first page fail.
    // Both variants show exactly one dialog; only the stand-alone list asks to be closed.
    void failedLoadsCloseOrStay() {
        QFETCH(bool, section);
        m_gw.reply("GET", "sermon/v1/dashboard-list", m_fixtures.reply("sermon/v1/dashboard-list", "without-church"));
        SermonDashboardPageController page;
        // Set before `initState`, so the page already knows how to treat a failure when the first
        // reply arrives.
        page.setSection(section);
        QSignalSpy closing(page.list(), &presenter::ModuleListController::closeRequested);
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        page.setRecord(QVariant::fromValue(mediaChannel()));
        page.initState();
        QTRY_VERIFY(page.list()->firstPageFailed());
        // Leaves time for a wrong close request from the section to show itself.
        QTest::qWait(50);
        QCOMPARE(closing.count(), section ? 0 : 1);
        QCOMPARE(dialogs.count(), 1);
        // The title comes from the channel given through `setRecord`, so it stays available
        // although no sermon was loaded.
        QCOMPARE(page.channelTitle(), QStringLiteral("Culto de Domingo"));
    }

    // A failed "Carregar mais" keeps a stand-alone list open with its rows, to be asked again.
    void aFailedNextPageKeepsThePage() {
        // Real fixture sermons are used as a base because they carry the church a sermon needs.
        // The modulo cycles through them until a full page is reached, and each copy gets an id of
        // its own to keep the rows distinct.
        const Json first = m_fixtures.message("sermon/v1/dashboard-list");
        Json items = Json::array();
        for (int i = 0; i < MediaListPage::kPageSize; ++i) {
            Json item = first["items"][i % first["items"].size()];
            item["_id"] = "sermon-" + std::to_string(i);
            items.push_back(item);
        }
        // A full page together with `totalPages` 2 makes the list offer more, which `loadMore`
        // needs in order to send anything.
        m_gw.reply("GET", "sermon/v1/dashboard-list",
                   GatewayReply::envelope(Json{{"items", items}, {"totalCount", 60}, {"totalPages", 2}}));
        SermonDashboardPageController page;
        QSignalSpy closing(page.list(), &presenter::ModuleListController::closeRequested);
        page.setRecord(QVariant::fromValue(mediaChannel()));
        page.initState();
        QTRY_COMPARE(page.list()->model()->count(), MediaListPage::kPageSize);
        m_gw.reply("GET", "sermon/v1/dashboard-list", GatewayReply::failure("Serviço indisponível"));
        page.list()->loadMore();
        // The error of a later page is put on the model, next to the rows already there, and does
        // not lead to a close request.
        QTRY_VERIFY(!page.list()->model()->error().isEmpty());
        QTest::qWait(50);
        QCOMPARE(closing.count(), 0);
        QCOMPARE(page.list()->model()->count(), MediaListPage::kPageSize);
        // Stays true after the failure, so the same page can be asked for again.
        QVERIFY(page.list()->canLoadMore());
    }

    // Variant A checks each field by itself and puts a message next to it. Three of them appear
    // together after the first save, so checking does not stop at the first bad field.
    void variantAFieldMessages() {
        PodcastDetailsCrudPageController form;
        form.initState();
        QVERIFY(!form.editing());
        // A new podcast starts out public unless the user changes it.
        QCOMPARE(form.values().value("visibility").toBool(), true);
        // Two letters and a space, which is below the minimum of four however the space is
        // counted.
        form.edit("title", "Fé ");
        form.save();
        QCOMPARE(form.errors().value("title").toString(), QStringLiteral("Título inválido. É necessário no mínimo 4 caracteres."));
        QCOMPARE(form.errors().value("description").toString(),
                 QStringLiteral("Descrição inválida. É necessário no mínimo 6 caracteres."));
        QCOMPARE(form.errors().value("cover").toString(), QStringLiteral("Capa inválida. Selecione uma capa para o podcast."));
        form.edit("title", " Amor ");  // typing clears the message
        QVERIFY(!form.errors().contains("title"));
        form.edit("description", "Devocionais");
        form.edit("cover", "midia/capa-podcast.png");
        form.save();
        QTRY_COMPARE(m_gw.requestsTo("podcast/v1/insert").size(), size_t(1));
        // Comparing the raw text fixes the order of the keys as well. The title goes out with its
        // spaces, so saving does not trim it.
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().body),
                 QStringLiteral(R"({"church":"ibe-001","title":" Amor ","description":"Devocionais",)"
                                R"("cover":"midia/capa-podcast.png","visibility":true})"));
        // Waits for the save to finish, so that its loading state does not run over into the next
        // test.
        QTRY_COMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
    }

    // Variant B only tests presence: a blank name or cover opens the check dialog and sends nothing.
    void variantBCheckDialog() {
        // These dialogs come from `UiFeedback`, not from `ErrorSink`: the form refuses the input
        // itself and no service error is involved.
        QSignalSpy dialogs(presenter::UiFeedback::instance(), &presenter::UiFeedback::dialogRequested);
        ChannelDetailsCrudPageController channel;
        channel.initState();
        channel.edit("title", "   ");
        channel.edit("cover", "c.png");
        channel.save();
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.last().at(1).toString(), QStringLiteral("Preencha todos os campos obrigatórios."));
        RadioDetailsPageController radio;
        radio.initState();
        radio.edit("title", "Rádio");
        // The literal text "null" counts as a missing link, so this save opens the second dialog.
        radio.edit("link", "null");
        radio.save();
        QCOMPARE(dialogs.count(), 2);
        // Any other text passes, as a radio link is not checked for being an address.
        radio.edit("link", "qualquer coisa");
        radio.save();
        QTRY_COMPARE(m_gw.requestsTo("online_radio/v1/insert").size(), size_t(1));
        // Description and cover were never filled in and are sent as empty strings, not left out.
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().body),
                 QStringLiteral(R"({"title":"Rádio","description":"","cover":"","link":"qualquer coisa","church":"ibe-001",)"
                                R"("visibility":true})"));
        QVERIFY(m_gw.requestsTo("channel/v1/insert").empty());
    }

    // Only the visibility is edited. Owner, creation date and id must come back from the stored
    // record, otherwise an update would wipe values the user never saw in the form.
    void editedRecordsKeepWhatTheFormDoesNotEdit() {
        const OnlineWorship stored = OnlineWorship::fromMap(m_fixtures.message("online_worship/v1/dashboard-list")["items"][0]);
        WorshipDetailsPageController form;
        form.setRecord(QVariant::fromValue(stored));
        form.initState();
        form.edit("visibility", false);
        form.save();
        QTRY_COMPARE(m_gw.requestsTo("online_worship/v1/update").size(), size_t(1));
        const Json body = m_gw.lastRequest().json();
        QVERIFY(body["id"] == Json("ow-001"));
        QVERIFY(body["owner"] == Json("user-ana"));
        QVERIFY(body["createdAt"] == Json("2026-07-01T10:00:00Z"));
        QVERIFY(body["visibility"] == Json(false));
        // The exact number of keys shows a field that was lost or added even if none of the checks
        // above names it.
        QCOMPARE(body.size(), size_t(10));
    }

    // A link needs both a YouTube host and a sign of being live, either the `/live` path or
    // `live=1` in the query. One without the other is refused.
    void liveLinkRule_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("live path") << "https://www.youtube.com/live/abc" << true;
        QTest::newRow("short live") << "https://youtu.be/live/abc" << true;
        QTest::newRow("mobile live") << "https://m.youtube.com/live/abc" << true;
        // Host names are compared without regard to case.
        QTest::newRow("host in capitals") << "https://WWW.YouTube.com/live/abc" << true;
        QTest::newRow("watch with live=1") << "https://www.youtube.com/watch?v=x&live=1" << true;
        QTest::newRow("watch without live") << "https://www.youtube.com/watch?v=x" << false;
        QTest::newRow("short without live") << "https://youtu.be/abc" << false;
        QTest::newRow("channel page") << "https://www.youtube.com/@igreja" << false;
        QTest::newRow("other site with live") << "https://example.com/live" << false;
        // The host is judged on its own: "youtube.com" in the path of another site does not count,
        // and neither does a longer host that merely starts with it, as in the next row.
        QTest::newRow("domain text elsewhere") << "https://evil.example/youtube.com/live" << false;
        QTest::newRow("lookalike host") << "https://youtube.com.evil.example/live" << false;
        QTest::newRow("not http") << "ftp://www.youtube.com/live/abc" << false;
        // Blanks around a pasted link are ignored.
        QTest::newRow("spaces around") << "  https://www.youtube.com/live/abc  " << true;
    }
    void liveLinkRule() {
        QFETCH(QString, link);
        QFETCH(bool, accepted);
        QCOMPARE(form_rules::isValidYouTubeLiveLink(link), accepted);
    }

    // Three characters for the title, five for the description and a blank link each fall short.
    // The form answers in two ways at once, with a message per field and one dialog for the whole
    // form.
    void worshipRefusesWithMessagesAndDialog() {
        QSignalSpy dialogs(presenter::UiFeedback::instance(), &presenter::UiFeedback::dialogRequested);
        WorshipDetailsPageController form;
        form.initState();
        form.edit("title", "Cul");
        form.edit("description", "Curto");
        form.edit("link", "   ");
        form.save();
        QCOMPARE(form.errors().size(), 3);
        QCOMPARE(form.errors().value("link").toString(),
                 QStringLiteral("Link inválido. Informe um link válido de uma transmissão ao vivo do YouTube."));
        QCOMPARE(dialogs.last().at(1).toString(), QStringLiteral("Preencha todos os campos obrigatórios corretamente."));
        QVERIFY(m_gw.requestsTo("online_worship/v1/insert").empty());
    }

    void datesAndScriptures() {
        // The rules take today as an argument, so the results do not depend on the clock of the
        // machine running the test.
        const QDate today(2026, 12, 16);
        // The caller supplies the text for an empty date, since that message names the kind of
        // record being edited.
        const QString empty = QStringLiteral("vazia");
        QCOMPARE(form_rules::dateError("", today, empty), empty);
        // Today itself is accepted; the first refused day is tomorrow.
        QCOMPARE(form_rules::dateError("16/12/2026", today, empty), QString());
        QCOMPARE(form_rules::dateError("17/12/2026", today, empty), QStringLiteral("Data inválida. A data não pode ser futura."));
        // A day that does not exist is refused, never rolled into March.
        QCOMPARE(form_rules::dateError("31/02/2020", today, empty), QStringLiteral("Data inválida. Use o formato DD/MM/AAAA."));
        // The picker cannot open on a day it would refuse: a future date or an empty field falls
        // back to today, while a past date is kept.
        QCOMPARE(form_rules::pickerOpeningDay("20/01/2027", today), today);
        QCOMPARE(form_rules::pickerOpeningDay("05/03/2001", today), QDate(2001, 3, 5));
        QCOMPARE(form_rules::pickerOpeningDay("", today), today);

        QStringList ten;
        // "João 0:1" to "João 9:1" fill the list to its limit of ten without containing the
        // reference tried below.
        for (int i = 0; i < 10; ++i) ten << QStringLiteral("João %1:1").arg(i);
        QCOMPARE(form_rules::scriptureError("  ", {}), QStringLiteral("A escritura não pode estar vazia."));
        QCOMPARE(form_rules::scriptureError("Jo", {}), QStringLiteral("A escritura deve ter no mínimo 3 caracteres."));
        // One character over the limit of 32.
        QCOMPARE(form_rules::scriptureError(QString(33, u'a'), {}), QStringLiteral("A escritura deve ter no máximo 32 caracteres."));
        QCOMPARE(form_rules::scriptureError("Rm 8:28", ten), QStringLiteral("Você pode adicionar no máximo 10 escrituras."));
        // The text is trimmed before it is compared with the list, so surrounding blanks do not
        // let a duplicate through.
        QCOMPARE(form_rules::scriptureError(" João 3:16 ", {"João 3:16"}), QStringLiteral("Esta escritura já foi adicionada."));

        SermonDetailsPageController sermon;
        sermon.initState();
        sermon.edit("scripture", "  João 3:16  ");
        // Adds the trimmed reference and empties the input field, ready for the next one.
        sermon.addScripture();
        QCOMPARE(sermon.scriptures(), QStringList{"João 3:16"});
        QCOMPARE(sermon.values().value("scripture").toString(), QString());
    }

    void episodeSaveRules() {
        EpisodeDetailsPageController form;
        // Fixes the form's idea of today; without it the dates below would change their meaning as
        // time passes.
        form.setToday(QDate(2026, 12, 16));
        // A podcast, not an episode, is handed over: the form then creates a new episode and takes
        // the parent's id for the body.
        form.setRecord(QVariant::fromValue(mediaPodcast()));
        form.initState();
        form.edit("title", "Fé que permanece");
        form.edit("description", "Hebreus 11");
        form.save();  // no date yet: the message names the episode, not a sermon
        QCOMPARE(form.errors().value("date").toString(), QStringLiteral("Data inválida. Selecione uma data para o episódio."));
        form.edit("date", "17/12/2026");
        form.save();
        QCOMPARE(form.errors().value("date").toString(), QStringLiteral("Data inválida. A data não pode ser futura."));
        form.edit("date", "16/12/2026");  // a day that has come clears it while typing
        QVERIFY(form.errors().isEmpty());
        form.save();
        QTRY_COMPARE(m_gw.requestsTo("episode/v1/insert").size(), size_t(1));
        const Json body = m_gw.lastRequest().json();
        QVERIFY(body["podcast"] == Json("pod-001"));
        // An empty duration becomes 1, but a typed "0" stays 0, as the last check of this test
        // shows.
        QVERIFY(body["duration"] == Json(1));  // empty duration
        QVERIFY(body["audioFile"] == Json(""));
        QCOMPARE(EpisodeDetailsPageController::durationOf("0"), qint64(0));
    }

    // The sermon goes with its cover in the three image keys and its links as ids.
    void sermonBody() {
        // Builds a new sermon under a given channel. The first save is made with an empty form to
        // count the required fields; speakers, topics, links and tags are not among them.
        SermonDetailsPageController form;
        form.setToday(QDate(2026, 12, 16));
        form.setRecord(QVariant::fromValue(mediaChannel()));
        form.initState();
        // The channel is fixed by the page the form was opened from, so there is nothing to
        // choose.
        QVERIFY(!form.showsChannelCard());
        form.save();
        QCOMPARE(form.errors().size(), 5);  // title, subtitle, description, cover, date
        form.edit("title", "A fé dos heróis");
        form.edit("subtitle", "Hb 11");
        form.edit("description", "Mensagem de domingo");
        // The cover ends in a capital "PNG" and is accepted. One value fills `imgSquare`,
        // `imgWide` and `imgBanner`.
        form.edit("cover", "https://static.exemplo.com.br/capa.PNG");
        form.edit("date", "02/11/2026");
        const Json speakers = m_fixtures.message("speakers/v1/dashboard-list")["items"];
        form.pick("Speaker", QVariantList{QVariant::fromValue(Speaker::fromMap(speakers[0])),
                                          QVariant::fromValue(Speaker::fromMap(speakers[1]))});
        // The second pick overlaps the first in speaker 1. Results are merged instead of replacing
        // each other: 0 and 1, then 1 and 2, give three chips in the order they were first chosen.
        form.pick("Speaker", QVariantList{QVariant::fromValue(Speaker::fromMap(speakers[1])),
                                          QVariant::fromValue(Speaker::fromMap(speakers[2]))});
        form.pick("Topic", QVariant());  // a picker closed without a result
        QCOMPARE(form.speakerChips().size(), 3);
        form.save();
        QTRY_COMPARE(m_gw.requestsTo("sermon/v1/insert").size(), size_t(1));
        const Json body = m_gw.lastRequest().json();
        QVERIFY(body["channel"] == Json("ch-001"));
        QVERIFY(body["imgSquare"] == body["imgWide"] && body["imgWide"] == body["imgBanner"]);
        QVERIFY(body["speaker"] == Json({"sp-001", "sp-002", "sp-003"}));
        // Fields left empty do not all look alike in the body: link and tags are null, while
        // topics go as an empty list.
        QVERIFY(body["link"].is_null() && body["tags"].is_null());
        QVERIFY(body["topic"] == Json::array());
    }

    // Without a parent the channel must be chosen in the form. A missing one is reported by a
    // toast, not by a field message, and stops the save.
    void playlistNeedsAChannel() {
        QSignalSpy toasts(presenter::UiFeedback::instance(), &presenter::UiFeedback::toastsChanged);
        PlaylistDetailsPageController form;
        form.initState();
        QVERIFY(form.showsChannelCard() && form.channelSelectable());
        QCOMPARE(form.channelLabel(), QStringLiteral("Selecione um canal"));
        form.edit("title", "Série Hebreus");
        form.edit("description", "Estudo de Hebreus");
        form.edit("cover", "capa.png");
        form.save();
        QVERIFY(toasts.count() > 0);
        QVERIFY(m_gw.requestsTo("playlist/v1/insert").empty());
        // Sets the channel by its id alone, which is enough for the body; the rest of the input
        // survives the refused save.
        form.applyChannelId("ch-009");
        form.save();
        QTRY_COMPARE(m_gw.requestsTo("playlist/v1/insert").size(), size_t(1));
        QVERIFY(m_gw.lastRequest().json()["channel"] == Json("ch-009"));
        QVERIFY(m_gw.lastRequest().json()["sermon"] == Json::array());
    }

    // A listed sermon or playlist may carry its channel as a bare id: the card still shows a
    // chosen channel, named from the church's channel list once it answers.
    void formNamesAChannelKnownByItsId_data() {
        // `index` picks a fixture record by the shape of its channel: 0 has it with a title, 1 as
        // a bare id, 2 not at all. `lookups` is how often the channel list may be asked, so only a
        // bare id leads to a request.
        QTest::addColumn<bool>("sermon");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("listFails");
        QTest::addColumn<QString>("label");
        QTest::addColumn<size_t>("lookups");
        QTest::newRow("sermon") << true << 1 << false << "Culto de Domingo" << size_t(1);
        QTest::newRow("playlist") << false << 1 << false << "Escola Bíblica" << size_t(1);
        // A failed lookup leaves the label empty. Showing "Selecione um canal" would claim that no
        // channel is chosen although the record has one.
        QTest::newRow("list failed") << true << 1 << true << "" << size_t(1);
        QTest::newRow("channel with its title") << true << 0 << false << "Culto de Domingo" << size_t(0);
        QTest::newRow("no channel") << true << 2 << false << "Selecione um canal" << size_t(0);
    }
    void formNamesAChannelKnownByItsId() {
        QFETCH(bool, sermon);
        QFETCH(int, index);
        QFETCH(bool, listFails);
        QFETCH(QString, label);
        QFETCH(size_t, lookups);
        // Has to happen before `initState`, which starts the lookup.
        if (listFails) m_gw.reply("GET", "channel/v1/dashboard-list", GatewayReply::failure("Falha ao carregar"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        const char* endpoint = sermon ? "sermon/v1/dashboard-list" : "playlist/v1/dashboard-list";
        const Json item = m_fixtures.message(endpoint)["items"][index];
        std::unique_ptr<MediaFormPage> form;
        if (sermon) form = std::make_unique<SermonDetailsPageController>();
        else form = std::make_unique<PlaylistDetailsPageController>();
        form->setRecord(sermon ? QVariant::fromValue(Sermon::fromMap(item)) : QVariant::fromValue(Playlist::fromMap(item)));
        form->initState();
        QTRY_COMPARE(m_gw.requestsTo("channel/v1/dashboard-list").size(), lookups);
        // Both forms are held through their common base, so the label is read by its property
        // name.
        QTRY_COMPARE(form->property("channelLabel").toString(), label);
        QTest::qWait(50);  // a late answer changes nothing, and a failure stays quiet
        QCOMPARE(form->property("channelLabel").toString(), label);
        QCOMPARE(dialogs.count(), 0);
        // The lookup runs in the background and must not leave the form blocked, whether it
        // succeeds or fails.
        QVERIFY(!form->busy());
    }

    // At the maximum a further record is ignored; an equal record toggles off.
    void pickerSelectsUpToItsMaximum() {
        RecordPickerController picker;
        // The kind decides which list is asked and how the header names the records, so it is set
        // before `initState`.
        picker.setKind("Channel");
        picker.setProperty("maxSelections", 1);
        QAbstractItemModelTester tester(picker.items()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(picker.items(), &presenter::PagedListController::pageLoaded);
        picker.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().query),
                 QStringLiteral("origin=app&id=ibe-001&skip=0&limit=30&visibility=null"));
        QCOMPARE(picker.headerLine(), QStringLiteral("Até 1 canal"));
        picker.toggle(0);
        // Ignored, not swapped: row 0 stays selected. To change a choice at the maximum, the old
        // one is toggled off first, as the next two calls do.
        picker.toggle(1);  // the maximum is reached
        QCOMPARE(picker.selectedRows(), QVariantList{0});
        picker.toggle(0);
        picker.toggle(1);
        QCOMPARE(picker.selectedRows(), QVariantList{1});
        // The result is a list of typed records even when at most one can be chosen.
        const QVariantList result = picker.result().toList();
        QCOMPARE(result.size(), 1);
        QCOMPARE(result[0].value<Channel>().id, std::optional<QString>("ch-002"));
    }

    // `shownRows` holds row numbers of the loaded list, not records. Typing starts a wait, so the
    // three rows are still there right after the call; afterwards only row 2 has a title
    // containing "ora".
    void pickerSearchWaitsAndFiltersTitles() {
        RecordPickerController picker;
        picker.setKind("Sermon");
        QSignalSpy loaded(picker.items(), &presenter::PagedListController::pageLoaded);
        picker.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(picker.shownRows().size(), 3);
        picker.searchChanged("ora");
        QCOMPARE(picker.shownRows().size(), 3);  // not before the wait
        QTRY_COMPARE(picker.shownRows(), QVariantList{2});
    }

    // A failed load shows its dialog and, once it is closed, the picker closes without a result.
    void aFailedPickerLoadCloses() {
        m_gw.reply("GET", "topic/v1/list", GatewayReply::failure("Falha ao carregar"));
        RecordPickerController picker;
        picker.setKind("Topic");
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        QSignalSpy closing(&picker, &RecordPickerController::closeRequested);
        picker.initState();
        QTRY_COMPARE(dialogs.count(), 1);
        // Still open at this point: the picker waits for the user to close the dialog and does not
        // vanish beneath it.
        QCOMPARE(closing.count(), 0);
        // The fourth signal argument identifies the dialog, and the picker's close request follows
        // from reporting that one as closed.
        presenter::ErrorSink::instance()->dialogClosed(dialogs.last().at(3).toInt());
        QTRY_COMPARE(closing.count(), 1);
    }
};

// The generated moc code is included below because the `Q_OBJECT` class lives in this .cpp file
// and has no header of its own.
VELMAR_TEST_MAIN(TestMediaPages)
#include "tst_media_pages.moc"
