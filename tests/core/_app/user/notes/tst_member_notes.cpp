/*
 * Checks the member's notes from the list page to the new-note page and the details page, against
 * stored replies and a recorded navigator. The list loads pages through the gateway. A new note is
 * validated, posted and handed back to the list, which then starts again from the first page.
 * Dialogs, toasts and the current user live in shared instances, so tests watch them with spies
 * created before the action. Replies must likewise be set before the call that sends the request.
 * Loading and saving are asynchronous, hence the waiting checks.
 */
#include "tests/support/test_support.h"
#include "tests/support/record_list_ids.h"
#include "tests/support/recording_navigator.h"
#include "tests/support/sample_service.h"

#include "tests/core/_app/user/member/member_list_checks.h"
#include "core/_app/user/notes/notes_user_page_controller.h"

#include "core/shared/presenter/components/rich_text.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/user_sm_store.h"
#include "dashboard/settings/routers/router.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::member;
using velmar::test::GatewayReply;

// The member's notes: paging, the view switch, the new note's checks and what it sends, and
// how a note's content is shown.
class TestMemberNotes : public QObject, private test::UsesSampleService {
    Q_OBJECT

    PostEntity memberNoteAt(int index) {
        // Tests rely on the order of the fixture: 0 is plain text without an image, 1 has no
        // title, 2 is HTML, 3 is Markdown, 4 has an image and 5 has a date that does not parse.
        return PostEntity::fromMap(m_fixtures.message("post/v1/list-alls").at("items").at(index));
    }

private slots:
    void initTestCase() { m_service.start(test::SampleService::Replies::SetByTest); }
    void init() {
        m_service.reset();
        m_gw.reply("GET", "post/v1/list-alls", m_fixtures.reply("post/v1/list-alls"));
        User ana;
        ana.id = "user-ana";
        // The id matters beyond signing in: it becomes part of the new-note route,
        // /u/user-ana/profile/notes/new.
        UserSMStore::instance()->setCurrentUser(ana);
    }

