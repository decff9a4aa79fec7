/*
 * Drives the ministry list page and the ministry details page against a scripted gateway. The list
 * tests script the dashboard-list reply, call initState and wait for the load to settle, then look
 * at rows, chips, the failed state and the queries sent. The details tests fill the form through
 * Qt properties, call save or remove, and read either the recorded request or the toast or dialog
 * that follows. The current church, toasts and dialogs live in process-wide singletons, so init
 * sets up the service and the church again before every test function.
 */
#include "tests/support/test_support.h"
#include "tests/support/quiet_after_close.h"
#include "tests/support/recording_navigator.h"

#include "tests/support/sample_service.h"
#include "core/features/ministry/domain/entities/ministry.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/ministry/ministry_details_page_controller.h"
#include "dashboard/features/ministry/ministry_home_page_controller.h"
#include "core/shared/presenter/ui_feedback.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::ministry;
using velmar::test::GatewayReply;

class TestMinistryPages : public QObject, private test::UsesSampleService {
    Q_OBJECT

    std::vector<std::string> asked() {
        // Gives one "skip/id/visibility" string per list request, in the order sent, for example
        // "0/ibe-001/true". Comparing the whole vector therefore checks how many requests went out
        // as well as what each one asked.
        std::vector<std::string> out;
        for (const auto& r : m_gw.requestsTo("ministry/v1/dashboard-list"))
            out.push_back(r.param("skip") + "/" + r.param("id") + "/" + r.param("visibility"));
        return out;
    }

private slots:
    void initTestCase() { m_service.start(); }
    // Qt Test runs this before each test function and each data row. The reply set here is the
    // default list, which a test replaces by scripting the same route again. Church ibe-001 is the
    // id the list queries carry and the church an insert sends.
    void init() {
        m_service.reset();
        m_gw.reply("GET", "ministry/v1/dashboard-list", m_fixtures.reply("ministry/v1/dashboard-list"));
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
    }

