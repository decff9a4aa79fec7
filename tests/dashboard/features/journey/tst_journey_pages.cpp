/*
 * Exercises the journey pages from the list of tracks down to the forms for a track, a stage and a
 * step. The lists load in pages from m_gw, and a form's result returns to its list through
 * foldBack: a record adds or replaces a row, true removes one, and a null value means the form was
 * left without saving. Forms take their record with setRecord before initLoading, which decides
 * whether they create, edit or refuse to open. The tests compare rows, dialogs and request bodies,
 * and wait wherever a reply comes in between.
 */
#include "tests/support/test_support.h"
#include "tests/support/record_list_ids.h"

#include "tests/support/sample_service.h"
#include "core/features/journey/domain/entities/journey_records.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/journey/journey_dashboard_page_controller.h"
#include "dashboard/features/journey/journey_form_rules.h"
#include "dashboard/features/journey/journey_stage_page_controller.h"
#include "dashboard/features/journey/journey_track_form_controller.h"
#include "dashboard/features/journey/journey_track_pages_controller.h"
#include "tests/support/recording_navigator.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::journey;
using velmar::test::GatewayReply;

namespace {
// The id jt-000 is what the stage list must send as its track parameter and what new stages and
// steps must carry in their bodies.
JourneyTrack firstTrack() { return JourneyTrack::fromMap(Json{{"id", "jt-000"}, {"title", "Primeiros Passos"}}); }
// The title repeats the id. Without an order the key is left out, so the stage has no order at all
// instead of an order of 0.
JourneyStage stageOf(const char* id, std::optional<qint64> order) {
    Json map{{"id", id}, {"title", id}};
    if (order) map["order"] = *order;
    return JourneyStage::fromMap(map);
}
}  // namespace

class TestJourneyPages : public QObject, private test::UsesSampleService {
    Q_OBJECT

