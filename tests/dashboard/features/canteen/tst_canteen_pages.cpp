/*
 * Drives the canteen list and form controllers through their public properties and methods, with a
 * sample gateway behind them. Results are read from four places: the rows of the list, the bodies
 * and queries the gateway received, the signals of the form, and two global objects that collect
 * overlays, toasts and error dialogs. Those globals outlive a test, so they are reset before each
 * one, and the current church is set again because requests take their church id from it.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "core/features/canteen/domain/entities/canteen.h"
#include "core/features/church/domain/entities/church.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/presenter/state/error_sink.h"
#include "dashboard/features/canteen/canteen_details_page_controller.h"
#include "dashboard/features/canteen/canteen_home_page_controller.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::canteen;

// The canteen list (its requests, the chips, the overlay on every load, the fold-back) and the
// canteen form (the required texts, what it sends, a refused removal).
class TestCanteenPages : public QObject, private test::UsesSampleService {
    Q_OBJECT

    static constexpr const char* kList = "canteen/v1/dashboard-list";

private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        m_service.reset();
        // Toasts, overlays and dialogs are kept in process-wide objects. Without these resets the
        // counts in one test would include what an earlier one left behind.
        presenter::UiFeedback::instance()->resetForTests();
        presenter::ErrorSink::instance()->resetForTests();
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
        m_gw.reply("GET", kList, m_fixtures.reply(kList));
    }

    void listsWithTheOverlayAndFoldsBack() {
        CanteenHomePageController page;
        QAbstractItemModelTester tester(page.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        // Watches the overlay from before the first load. The count must return to zero
        // afterwards, since an overlay left open would keep covering the page.
        QSignalSpy overlay(presenter::UiFeedback::instance(), &presenter::UiFeedback::loadingChanged);
        page.initState();
        QVERIFY(loaded.wait());
        QVERIFY(overlay.count() >= 2);  // shown, then closed
        QTRY_COMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
        QCOMPARE(page.list()->model()->count(), 3);
        QCOMPARE(page.list()->model()->get(0).value("hasLogo").toBool(), true);
        QCOMPARE(page.list()->model()->get(2).value("hasLogo").toBool(), false);
        QVERIFY(!page.list()->showsLoadMore());

        page.list()->selectChip(0, 1);  // "Ativos"
        // Compares the total instead of waiting for a new signal: the spy already holds the first
        // load, so the chip's reload makes two.
        QTRY_COMPARE(loaded.count(), 2);
        const auto requests = m_gw.requestsTo(kList);
        QCOMPARE(requests.back().query, std::string("origin=app&skip=0&limit=30&id=ibe-001&visibility=true"));
        QCOMPARE(page.list()->model()->count(), 3);  // as the service answered

        // Folding back a record without an id stands for a new canteen returned by the form. It
        // joins the list only if it fits the chosen chip.
        Canteen hidden = Canteen::fromMap(test::FixtureStore().message("canteen/v1/insert.post"));
        page.foldBackResult(QVariant::fromValue(hidden), QVariant());
        QCOMPARE(page.list()->model()->count(), 3);  // hidden: not shown under "Ativos"
        // The value true together with an id reports a removal: the row "cnt-2" goes and 3 rows
        // become 2, without another load.
        page.foldBackResult(true, QStringLiteral("cnt-2"));
        QCOMPARE(page.list()->model()->count(), 2);
        // The text for an empty list follows the chosen chip and is available even while rows are
        // shown.
        QCOMPARE(page.emptyText(), QStringLiteral("Ainda não há cantinas ativas. Assim que houver, você verá todas aqui."));
    }

    void requiredTextsAreChecked_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("sent");
        // Spaces alone count as empty, so nothing may be sent.
        QTest::newRow("blanks") << "   " << "Lanches" << false;
        // The text "null" is treated like a missing value, although it has four visible letters.
        QTest::newRow("the word null") << "null" << "Lanches" << false;
        QTest::newRow("one letter is enough") << "Cantina" << "L" << true;
    }
    void requiredTextsAreChecked() {
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(bool, sent);
        CanteenDetailsPageController form;
        // The values are set by property name, as a QML page would set them.
        form.setProperty("title", title);
        form.setProperty("description", description);
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        QSignalSpy closed(&form, &CanteenDetailsPageController::closed);
        form.save();
        if (sent) {
            QTRY_COMPARE(closed.size(), 1);
            const Json body = m_gw.requestsTo("canteen/v1/insert").at(0).json();
            // The whole body is compared as text, so the order of the keys matters as well as the
            // defaults: no logo, orders accepted, visible, and the church from the store.
            QCOMPARE(QString::fromStdString(body.dump()),
                     QStringLiteral(R"({"title":"Cantina","description":"L","logo":"","acceptingOrder":true,)"
                                    R"("church":"ibe-001","visibility":true})"));
        } else {
            // The check fails inside save() itself, so the dialog is already there and no waiting
            // is needed. The typed title must survive the refusal.
            QCOMPARE(dialogs.size(), 1);
            QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Verifique todas as informações"));
            QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Preencha todos os campos obrigatórios."));
            QCOMPARE(form.property("title").toString(), title);
        }
    }

    // The update keeps the stored fields; the page's own choices start over at every opening.
    void anUpdateKeepsTheStoredFields() {
        const Canteen opened = Canteen::fromMap(m_fixtures.message(kList)["items"][0]);
        CanteenDetailsPageController form;
        // The order mode is changed on the first form only. The second form opens the same record
        // and must show "ASAP", so the choice is neither stored in the record nor shared between
        // pages.
        form.setProperty("orderMode", "PRE_ORDER");
        form.setRecord(QVariant::fromValue(opened));
        form.initLoading();
        QCOMPARE(form.property("acceptingOrder").toBool(), true);
        CanteenDetailsPageController again;
        again.setRecord(QVariant::fromValue(opened));
        again.initLoading();
        QCOMPARE(again.property("orderMode").toString(), QStringLiteral("ASAP"));
        // This is the one stored field the test changes after loading; id, owner, creation time
        // and church must come back in the update exactly as they were read.
        form.setProperty("acceptingOrder", false);
        QSignalSpy closed(&form, &CanteenDetailsPageController::closed);
        form.save();
        QTRY_COMPARE(closed.size(), 1);
        const Json body = m_gw.requestsTo("canteen/v1/update").at(0).json();
        QVERIFY(body["acceptingOrder"] == Json(false));
        QVERIFY(body["id"] == Json("cnt-1"));
        QVERIFY(body["owner"] == Json("u-001"));
        QVERIFY(body["createdAt"] == Json("2026-09-10T12:00:00Z"));
        QVERIFY(body["church"] == Json("ibe-001"));
    }

    void aRefusedRemovalLeavesNoResult() {
        // The gateway refuses the removal. The form must then report an error and stay open,
        // because closing with a result would make the list drop a canteen that still exists.
        m_gw.reply("DELETE", "canteen/v1/delete", m_fixtures.reply("canteen/v1/delete", "kept", "delete"));
        CanteenDetailsPageController form;
        form.setRecord(QVariant::fromValue(Canteen::fromMap(m_fixtures.message(kList)["items"][1])));
        form.initLoading();
        QSignalSpy closed(&form, &CanteenDetailsPageController::closed);
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        form.remove();
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(closed.size(), 0);
    }

    // The page closed while its insert waited: the reply neither toasts nor closes anything.
    void closedWhileSavingShowsNothing() {
        // The reply is held for 300 ms, long enough to destroy the form while its request is under
        // way.
        m_gw.reply("POST", "canteen/v1/insert",
                   GatewayReply::delayed(GatewayReply::envelope(m_fixtures.message("canteen/v1/insert.post")), 300));
        QSignalSpy toasts(presenter::UiFeedback::instance(), &presenter::UiFeedback::toastsChanged);
        // Created on the heap so that the test can end its life in the middle of the save.
        auto* form = new CanteenDetailsPageController;
        form->setProperty("title", "Cantina");
        form->setProperty("description", "Lanches");
        QSignalSpy closed(form, &CanteenDetailsPageController::closed);
        form->save();
        // Waits until the request has really been sent; deleting the form earlier would test a
        // save that never started.
        QTRY_COMPARE(m_gw.requestsTo("canteen/v1/insert").size(), size_t(1));
        delete form;
        // 600 ms is well past the delayed reply, so the save has had its chance to resume and to
        // do something with the deleted form.
        QTest::qWait(600);
        QVERIFY(toasts.isEmpty());
        QCOMPARE(closed.size(), 0);
    }
};

VELMAR_TEST_MAIN(TestCanteenPages)
#include "tst_canteen_pages.moc"