    void listChipsAndFoldBack() {
        MinistryHomePageController page;
        presenter::ModuleListController* list = page.ministries();
        // Stays alive for the whole function, so the first load, the folded-in row and the chip's
        // reload are all checked for consistent model signals.
        QAbstractItemModelTester tester(list->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Created before initState so that the first load is counted; the count of 2 awaited later
        // includes it.
        QSignalSpy loaded(list, &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(list->model()->count(), 3);
        QVERIFY(!page.hasImage(list->model()->get(1).value("image")));  // the text "null"
        QVERIFY(page.hasImage(list->model()->get(0).value("image")));
        // A new ministry joins the end, whatever its title.
        const Ministry created =
            Ministry::fromMap(Json{{"_id", "mi-new"}, {"title", "Crianças"}, {"church", "ibe-001"}, {"visibility", true}});
        // Folding back works on the rows already held: three were loaded, so the new one lands at
        // index 3. It sends no list request, which the two-entry asked() check below confirms.
        list->foldBack(presenter::listRecord(created), QVariant());
        QCOMPARE(list->model()->get(3).value("id").toString(), QStringLiteral("mi-new"));

        // The empty reply has to be in place before the chip changes, because selecting a chip
        // asks the service again.
        m_gw.reply("GET", "ministry/v1/dashboard-list", m_fixtures.reply("ministry/v1/dashboard-list", "empty"));
        list->selectChip(0, 1);
        QTRY_COMPARE(loaded.count(), 2);
        QVERIFY(list->showsEmptyState());
        QCOMPARE(page.emptyText(), QStringLiteral("Ainda não há ministérios ativos. Assim que houver, você verá todos aqui."));
        // Both queries start at skip 0: a chip change restarts the list instead of continuing
        // after the rows already shown. The first chip sends no visibility filter (null), the
        // second sends true.
        QCOMPARE(asked(), (std::vector<std::string>{"0/ibe-001/null", "0/ibe-001/true"}));
        // Saved unpublished while "Ativos" is selected: it does not join the shown rows.
        Ministry unpublished = created;
        unpublished.visibility = false;
        list->foldBack(presenter::listRecord(unpublished), QVariant());
        QCOMPARE(list->model()->count(), 0);
    }

    // A failed first page stays on the page with its retry; the retry loads it.
    void aFailedFirstPageOffersRetry() {
        m_gw.reply("GET", "ministry/v1/dashboard-list", GatewayReply::failure("Serviço indisponível"));
        MinistryHomePageController page;
        // Both spies exist before initState, so a dialog or close request raised early in the load
        // would still be counted.
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        QSignalSpy closing(page.ministries(), &presenter::ModuleListController::closeRequested);
        page.initState();
        QTRY_VERIFY(page.ministries()->firstPageFailed());
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Ocorreu um erro"));
        QCOMPARE(closing.count(), 0);
        // The good reply replaces the failing one before retry() sends its request; the rows
        // arrive later, hence the polling check.
        m_gw.reply("GET", "ministry/v1/dashboard-list", m_fixtures.reply("ministry/v1/dashboard-list"));
        page.ministries()->retry();
        QTRY_COMPARE(page.ministries()->model()->count(), 3);
        QVERIFY(!page.ministries()->firstPageFailed());
    }

    // "church" given as an object fails the whole page.
    void aWrongRecordFailsThePage() {
        m_gw.reply("GET", "ministry/v1/dashboard-list", m_fixtures.reply("ministry/v1/dashboard-list", "church-object"));
        MinistryHomePageController page;
        page.initState();
        QTRY_VERIFY(page.ministries()->firstPageFailed());
        // The model stays empty: a page that fails to parse is not shown in part.
        QCOMPARE(page.ministries()->model()->count(), 0);
    }

    // The first failing check alone answers, as a toast; lengths count after trimming.
    void checksInOrder_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("phoneTyped");
        QTest::addColumn<bool>("phoneValid");
        QTest::addColumn<QString>("problem");
        // Six characters as typed but only two after trimming, below the minimum of three.
        QTest::newRow("two letters in blanks") << "  ab  " << "" << "" << "" << "" << true
                                               << "Informe um nome com pelo menos 3 caracteres.";
        // The text "null" has four characters and would pass on length alone, yet it counts as a
        // missing title.
        QTest::newRow("title null text") << "null" << "Ministério" << "" << "" << "" << true
                                         << "Informe um nome com pelo menos 3 caracteres.";
        // " abc " trims to exactly three characters and passes, so the check moves on to the
        // content, where "curto" has five of the six needed.
        QTest::newRow("short about") << " abc " << "curto" << "" << "" << "" << true
                                     << "Descreva o ministério em ao menos 6 caracteres.";
        // "cinco" is one character short. The rows below leave the subtitle empty and get past
        // this check, so it applies only to a filled one.
        QTest::newRow("short subtitle") << "abc" << "Sobre nós" << "cinco" << "" << "" << true
                                        << "Informe um subtítulo com no mínimo 6 caracteres.";
        QTest::newRow("no at sign") << "abc" << "Sobre nós" << "" << "louvor.exemplo.com" << "" << true
                                    << "Insira um endereço de e-mail válido.";
        QTest::newRow("invalid phone") << "abc" << "Sobre nós" << "" << "" << "1199" << false
                                       << "Insira um número de telefone válido.";
        // phoneValid is false here too, but nothing was typed, so the phone is not judged.
        // Subtitle, email and phone may all stay empty.
        QTest::newRow("all good") << " abc " << "Sobre nós" << "" << "" << "" << false << "";
    }
    void checksInOrder() {
        QFETCH(QString, title);
        QFETCH(QString, content);
        QFETCH(QString, subtitle);
        QFETCH(QString, email);
        QFETCH(QString, phoneTyped);
        QFETCH(bool, phoneValid);
        QFETCH(QString, problem);
        MinistryDetailsPageController page;
        // setProperty finds the property by name at run time. A name the class does not declare
        // would only create a dynamic property, so a renamed one still compiles and shows up as a
        // wrong result.
        page.setProperty("title", title);
        page.setProperty("content", content);
        page.setProperty("subtitle", subtitle);
        page.setProperty("email", email);
        page.setProperty("phoneTyped", phoneTyped);
        page.setProperty("phoneValid", phoneValid);
        QCOMPARE(page.problemText(), problem);
    }

    void newMinistryBody() {
        QSignalSpy toasts(presenter::UiFeedback::instance(), &presenter::UiFeedback::toastsChanged);
        MinistryDetailsPageController page;
        // No record is set, so save() goes to insert rather than update.
        page.initLoading();
        page.setProperty("title", " Crianças ");
        page.setProperty("content", "Ministério infantil");
        page.setProperty("email", "  ");
        page.save();
        QTRY_COMPARE(m_gw.requestsTo("ministry/v1/insert").size(), size_t(1));
        // Compared as text, so key order and the explicit nulls count too. The title keeps its
        // outer spaces, since trimming serves only the checks, while an email of blanks becomes
        // null. Church comes from the store, and visibility is true without being set.
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().body),
                 QStringLiteral(R"({"title":" Crianças ","subtitle":null,"content":"Ministério infantil","image":null,"email":null,)"
                                R"("phone":null,"ministerialVideoUrl":null,"church":"ibe-001","visibility":true})"));
        QTRY_VERIFY(!toasts.isEmpty());
    }

    // Editing keeps what the page has no field for; the stored phone gets its "+".
    void editKeepsTheRest() {
        const Ministry stored = Ministry::fromMap(m_fixtures.message("ministry/v1/find"));
        QCOMPARE(MinistryDetailsPageController::storedPhoneForField(stored.phone), QStringLiteral("+5511988887777"));
        QCOMPARE(MinistryDetailsPageController::storedPhoneForField(QStringLiteral("null")), QString());
        MinistryDetailsPageController page;
        // The record is handed over before initLoading, and the initial phone is read only after
        // both.
        page.setRecord(QVariant::fromValue(stored));
        page.initLoading();
        QCOMPARE(page.initialPhone(), QStringLiteral("+5511988887777"));
        page.setProperty("phone", "+5511988887777");  // as the phone field reports it
        page.setProperty("phoneTyped", "(11) 98888-7777");
        page.setProperty("visibility", false);
        page.save();
        QTRY_COMPARE(m_gw.requestsTo("ministry/v1/update").size(), size_t(1));
        const Json body = m_gw.lastRequest().json();
        // The page is never given this value or createdAt; both must come through from the stored
        // record, or an edit would wipe them.
        QVERIFY(body["ministerialVideoUrl"] == Json("https://videos.exemplo.com.br/louvor"));
        QVERIFY(body["phone"] == Json("+5511988887777"));
        QVERIFY(body["visibility"] == Json(false));
        QVERIFY(body["id"] == Json("mi-001"));
        QVERIFY(body["createdAt"] == Json("2026-10-01T12:00:00Z"));
    }

    // A delete answered false fails; its dialog closes the page.
    void refusedDeleteIsAFailure() {
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        m_gw.reply("DELETE", "ministry/v1/delete", m_fixtures.reply("ministry/v1/delete", "false", "DELETE"));
        MinistryDetailsPageController page;
        page.setRecord(QVariant::fromValue(Ministry::fromMap(m_fixtures.message("ministry/v1/find"))));
        page.initLoading();
        page.remove();
        QTRY_COMPARE(dialogs.count(), 1);
    }

    // The page closed while its insert waited: the reply neither toasts nor closes anything.
    void closedWhileSavingShowsNothing() {
        // The 300 ms delay leaves time to delete the page after the request has gone out and
        // before the reply arrives.
        m_gw.reply("POST", "ministry/v1/insert",
                   GatewayReply::delayed(GatewayReply::envelope(m_fixtures.message("ministry/v1/insert.post")), 300));
        test::QuietAfterClose watch;
        // On the heap so that it can be destroyed in the middle of the save.
        auto* page = new MinistryDetailsPageController;
        page->setProperty("title", "Crianças");
        page->setProperty("content", "Ministério infantil");
        page->save();
        // Deleting before the request was recorded would leave no pending reply to test.
        QTRY_COMPARE(m_gw.requestsTo("ministry/v1/insert").size(), size_t(1));
        delete page;
        watch.verifyQuiet();
    }
};

VELMAR_TEST_MAIN(TestMinistryPages)
#include "tst_ministry_pages.moc"