    void lastPage_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("loadMore");
        QTest::addColumn<bool>("empty");
        // The first two rows both hold 30 notes and differ in totalPages, so a full page alone
        // does not bring up the load-more control.
        QTest::newRow("30 with totalPages 2") << "" << true << false;
        QTest::newRow("30 with totalPages 1") << "exact" << false << false;
        QTest::newRow("fewer than 30") << "page2" << false << false;
        QTest::newRow("none") << "empty" << false << true;
    }
    void lastPage() {
        QFETCH(QString, fixture);
        QFETCH(bool, loadMore);
        QFETCH(bool, empty);
        // Replaces the reply set in init() for the same address; an empty name picks that default
        // fixture again.
        m_gw.reply("GET", "post/v1/list-alls", m_fixtures.reply("post/v1/list-alls", fixture.toStdString()));
        NotesUserPageController page;
        QAbstractItemModelTester tester(page.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(page.list()->showsLoadMore(), loadMore);
        QCOMPARE(page.list()->showsEmptyState(), empty);
        // The address serves posts in general, so the request has to ask for notes by type.
        QCOMPARE(m_gw.requestsTo("post/v1/list-alls").back().param("type"), std::string("note"));
    }

    void switchingTheViewKeepsTheNotes() {
        NotesUserPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        QVERIFY(!page.list()->gridView());  // each opening starts as a list
        page.initState();
        QVERIFY(loaded.wait());
        // From here the service answers with the short second page of 5 notes, which gives the 35
        // rows expected below.
        m_gw.reply("GET", "post/v1/list-alls", m_fixtures.reply("post/v1/list-alls", "page2"));
        page.list()->loadMore();
        QTRY_COMPARE(loaded.count(), 2);
        // An odd number of switches, so a page that opened as a list must end as a grid.
        page.list()->toggleView();
        page.list()->toggleView();
        page.list()->toggleView();
        QVERIFY(page.list()->gridView());
        QCOMPARE(page.list()->model()->count(), 35);
        // One request for each page loaded: switching the view fetches nothing.
        QCOMPARE(m_gw.requestsTo("post/v1/list-alls").size(), size_t(2));
        // Dates are local days; a text that does not parse shows none.
        QCOMPARE(page.list()->model()->get(0).value("dateText").toString(), QStringLiteral("01/11/2026"));
        QCOMPARE(page.list()->model()->get(5).value("dateText").toString(), QString());
        QCOMPARE(page.list()->model()->get(1).value("hasTitle").toBool(), false);
    }

    void newNoteChecks_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("short title") << "ab" << "Texto longo o bastante" << "O título deve ter no mínimo 3 caracteres.";
        // The title is optional. Three spaces trim to nothing, so the three-character minimum does
        // not apply.
        QTest::newRow("blank title counts as empty") << "   " << "Texto ok" << "";
        // The text is nine characters as typed but five once trimmed, one short of the minimum.
        QTest::newRow("five characters after trimming") << "" << "  abcde  " << "O texto deve ter no mínimo 6 caracteres.";
        QTest::newRow("exactly six") << "" << "abcdef" << "";
        // Both limits are inclusive: 6 and 512 characters pass, 5 and 513 do not.
        QTest::newRow("exactly 512") << "Título" << QString(512, QLatin1Char('a')) << "";
        QTest::newRow("513") << "" << QString(513, QLatin1Char('a')) << "O texto deve ter no máximo 512 caracteres.";
    }
    void newNoteChecks() {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // No message means the note is accepted; value_or turns that into the empty string used in
        // the table.
        QCOMPARE(NewNotesUserPageController::validationMessage(title, text).value_or(QString()), message);
    }

    void aRefusedNoteSendsNothingAndKeepsTheFields() {
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        NewNotesUserPageController page;
        page.setTitle(QStringLiteral("ab"));
        page.setText(QStringLiteral("Um texto qualquer"));
        page.handlePost();
        // Counted without waiting, because validation fails inside handlePost before any request
        // is made.
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Erro"));
        QCOMPARE(page.title(), QStringLiteral("ab"));
        QVERIFY(m_gw.requestsTo("post/v1/insert").empty());
    }

    void savingSendsAPrivateNote() {
        m_gw.reply("POST", "post/v1/insert", m_fixtures.reply("post/v1/insert", "", "POST"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        NewNotesUserPageController page;
        // Spaces around title and text are typed on purpose: the body below must hold them
        // trimmed.
        page.setTitle(QStringLiteral("  Culto  "));
        page.setText(QStringLiteral(" Levar a Bíblia "));
        page.handlePost();
        QTRY_COMPARE(m_gw.requestsTo("post/v1/insert").size(), size_t(1));
        // The body is compared as text, so key order and the explicit nulls are part of the check.
        // Both visibility and public must be false for the note to be private.
        QCOMPARE(QString::fromStdString(m_gw.requestsTo("post/v1/insert").back().body),
                 QStringLiteral(R"({"title":"Culto","content":"Levar a Bíblia","type":"note","tags":null,"media":null,)"
                                R"("image":null,"visibility":false,"public":false})"));
        QTRY_VERIFY(!presenter::UiFeedback::instance()->toasts().isEmpty());
        // The toasts are searched as JSON text, so the check does not depend on which field holds
        // the message.
        QVERIFY(QString::fromUtf8(QJsonDocument::fromVariant(presenter::UiFeedback::instance()->toasts()).toJson())
                    .contains(QStringLiteral("Anotação criada com sucesso")));
        QCOMPARE(dialogs.count(), 0);
    }

    // The page closed while its note was on the way: the reply neither toasts nor closes anything.
    void closedWhileSavingShowsNothing() {
        // The 300 ms delay leaves time to see the request arrive and delete the page before its
        // reply comes.
        m_gw.reply("POST", "post/v1/insert", GatewayReply::delayed(m_fixtures.reply("post/v1/insert", "", "POST"), 300));
        test::RecordingNavigator nav;
        QSignalSpy toasts(presenter::UiFeedback::instance(), &presenter::UiFeedback::toastsChanged);
        // Created on the heap so that it can be destroyed while the request is still open.
        auto* page = new NewNotesUserPageController;
        page->setTitle(QStringLiteral("Culto"));
        page->setText(QStringLiteral("Levar a Bíblia"));
        page->handlePost();
        QTRY_COMPARE(m_gw.requestsTo("post/v1/insert").size(), size_t(1));
        delete page;
        // Waits twice the reply's delay. That nothing happened can only be shown after the reply
        // has had time to land.
        QTest::qWait(600);
        QVERIFY(toasts.isEmpty());
        QVERIFY(nav.calls.isEmpty());
    }

    void aSavedNoteReloadsTheList() {
        NotesUserPageController list;
        QSignalSpy loaded(list.list(), &presenter::PagedListController::pageLoaded);
        list.initState();
        QVERIFY(loaded.wait());
        // A second page is loaded first, so that skip 0 at the end can only come from a fresh
        // start and not from the opening request.
        list.list()->loadMore();
        QTRY_COMPARE(loaded.count(), 2);
        list.applyCreated(QVariant());  // back without saving
        // Gives an unwanted reload time to show up before the count is checked again.
        QTest::qWait(100);
        QCOMPARE(loaded.count(), 2);
        list.applyCreated(QVariant::fromValue(memberNoteAt(0)));
        QTRY_COMPARE(loaded.count(), 3);
        QCOMPARE(m_gw.requestsTo("post/v1/list-alls").back().param("skip"), std::string("0"));
    }

    // "Adicionar" opens the new-note route, and the note it closes with reloads the list.
    void addingOpensTheNewNotePage() {
        test::RecordingNavigator nav;
        // Queued as the result of the next page opened, standing in for a user who saves a note
        // there.
        nav.answers << QVariant::fromValue(memberNoteAt(0));
        NotesUserPageController list;
        QSignalSpy loaded(list.list(), &presenter::PagedListController::pageLoaded);
        list.initState();
        QVERIFY(loaded.wait());
        list.create();
        QTRY_COMPARE(nav.calls, QStringList{QStringLiteral("push /u/user-ana/profile/notes/new")});
        // The second load shows that the note returned by the route reached the list without the
        // test calling applyCreated itself.
        QTRY_COMPARE(loaded.count(), 2);
        QCOMPARE(m_gw.requestsTo("post/v1/list-alls").back().param("skip"), std::string("0"));
    }

    void aFailedLoadClosesThePage() {
        m_gw.reply("GET", "post/v1/list-alls", GatewayReply::failure("Falhou"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        NotesUserPageController page;
        page.initState();
        QTRY_COMPARE(dialogs.count(), 1);
        // The page leaves only once the dialog is closed. The helper closes the last one by the id
        // in its fourth argument and expects exactly one request to go back or navigate, so
        // leaving twice would fail too.
        QVERIFY(test::memberPageLeavesAfterDialog(dialogs));
    }

    // The hostile note: its script never runs and its remote picture is never fetched.
    void contentIsShownSafely() {
        NotesDetailsUserPageController details;
        details.setRecord(QVariant::fromValue(memberNoteAt(2)));
        QCOMPARE(details.contentFormat(), QStringLiteral("html"));
        const QString html = presenter::richtext::toSafeHtml(details.content(), false);
        QVERIFY(!html.contains(QStringLiteral("<img"), Qt::CaseInsensitive));
        // The picture's file name must be gone as well, not just its tag, so it cannot remain in
        // another attribute or as text.
        QVERIFY(!html.contains(QStringLiteral("tracker.png")));
        QVERIFY(!html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
        // The readable text has to survive; without this, returning an empty string would pass the
        // checks above.
        QVERIFY(html.contains(QStringLiteral("João 3:16")));
        // The same controller gets one note after another, so format and image must follow the
        // current record and not keep the previous one's.
        details.setRecord(QVariant::fromValue(memberNoteAt(3)));
        QCOMPARE(details.contentFormat(), QStringLiteral("markdown"));
        details.setRecord(QVariant::fromValue(memberNoteAt(0)));
        QCOMPARE(details.contentFormat(), QStringLiteral("plain"));
        // A note without a picture gives an empty address rather than a placeholder.
        QCOMPARE(details.imageUrl(), QString());
        details.setRecord(QVariant::fromValue(memberNoteAt(4)));
        QCOMPARE(details.imageUrl(), QStringLiteral("https://picsum.example.org/nota.png"));
    }
};

VELMAR_TEST_MAIN(TestMemberNotes)
#include "tst_member_notes.moc"
