/*
 * Checks the cloud drive's browser at two levels. The first tests call the plain rule functions
 * for size texts, media types, search and filters directly, with no request involved. The later
 * ones drive a CloudHomePageState against the test gateway: each registers its replies, calls
 * initState, lets the event loop deliver the answers, then reads the list models and the recorded
 * requests. Replies must be registered before the call that needs them, and signal spies created
 * before the action they watch. Gateway, current church and error sink are shared by the tests, so
 * init sets up the first two again each time.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "dashboard/features/cloud/cloud_browser_rules.h"
#include "dashboard/features/cloud/cloud_home_page_state.h"
#include "core/shared/presenter/kit_icons.h"
#include "core/features/church/domain/entities/church.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/church_sm_store.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::cloud;
using velmar::test::GatewayReply;
using velmar::test::GatewayRequest;

namespace {
// The size is sent as text, not as a number. The fixed values give fixed row texts: 2048 bytes
// show as "2.0 KB", and the date as "02/11/2026 - 13:20".
Json fileJson(const std::string& id, const std::string& name, const std::string& status = "READY") {
    return Json{{"id", id}, {"displayName", name}, {"mediaType", "IMAGE"}, {"operationStatus", status},
                {"sizeInBytes", "2048"}, {"updatedDate", "2026-11-02T13:20:00"}, {"url", "https://cdn/" + id}};
}
// Serves file and folder listings alike, since both answer with the same page shape. A page with
// hasNext true needs a cursor in next, because the following request must send that cursor back.
GatewayReply filePage(Json items, const std::string& next, bool hasNext) {
    return GatewayReply::envelope(Json{{"items", std::move(items)}, {"next", next}, {"hasNext", hasNext}});
}
// For POST requests only: the folder listing is a GET, whose values are read with param() instead.
Json bodyOf(const GatewayRequest& r) { return Json::parse(r.body); }
}  // namespace

// The drive's browser against the test gateway: cursor paging, the local search, the filters
// panel, superseded replies, failures and removals; and the texts its rows show.
class TestCloudBrowser : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(); }
    // Qt Test runs this before each test function and again before each data row. The church id
    // set here reappears in the expected viewer location, the delete query and the folder body, so
    // changing it breaks those checks.
    void init() {
        m_service.reset();
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", QStringLiteral("#123456")));
    }

    // The unit changes at exact powers of 1024: 1023 is still a whole number of bytes, 1024 is
    // already "1.0 KB", and 1536 / 1024 gives "1.5 KB".
    void sizeAndTypeTexts_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("1023") << "1023" << "1023 B";
        QTest::newRow("1024") << "1024" << "1.0 KB";
        QTest::newRow("1536") << "1536" << "1.5 KB";
        QTest::newRow("1 MB") << "1048576" << "1.0 MB";
        QTest::newRow("1 GB") << "1073741824" << "1.0 GB";
        QTest::newRow("empty") << "" << "0 B";
        // The whole text must be a number. The leading 12 of "12kb" is not picked out, so it
        // counts as zero, just as an empty size does.
        QTest::newRow("not a number") << "12kb" << "0 B";
    }
    void sizeAndTypeTexts() {
        QFETCH(QString, size);
        QFETCH(QString, text);
        QCOMPARE(formatFileSize(sizeOf(size)), text);
        // The type is looked up without regard to case, and one without a translation comes back
        // in capitals: "font" gives "FONT".
        QCOMPARE(translateMimeType("image"), QStringLiteral("IMAGEM"));
        QCOMPARE(translateMimeType("MODEL3D"), QStringLiteral("MODELO 3D"));
        QCOMPARE(translateMimeType("font"), QStringLiteral("FONT"));
        QCOMPARE(iconForMediaType("image"), iconForMediaType("IMAGE"));
        // A 3D model has no icon of its own; it shares the one given to unknown types.
        QCOMPARE(iconForMediaType("MODEL3D"), iconForMediaType("whatever"));
        QCOMPARE(fileKindLine("image", size), QStringLiteral("IMAGEM • ") + text);
        // Without a type the separator goes too, so the line doesn't start with a stray bullet.
        QCOMPARE(fileKindLine("", size), text);
    }

    // Every file kind has an icon of the kit's tables, not its fallback glyph.
    void mediaTypeIconsAreDrawn() {
        // Resolving a name the kit doesn't have yields the fallback glyph to compare with. As
        // MODEL3D shares its icon with unknown types, the loop also proves that this default is a
        // drawn icon.
        const QString fallback = presenter::resolveIcon(QStringLiteral("no-such-icon")).glyph;
        for (const char* type : {"IMAGE", "VIDEO", "AUDIO", "DOCUMENT", "ARCHIVE", "VECTOR", "MODEL3D"})
            QVERIFY2(presenter::resolveIcon(iconForMediaType(type)).glyph != fallback, type);
    }

    void searchMatchesWordsWithoutAccents_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("matches");
        // Words match as parts of the name and in any order: "nat" is found in "Natal" and "cult"
        // in "Culto", though the name has them the other way round.
        QTest::newRow("both words inside") << "Culto de Natal.jpg" << "nat cult" << true;
        QTest::newRow("one word missing") << "Culto de Natal.jpg" << "natal pascoa" << false;
        QTest::newRow("accents and case") << "Pregação Domingo" << "PREGACAO" << true;
        QTest::newRow("cedilla") << "Açaí" << "acai" << true;
        // Splitting at blanks leaves empty pieces behind "ata"; they must not count as words that
        // are missing from the name.
        QTest::newRow("double blank") << "Ata" << "ata  " << true;
        QTest::newRow("empty query") << "Ata" << "" << true;
    }
    void searchMatchesWordsWithoutAccents() {
        QFETCH(QString, name);
        QFETCH(QString, query);
        QFETCH(bool, matches);
        QCOMPARE(advancedSearch(name, query), matches);
    }

    void filterValues() {
        FilterSelection s;
        // Three characters are the least a search needs. With "ab" it is neither active nor sent;
        // with "abc" it is sent.
        s.search = "ab";
        QVERIFY(!hasActiveFilters(s, {}));
        QVERIFY(!prepareFilters(s).searchQuery);
        s.search = "abc";
        QCOMPARE(prepareFilters(s).searchQuery, std::optional<QString>("abc"));
        // Clears the search as well, so that the sort order is the only thing set in the next
        // checks.
        s = {};
        s.sortOrder = "Crescente";  // an order without a field is neither active nor sent
        QVERIFY(!hasActiveFilters(s, {}));
        QVERIFY(!prepareFilters(s).sortOrder);
        QVERIFY(!foldersAscending(prepareFilters(s)));
        // The panel's labels become the service's values: "Tamanho" turns into sizeInBytes,
        // "Crescente" into ASC and "Vídeo" into VIDEO. Now that a field is chosen, the order kept
        // from above counts, and the folders follow it although the field is the file size.
        s.sortField = "Tamanho";
        s.mediaTypes = {"Vídeo"};
        const CloudFileFilters f = prepareFilters(s);
        QCOMPARE(f.sortField, std::optional<QString>("sizeInBytes"));
        QCOMPARE(f.sortOrder, std::optional<QString>("ASC"));
        QCOMPARE(f.mediaTypes, std::optional<QStringList>(QStringList{"VIDEO"}));
        QVERIFY(foldersAscending(f));
        FilterSelection applied;
        applied.search = "culto";
        QVERIFY(hasActiveFilters({}, applied));  // applied before, cleared in the field since
    }

    void dropdownsFollowTheRules() {
        CloudHomePageState state;
        // Choosing a field also fills in the order, descending at first; going back to "Padrão"
        // resets both, so no order is left without its field.
        state.chooseSortField("Tamanho");
        QCOMPARE(state.sortOrderChoice(), QStringLiteral("Decrescente"));
        state.chooseSortField("Padrão");
        QCOMPARE(state.sortFieldChoice(), QStringLiteral("Padrão"));
        QCOMPARE(state.sortOrderChoice(), QStringLiteral("Padrão"));
        state.chooseMediaType("Áudio");
        QCOMPARE(state.mediaTypeChoice(), QStringLiteral("Áudio"));
        QVERIFY(state.activeFilters());
        state.chooseMediaType("Todos");
        QVERIFY(!state.activeFilters());
    }

    // First pages with a null cursor; "Carregar mais" sends only the cursor; hasNext false ends it.
    void cursorPagingAndListEnds() {
        // The two pages are handed out in order, one for each request. The first announces more
        // under "cur-2"; the second ends the list.
        m_gw.replySequence("POST", "cloud/v1/list-files",
                           {filePage(Json::array({fileJson("f1", "Natal.jpg"), fileJson("f2", "Ata.pdf", "PENDING")}),
                                     "cur-2", true),
                            filePage(Json::array({fileJson("f3", "Ceia.png")}), "", false)});
        m_gw.reply("GET", "cloud/v1/list-folders", filePage(Json::array(), "", false));
        CloudHomePageState state;
        // The testers watch the models from before the first load, so a wrong signal or index
        // during an insertion fails the test, even when the final counts are right.
        QAbstractItemModelTester files(state.shownFiles(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester folders(state.shownFolders(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        state.initState();
        // Holds straight after initState, because the replies only arrive once the event loop
        // runs, which the QTRY macros below see to.
        QVERIFY(state.loading());
        QTRY_COMPARE(state.shownFiles()->count(), 2);
        QTRY_VERIFY(!state.loading());
        // A list's end has three states here: "more" while another page can be asked for, "empty"
        // when nothing came at all, and an empty text, checked below, once the last page is in and
        // there are rows.
        QCOMPARE(state.filesEnd(), QStringLiteral("more"));
        QCOMPARE(state.foldersEnd(), QStringLiteral("empty"));
        QCOMPARE(state.shownFiles()->get(0).value("sizeText").toString(), QStringLiteral("2.0 KB"));
        QCOMPARE(state.shownFiles()->get(0).value("modifiedText").toString(), QStringLiteral("Modificado em 02/11/2026 - 13:20"));
        QCOMPARE(state.shownFiles()->get(1).value("statusText").toString(), QStringLiteral("Processando..."));
        const Json first = bodyOf(m_gw.requestsTo("cloud/v1/list-files").at(0));
        QVERIFY(first["cursor"].is_null());
        QVERIFY(first["mediaTypes"].is_null());
        // Folders are listed by GET, so their order travels in the query; with no sort chosen it
        // is "false", as foldersAscending gives for empty filters.
        QCOMPARE(QString::fromStdString(m_gw.requestsTo("cloud/v1/list-folders").at(0).param("ascending")), "false");

        state.loadMoreFiles();
        QTRY_COMPARE(state.shownFiles()->count(), 3);
        const Json more = bodyOf(m_gw.requestsTo("cloud/v1/list-files").at(1));
        QVERIFY(more["cursor"] == Json("cur-2"));
        QVERIFY(more["searchQuery"].is_null());
        QCOMPARE(state.filesEnd(), QString());
        state.loadMoreFiles();  // exhausted: nothing more is asked
        // A request sent by mistake would need a moment to reach the gateway; counting at once
        // could miss it.
        QTest::qWait(50);
        QCOMPARE(m_gw.requestsTo("cloud/v1/list-files").size(), size_t(2));

        // A pending file is not opened, with the reason; a ready one leads to its viewer.
        QVERIFY(state.fileDestination(1, "f2", false).isEmpty());
        // Row and id are both passed and must agree. The location is built from the current
        // church's id and the file's id.
        QCOMPARE(state.fileDestination(0, "f1", false).value("location").toString(),
                 QStringLiteral("/igreja/ibe-001/cloud/files/f1/view"));
        QVERIFY(state.fileDestination(0, "f2", true).isEmpty());  // the row no longer holds f2
    }

    // The search applies on the next load only; apply restarts both lists with the filters and
    // a first page answered after that is dropped.
    void applyRestartsAndDropsTheOlderReply() {
        m_gw.reply("GET", "cloud/v1/list-folders", filePage(Json::array(), "", false));
        // The answer depends on the request, not on arrival order: the unfiltered load is held
        // back for 400 ms and the filtered one answered at once, so the older reply comes in last.
        m_gw.on("POST", "cloud/v1/list-files", [](const GatewayRequest& r) {
            if (bodyOf(r)["searchQuery"].is_null())  // the first load: slow, and out of date by then
                return GatewayReply::delayed(filePage(Json::array({fileJson("old", "Antigo culto")}), "", false), 400);
            return filePage(Json::array({fileJson("n1", "Culto de Natal"), fileJson("n2", "Natal kids")}), "", false);
        });
        CloudHomePageState state;
        state.initState();
        state.setSearchText("natal culto");
        // Only the field is chosen; the DESC expected below comes from the order that
        // chooseSortField fills in.
        state.chooseSortField("Nome");
        state.applyFilters();
        QTRY_VERIFY(!state.loading());
        // Outlasts the 400 ms delay. Without this wait the counts would be right simply because
        // the old reply had not come yet.
        QTest::qWait(500);
        // The loaded list is what would reveal a stale reply: "Antigo culto" lacks "natal", so the
        // local search would hide it from shownFiles, whose count would stay 1.
        QCOMPARE(state.files()->model()->count(), 2);
        QCOMPARE(state.shownFiles()->count(), 1);  // "Natal kids" lacks "culto"
        Json applied;
        // Finds the filtered request by its content, so the check doesn't depend on its place
        // among the recorded ones.
        for (const GatewayRequest& r : m_gw.requestsTo("cloud/v1/list-files"))
            if (!bodyOf(r)["searchQuery"].is_null()) applied = bodyOf(r);
        QVERIFY(applied["searchQuery"] == Json("natal culto"));
        QVERIFY(applied["sortField"] == Json("displayName"));
        QVERIFY(applied["sortOrder"] == Json("DESC"));

        state.setSearchText("na");  // 1 or 2 characters: apply does nothing
        const size_t asked = m_gw.requestsTo("cloud/v1/list-files").size();
        state.applyFilters();
        QTest::qWait(50);
        QCOMPARE(m_gw.requestsTo("cloud/v1/list-files").size(), asked);
    }

    void failedLoadShowsTheDialogAndClosesThePage() {
        m_gw.reply("GET", "cloud/v1/list-folders", GatewayReply::failure("Pasta não encontrada"));
        // Created before initState, as a spy only records signals sent after it exists.
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        CloudHomePageState state;
        state.initState();
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Ocorreu um erro"));
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Pasta não encontrada"));
        // A failure must end the loading state too, or the page would stay busy behind the dialog.
        QTRY_VERIFY(!state.loading());
    }

    void removalsAndNewFolder() {
        // One folder exists beforehand, so the one created later is expected at index 1.
        m_gw.reply("GET", "cloud/v1/list-folders", filePage(Json::array({{{"id", "d1"}, {"displayName", "Eventos"}}}), "", false));
        m_gw.reply("POST", "cloud/v1/list-files",
                   filePage(Json::array({fileJson("f1", "Natal.jpg"), fileJson("f2", "Ata.pdf")}), "", false));
        CloudHomePageState state;
        state.initState();
        QTRY_COMPARE(state.shownFiles()->count(), 2);

        // Answered false: a failure toast, and the file stays.
        m_gw.reply("DELETE", "cloud/v1/delete-file", GatewayReply::envelope(false));
        QSignalSpy toasts(presenter::ErrorSink::instance(), &presenter::ErrorSink::toastRequested);
        QSignalSpy removed(&state, &CloudHomePageState::fileRemoved);
        state.removeFile(0, "f1");
        QTRY_COMPARE(toasts.size(), 1);
        QVERIFY(toasts.at(0).at(0).toString().startsWith("Erro ao apagar arquivo. "));
        QCOMPARE(state.shownFiles()->count(), 2);
        QCOMPARE(removed.size(), 0);

        // Takes the place of the false answer above for the same path, so the same call now
        // succeeds.
        m_gw.reply("DELETE", "cloud/v1/delete-file", m_fixtures.reply("cloud/v1/delete-file", "", "DELETE"));
        state.removeFile(0, "f1");
        QTRY_COMPARE(removed.size(), 1);
        // The row leaves both the shown and the loaded list, each going from 2 to 1. The delete is
        // still the gateway's last request, so the page has not listed the files again to get
        // there.
        QCOMPARE(state.shownFiles()->count(), 1);
        QCOMPARE(state.files()->model()->count(), 1);
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().query), QStringLiteral("origin=app&church=ibe-001&fileId=f1"));

        // A created folder joins the end of both lists, whatever the search.
        state.setSearchText("zzz");
        QSignalSpy done(&state, &CloudHomePageState::folderDialogDone);
        // This closes the dialog within the call, so the count is checked at once; a real name has
        // to wait for the service's reply.
        state.createFolder("");
        QCOMPARE(done.size(), 1);  // an empty name only closes the dialog
        state.createFolder("Nova pasta");
        QTRY_COMPARE(done.size(), 2);
        QCOMPARE(state.shownFolders()->count(), 2);
        // No reply is registered here for creating a folder, so this id comes from the sample
        // service's own answer.
        QCOMPARE(state.shownFolders()->get(1).value("id").toString(), QStringLiteral("fd-005"));
        // Compared as raw text, so the order of the keys matters too. The folderId is null because
        // the folder is created on the home page, not inside another folder.
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().body), QStringLiteral(R"({"church":"ibe-001","title":"Nova pasta","folderId":null})"));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so moc's output has to be included below it;
// without that the meta-object, which Qt Test uses to find the slots, would be undefined.
VELMAR_TEST_MAIN(TestCloudBrowser)
#include "tst_cloud_browser.moc"