    std::vector<std::string> askedTracks() {
        // One request becomes "skip/limit/visibility". With no visibility chip chosen the last
        // part is the text "null", as in "0/15/null".
        std::vector<std::string> out;
        for (const auto& r : m_gw.requestsTo("journey_tracks/v1/dashboard-list"))
            out.push_back(r.param("skip") + "/" + r.param("limit") + "/" + r.param("visibility"));
        return out;
    }

private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        m_service.reset();
        // 29 tracks: 15, then 14.
        m_gw.on("GET", "journey_tracks/v1/dashboard-list", [this](const test::GatewayRequest& r) {
            // A skip of "0" gets the first 15 tracks and any other skip the remaining 14, so the
            // handler fits pages of 15.
            return m_fixtures.reply("journey_tracks/v1/dashboard-list", r.param("skip") == "0" ? "first" : "second");
        });
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
    }

    // 15 a page; the view near its end asks for the next page once, and nothing after the last.
    void pagesOfFifteenAndTheScrollTrigger() {
        JourneyDashboardPageController page;
        presenter::ModuleListController* tracks = page.tracks();
        // Watches the model's signals during the loads and fails the test if inserted rows and
        // announced rows do not agree.
        QAbstractItemModelTester tester(tracks->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(tracks, &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(tracks->model()->count(), 15);
        QVERIFY(tracks->showsLoadMore());
        // The arguments are the position and the full extent, and their difference is the distance
        // left to the end.
        tracks->scrolledTo(100, 1000);  // 900 px from the end: too far
        // Time for a wrongly sent request to reach the gateway before the requests are counted.
        QTest::qWait(50);
        QCOMPARE(askedTracks().size(), size_t(1));
        // 300 px are left now, which is near enough to start the next page.
        tracks->scrolledTo(700, 1000);
        tracks->scrolledTo(800, 1000);  // while that page loads: nothing more
        QVERIFY(loaded.wait());
        QCOMPARE(tracks->model()->count(), 29);
        QVERIFY(!tracks->showsLoadMore());  // a page of 14 is the last
        // At the very end, but the short page of 14 already marked the list as complete, so no
        // third request follows.
        tracks->scrolledTo(1000, 1000);
        QTest::qWait(50);
        // The full comparison proves that there were two requests, the second skipping the 15 rows
        // already loaded.
        QCOMPARE(askedTracks(), (std::vector<std::string>{"0/15/null", "15/15/null"}));
        QCOMPARE(tracks->model()->get(0).value("church").toMap().value("id").toString(), QStringLiteral("ibe-001"));
    }

    // A new track joins the top; an edited copy that no longer passes the chip leaves; true removes.
    void detailsResultsFoldBack() {
        JourneyDashboardPageController page;
        presenter::ModuleListController* tracks = page.tracks();
        QSignalSpy loaded(tracks, &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        const JourneyTrack created = JourneyTrack::fromMap(Json{{"id", "jt-new"}, {"title", "Nova trilha"}, {"visibility", true}});
        // Null in place of an id means a new track. This list puts it first, whereas the group
        // list adds it at the end.
        tracks->foldBack(presenter::listRecord(created), QVariant());
        QCOMPARE(test::rowIds(tracks->model()).first(), QStringLiteral("jt-new"));
        // The row has to keep the typed track beside the values shown, so that a details page can
        // be opened with it.
        QVERIFY(tracks->model()->recordAt<JourneyTrack>(0, QStringLiteral("jt-new")).has_value());
        // The value true in place of a record reports a deletion, and the id says which row goes.
        tracks->foldBack(true, QStringLiteral("jt-001"));
        QVERIFY(!test::rowIds(tracks->model()).contains("jt-001"));

        tracks->selectChip(0, 1);  // "Visíveis": the first page again, with the chip's value
        // The first load and the reload after the chip make two. Waiting for it ensures that row 0
        // below comes from the filtered list.
        QTRY_COMPARE(loaded.count(), 2);
        QCOMPARE(askedTracks().back(), std::string("0/15/true"));
        // The text follows the chosen chip and can be read while the list has rows.
        QCOMPARE(page.emptyText(), QStringLiteral("Ainda não há jornadas visíveis. Assim que houver, você verá todas aqui."));
        JourneyTrack hidden = JourneyTrack::fromMap(json::fromVariant(tracks->model()->get(0)));
        // The chip asks for visible tracks, so a track saved as hidden no longer belongs in this
        // list and its row must go.
        hidden.visibility = false;
        tracks->foldBack(presenter::listRecord(hidden), QString(*hidden.id));
        QVERIFY(!test::rowIds(tracks->model()).contains(*hidden.id));
    }

    // A failed load shows "Ops!" with the page's prefix; the page keeps its rows and stays.
    void aFailureKeepsThePage() {
        JourneyDashboardPageController page;
        presenter::ModuleListController* tracks = page.tracks();
        QSignalSpy loaded(tracks, &presenter::PagedListController::pageLoaded);
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        QSignalSpy closing(tracks, &presenter::ModuleListController::closeRequested);
        page.initState();
        QVERIFY(loaded.wait());
        // Replaces the paging handler from init, so the first page has loaded and the next request
        // fails.
        m_gw.reply("GET", "journey_tracks/v1/dashboard-list", GatewayReply::failure("Sem permissão"));
        tracks->loadMore();
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Ops!"));
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Erro ao carregar jornadas: Sem permissão"));
        QCOMPARE(tracks->model()->count(), 15);

        // This page fails on its first load and has no rows to keep. It shows the dialog and also
        // marks the first page as failed, unlike the home list, where the retry box stands alone.
        JourneyDashboardPageController first;
        first.initState();
        QTRY_COMPARE(dialogs.count(), 2);
        QVERIFY(first.tracks()->firstPageFailed());
        // A request to close could come after the dialog, so it gets time to show up before the
        // count is checked.
        QTest::qWait(50);
        QCOMPARE(closing.count(), 0);
    }

    // Stages come in the service's order; every return sorts them, those without an order last.
    void stagesSortAfterEveryReturn() {
        JourneyTrackStagesPageController page;
        OrderedListController* stages = page.stages();
        QAbstractItemModelTester tester(stages->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(stages, &presenter::PagedListController::pageLoaded);
        // The track must be set before initState, because its id goes out with the first request
        // for stages.
        page.setTrack(QVariant::fromValue(firstTrack()));
        page.initState();
        QVERIFY(loaded.wait());
        // js-003 comes first as the service sent it, so loading alone does not sort.
        QCOMPARE(test::rowIds(stages->model()), (QStringList{"js-003", "js-001", "js-002", "js-004"}));
        QVERIFY(!stages->canLoadMore());  // 4 of 30
        QCOMPARE(m_gw.lastRequest().param("track"), std::string("jt-000"));
        // A null result changes nothing and does not sort either, which is why js-003 is still
        // first.
        stages->foldBack(QVariant(), QVariant());  // the new page left without saving
        QCOMPARE(test::rowIds(stages->model()).first(), QStringLiteral("js-003"));
        // Order 4 puts the new stage after js-003 and before js-004, which has no order. The older
        // stages move into ascending order in the same step.
        stages->foldBack(presenter::listRecord(stageOf("js-new", 4)), QVariant());
        QCOMPARE(test::rowIds(stages->model()), (QStringList{"js-001", "js-002", "js-003", "js-new", "js-004"}));
        // With order 5 instead of its old one, js-001 leaves the top and goes behind js-new with
        // 4, but still ahead of js-004.
        stages->foldBack(presenter::listRecord(stageOf("js-001", 5)), QStringLiteral("js-001"));
        QCOMPARE(test::rowIds(stages->model()), (QStringList{"js-002", "js-003", "js-new", "js-001", "js-004"}));
        stages->foldBack(true, QStringLiteral("js-002"));
        // The new stage enters at the top before the sort. Since js-003 also has order 3 and the
        // sort is stable, js-eq stays in front of it.
        stages->foldBack(presenter::listRecord(stageOf("js-eq", 3)), QVariant());  // equal orders keep their places
        QCOMPARE(test::rowIds(stages->model()), (QStringList{"js-eq", "js-003", "js-new", "js-001", "js-004"}));
        // After these moves the typed record must have travelled with its row: row 1 has to give
        // the stage js-003.
        QVERIFY(stages->model()->recordAt<JourneyStage>(1, QStringLiteral("js-003")).has_value());
        // The singular is used for exactly one step. Two steps, none and a missing list take the
        // plural.
        QCOMPARE(page.stepsText(stages->model()->get(1).value("steps")), QStringLiteral("2 passos"));
        QCOMPARE(page.stepsText(QVariantList{QVariantMap{}}), QStringLiteral("1 passo"));
        QCOMPARE(page.stepsText(QVariant()), QStringLiteral("0 passos"));
    }

    // Plus treats an empty or unreadable text as 1 and so gives 2. Minus does not go below 1 and
    // hands an empty or unreadable text back unchanged.
    void orderButtons_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plus");
        QTest::addColumn<QString>("minus");
        QTest::newRow("empty") << "" << "2" << "";
        QTest::newRow("one") << "1" << "2" << "1";
        QTest::newRow("three") << "3" << "4" << "2";
        QTest::newRow("not a number") << "x" << "2" << "x";
    }
    void orderButtons() {
        QFETCH(QString, text);
        QFETCH(QString, plus);
        QFETCH(QString, minus);
        QCOMPARE(orderPlus(text), plus);
        QCOMPARE(orderMinus(text), minus);
    }

    // Checks run in order and send nothing; a typed order that is no integer fails with the prefix.
    void stageFormChecksAndBody() {
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        JourneyStagePageController page;
        // A bare track, without a stage, opens the form for a new stage of that track.
        page.setRecord(QVariant::fromValue(firstTrack()));
        page.initLoading();
        QVERIFY(page.opened());
        page.save();
        QCOMPARE(dialogs.last().at(1).toString(), QStringLiteral("Por favor, informe um título válido"));
        // One space is enough for the title check, so the next save gets as far as the
        // description.
        page.setProperty("title", " ");
        page.save();
        QCOMPARE(dialogs.last().at(1).toString(), QStringLiteral("Por favor, informe uma descrição válida"));
        page.setProperty("description", "D");
        page.setProperty("orderText", "2a");
        page.save();
        // The first two refusals were read right after save, but the unreadable order is reported
        // later, so this one is waited for.
        QTRY_COMPARE(dialogs.count(), 3);
        QVERIFY(dialogs.last().at(1).toString().startsWith("Erro ao criar etapa: "));
        QCOMPARE(dialogs.last().at(0).toString(), kCheckTitle);
        // The form must be released after the failure, otherwise the corrected save further down
        // could not go out.
        QVERIFY(!page.saving());
        QCOMPARE(m_gw.requestsTo("journey_stages/v1/insert").size(), size_t(0));
        page.setProperty("orderText", "1");
        page.save();
        QTRY_COMPARE(m_gw.requestsTo("journey_stages/v1/insert").size(), size_t(1));
        // The typed "1" becomes the number 1, and a new stage sends its time limit as null. The
        // title is sent with its blank as typed.
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().body),
                 QStringLiteral(R"({"title":" ","track":"jt-000","description":"D","order":1,"skippable":false,"timeLimitDays":null,"church":"ibe-001"})"));
    }

    // An edited stage keeps its time limit; a stage page without its track leaves for the list.
    void stageDetailsSendsWhatItHad() {
        JourneyStagePageController page;
        JourneyStage stage = stageOf("js-001", 2);
        stage.timeLimitDays = 7;
        // A map holding both track and stage opens the form for editing that stage.
        page.setRecord(QVariantMap{{"track", QVariant::fromValue(firstTrack())}, {"stage", QVariant::fromValue(stage)}});
        page.initLoading();
        QVERIFY(page.opened());
        QVERIFY(page.editing());
        QSignalSpy loaded(page.steps(), &presenter::PagedListController::pageLoaded);
        // The steps arrive after initLoading has returned, so a spy attached this late still
        // catches the load.
        QVERIFY(loaded.wait());
        QCOMPARE(test::rowIds(page.steps()->model()), (QStringList{"jp-002", "jp-001", "jp-003"}));
        page.setProperty("description", "Nova");
        // An emptied order field is sent as null, which clears the order of 2 the stage had.
        page.setProperty("orderText", "");
        page.save();
        QTRY_COMPARE(m_gw.requestsTo("journey_stages/v1/update").size(), size_t(1));
        const Json body = m_gw.lastRequest().json();
        QVERIFY(body["id"] == Json("js-001"));
        // The test sets no time limit on the form, so the 7 has to be carried over from the stored
        // stage.
        QVERIFY(body["timeLimitDays"] == Json(7));
        QVERIFY(body["order"].is_null());

        JourneyStagePageController lost;
        // A map with a track but no stage is refused, while the bare track used for a new stage is
        // accepted. The form of the record decides, not just the presence of a track.
        lost.setRecord(QVariantMap{{"track", QVariant::fromValue(firstTrack())}});
        lost.initLoading();
        QVERIFY(!lost.opened());
    }

    void stepPageSendsNoDescriptionAndNeverUpdates() {
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        const QVariantMap pair{{"track", QVariant::fromValue(firstTrack())}, {"stage", QVariant::fromValue(stageOf("js-001", 1))}};
        JourneyStepPageController fresh;
        fresh.setRecord(pair);
        fresh.initLoading();
        QVERIFY(fresh.opened());
        fresh.setProperty("title", "Oração");
        fresh.setProperty("description", "Ore por alguém");
        fresh.save();
        QTRY_COMPARE(m_gw.requestsTo("journey_steps/v1/insert").size(), size_t(1));
        // The description typed above is absent from the body, and the untouched order goes as
        // null.
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().body),
                 QStringLiteral(R"({"title":"Oração","stage":"js-001","track":"jt-000","church":"ibe-001","skippable":false,"order":null})"));

        QVariantMap withStep = pair;
        withStep.insert("step", QVariant::fromValue(JourneyStep::fromMap(Json{{"id", "jp-001"}, {"title", "Conversa"}, {"description", "Com o pastor"}})));
        JourneyStepPageController existing;
        existing.setRecord(withStep);
        existing.initLoading();
        QVERIFY(existing.opened());
        // The step has no order, and its field shows "0" instead of staying empty.
        QCOMPARE(existing.property("orderText").toString(), QStringLiteral("0"));
        existing.save();
        QCOMPARE(dialogs.last().at(1).toString(), QStringLiteral("A atualização de passos não está implementada"));
        // Still the one insert from the new step above: saving the existing step ended at the
        // dialog and sent nothing.
        QCOMPARE(m_gw.requestsTo("journey_steps/v1/insert").size(), size_t(1));
    }

    // A new track without a cover goes with null and visible; a failure brings the form back.
    void trackFormSavesAndFails() {
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        JourneyTrackFormController form;
        // A null record opens an empty form for a new track.
        form.setRecord(QVariant());
        form.initLoading();
        form.setProperty("title", "Nova trilha");
        form.setProperty("description", "Criada agora");
        m_gw.reply("POST", "journey_tracks/v1/insert", GatewayReply::failure("Título repetido"));
        form.save();
        // Read before the reply can be handled, so saving has to be switched on inside save
        // itself.
        QVERIFY(form.saving());
        QTRY_VERIFY(!form.saving());
        QCOMPARE(dialogs.last().at(1).toString(), QStringLiteral("Erro ao criar jornada: Título repetido"));
        // A missing cover is null for a track, where a group sends an empty string.
        QVERIFY(m_gw.lastRequest().json()["cover"].is_null());
        QVERIFY(m_gw.lastRequest().json()["visibility"] == Json(true));
        QCOMPARE(form.property("title").toString(), QStringLiteral("Nova trilha"));

        // A delete answered false is a failure: the page stays.
        JourneyTrackFormController edit;
        edit.setRecord(QVariant::fromValue(firstTrack()));
        edit.initLoading();
        // Opening again with a null record must not turn the edit form into an empty one, or
        // remove would lose the track it is meant to delete.
        edit.setRecord(QVariant());
        edit.initLoading();  // filled once
        QVERIFY(edit.editing());
        // The service answers the delete without an error, but with the value false, and that has
        // to be reported like a failure.
        m_gw.reply("DELETE", "journey_tracks/v1/delete", m_fixtures.reply("journey_tracks/v1/delete", "false", "DELETE"));
        // The spy already holds the dialog of the failed insert, so the new one is counted from
        // here.
        const int before = dialogs.count();
        edit.remove();
        QTRY_COMPARE(dialogs.count(), before + 1);
        QVERIFY(dialogs.last().at(1).toString().startsWith("Erro ao excluir jornada: "));
    }

    // The page closed while its save or delete waited: the answer neither closes a route, nor
    // shows a dialog or a toast, nor leaves the loading overlay up.
    void closedWhileSavingShowsNothing_data() {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("removing");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<bool>("fails");
        QTest::newRow("new track stored") << false << false << "POST" << "journey_tracks/v1/insert" << false;
        QTest::newRow("new track refused") << false << false << "POST" << "journey_tracks/v1/insert" << true;
        QTest::newRow("edited track stored") << true << false << "PUT" << "journey_tracks/v1/update" << false;
        QTest::newRow("edited track refused") << true << false << "PUT" << "journey_tracks/v1/update" << true;
        QTest::newRow("track removed") << true << true << "DELETE" << "journey_tracks/v1/delete" << false;
    }
    void closedWhileSavingShowsNothing() {
        QFETCH(bool, stored);
        QFETCH(bool, removing);
        QFETCH(QString, method);
        QFETCH(QString, endpoint);
        QFETCH(bool, fails);
        const std::string verb = method.toStdString(), path = endpoint.toStdString();
        // The reply, good or bad, is held back for 300 ms so that it arrives after the form has
        // been deleted.
        m_gw.reply(verb, path,
                   GatewayReply::delayed(fails ? GatewayReply::failure("Título repetido") : m_fixtures.reply(path, {}, verb), 300));
        // The navigator and the spies watch objects that outlive the form, so they still record
        // what a late reply sets off.
        test::RecordingNavigator nav;
        QSignalSpy toasts(presenter::UiFeedback::instance(), &presenter::UiFeedback::toastsChanged);
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        // Made with new because the form must be destroyed in the middle of the test, not at the
        // end of its scope.
        auto* form = new JourneyTrackFormController;
        form->setRecord(stored ? QVariant::fromValue(firstTrack()) : QVariant());
        form->initLoading();
        form->setProperty("title", "Nova trilha");
        form->setProperty("description", "Criada agora");
        if (removing)
            form->remove();
        else
            form->save();
        // The request has to be on its way before the form is deleted, or there would be no answer
        // left to ignore.
        QTRY_COMPARE(m_gw.requestsTo(path).size(), size_t(1));
        delete form;
        // Twice the delay of the reply, so the answer has come in before the silence is checked.
        QTest::qWait(600);
        QVERIFY(nav.calls.isEmpty());
        QVERIFY(dialogs.isEmpty());
        QVERIFY(toasts.isEmpty());
        // The save raised the overlay, and it must come down even though the form that raised it
        // no longer exists.
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
    }
};

// The test class with Q_OBJECT is declared in this source, so the generated moc code is included
// at the end, where the class is already known.
VELMAR_TEST_MAIN(TestJourneyPages)
#include "tst_journey_pages.moc"
