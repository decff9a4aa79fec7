/*
 * Drives the programme list controller and the recurrence editor controller against a sample
 * service that answers from fixtures and records the requests it gets. The list tests start a page
 * with initState, wait on pageLoaded, and then check both the model and the recorded queries. The
 * editor tests fill a form, or open a stored record with setRecord and then initLoading, and
 * follow save or remove to the request body and the closed signal. Gateway, error sink and current
 * church are shared between tests, so init puts them back before each one. Replies arrive
 * asynchronously, which is why spies are created before the action they watch.
 */
#include "tests/support/test_support.h"
#include "core/shared/presenter/ui_feedback.h"
#include "tests/support/record_list_ids.h"

#include "tests/support/sample_service.h"
#include "core/features/church/domain/entities/church.h"
#include "core/features/schedule/domain/entities/schedule.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/schedule/schedule_details_page_controller.h"
#include "dashboard/features/schedule/schedules_dashboard_page_controller.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::schedule;
using velmar::test::GatewayReply;
using velmar::test::GatewayRequest;

// The programme list (where paging ends, what each chip asks for, the stale reply, the fold-back,
// a failed load) and the recurrence editor (its rules, what it sends, a refused removal).
class TestSchedulePages : public QObject, private test::UsesSampleService {
    Q_OBJECT

    static constexpr const char* kList = "schedule/v1/dashboard-list";

    // Flattens each recorded list request to id/skip/limit/visibility, for example
    // "ibe-001/0/30/false". Comparing the whole vector also catches an extra request or a wrong
    // order, not just a wrong parameter.
    std::vector<std::string> asked() {
        std::vector<std::string> out;
        for (const auto& r : m_gw.requestsTo(kList))
            out.push_back(r.param("id") + "/" + r.param("skip") + "/" + r.param("limit") + "/" + r.param("visibility"));
        return out;
    }
    // Three full pages by skip.
    void serveThreePages() {
        // The fixture follows from the requested skip: 0 gives page1, 30 gives page2, 60 gives
        // page3. This holds only while the page size is 30, and a load past the end would ask for
        // a page4 fixture.
        m_gw.on("GET", kList, [this](const GatewayRequest& r) {
            const int page = std::stoi(r.param("skip")) / 30 + 1;
            return m_fixtures.reply(kList, "page" + std::to_string(page));
        });
    }

private slots:
    void initTestCase() { m_service.start(); }
    // Qt Test runs this before each test function and each data row, so replies set with
    // m_gw.reply and dialogs raised in one row do not leak into the next.
    void init() {
        m_service.reset();
        presenter::ErrorSink::instance()->resetForTests();
        // This id is what the list sends as "id" and what the editor writes as "church", so the
        // expected "ibe-001" values below depend on it.
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
    }

    // The first two rows both hold 30 items, so the item count alone cannot decide: the page count
    // in the reply must also say whether more follows. The third row ends the list because it came
    // back short.
    void pagingEndsAtTheLastPageOrAShortOne_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("more");
        QTest::newRow("30 of 1 page") << "full-one" << false;
        QTest::newRow("30 of 3 pages") << "page1" << true;
        QTest::newRow("a short page") << "short" << false;
    }
    void pagingEndsAtTheLastPageOrAShortOne() {
        QFETCH(QString, fixture);
        m_gw.reply("GET", kList, m_fixtures.reply(kList, fixture.toStdString()));
        SchedulesDashboardPageController page;
        // Checks the model's signals and indexes while rows arrive, and reports a broken model
        // contract as a failure of this test.
        QAbstractItemModelTester tester(page.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        // QTEST compares with the "more" column of the current data row.
        QTEST(page.list()->showsLoadMore(), "more");
        // The first load sends one request, from skip 0 with limit 30, and the chip chosen at the
        // start sends the text "null" as its visibility.
        QCOMPARE(asked(), (std::vector<std::string>{"ibe-001/0/30/null"}));
    }

    void threePagesThenTheEnd() {
        serveThreePages();
        SchedulesDashboardPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        page.list()->loadMore();
        // The spy counts from the start of the test, so the second load is count 2 and the third
        // is count 3. Waiting for each count keeps loadMore from being called while a load is
        // still running.
        QTRY_COMPARE(loaded.count(), 2);
        QVERIFY(page.list()->showsLoadMore());
        page.list()->loadMore();
        QTRY_COMPARE(loaded.count(), 3);
        // Three pages of 30 are appended to one another, not swapped in, so 90 rows remain and the
        // third page hides the button.
        QCOMPARE(page.list()->model()->count(), 90);
        QVERIFY(!page.list()->showsLoadMore());
        const QVariantMap row = page.list()->model()->get(1);
        QCOMPARE(row.value("phrase").toString(), QStringLiteral("Toda segunda-feira"));
        QCOMPARE(row.value("timeText").toString(), QStringLiteral("De: 19:00. Até 21:00"));
    }

    // A chip restarts at the first page with its visibility; the reply to the older request is dropped.
    void chipsReloadWithTheirVisibilityAndDropTheStaleReply() {
        // The first reply is held for 400 ms so that it is still on its way when the chip sends
        // the second request.
        m_gw.reply("GET", kList, GatewayReply::delayed(m_fixtures.reply(kList, "page1"), 400));
        SchedulesDashboardPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        // The first request has to reach the gateway before the reply is replaced on the next
        // line. Otherwise it could be answered with the quick reply and nothing would arrive late.
        QTRY_COMPARE(m_gw.requestsTo(kList).size(), size_t(1));
        m_gw.reply("GET", kList, m_fixtures.reply(kList));
        page.list()->selectChip(0, 2);  // "Inativos"
        QVERIFY(loaded.wait());
        // Waits longer than the 400 ms delay, so the old reply has had time to arrive before the
        // rows are counted. Without this the count could pass simply because the old reply was not
        // there yet.
        QTest::qWait(600);
        QCOMPARE(asked(), (std::vector<std::string>{"ibe-001/0/30/null", "ibe-001/0/30/false"}));
        QCOMPARE(page.list()->model()->count(), 9);  // the newer reply alone, not the 30 of the first
        QCOMPARE(page.emptyText(), QStringLiteral("Ainda não há programações inativas. Assim que houver, você verá todas aqui."));
    }

    // Runs the kinds of result foldBackResult accepts, in order, on one list. A Schedule with the
    // id of a shown row replaces it, one opened without an id is appended, true removes the row,
    // and an empty QVariant changes nothing. The count goes 9, 9, 10, 9, 9, so each step relies on
    // the one before.
    void whatTheDetailsPageReturnsIsFoldedBack() {
        m_gw.reply("GET", kList, m_fixtures.reply(kList));
        SchedulesDashboardPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(page.list()->model()->count(), 9);

        // The row map holds enough of the record to rebuild a Schedule from it, id included. The
        // row's timeText is worked out again from the new endTime after the fold-back.
        Schedule changed = Schedule::fromMap(json::fromVariant(page.list()->model()->get(0)));
        changed.endTime = QStringLiteral("22:00");
        page.foldBackResult(QVariant::fromValue(changed), QStringLiteral("sch-1"));
        QCOMPARE(page.list()->model()->get(0).value("timeText").toString(), QStringLiteral("De: 19:00. Até 22:00"));

        Schedule created = Schedule::fromMap(test::FixtureStore().message("schedule/v1/insert.post"));
        // The empty second argument means that no existing record was opened, so the result is a
        // new row and goes to the end.
        page.foldBackResult(QVariant::fromValue(created), QVariant());
        QCOMPARE(test::rowIds(page.list()->model()).last(), QStringLiteral("sch-new"));

        page.foldBackResult(true, QStringLiteral("sch-2"));
        QVERIFY(!test::rowIds(page.list()->model()).contains("sch-2"));
        page.foldBackResult(QVariant(), QStringLiteral("sch-3"));  // left without saving
        QCOMPARE(page.list()->model()->count(), 9);

        // Made a draft while "Ativos" is chosen: it leaves the shown list.
        page.list()->selectChip(0, 1);
        // The "Ativos" rows must be in before row 0 is read, or the draft would be built from the
        // previous list.
        QTRY_COMPARE(loaded.count(), 2);
        Schedule draft = Schedule::fromMap(json::fromVariant(page.list()->model()->get(0)));
        // With visibility false the record no longer passes the chosen chip, so folding it back
        // has to take the row out and not update it in place.
        draft.visibility = false;
        page.foldBackResult(QVariant::fromValue(draft), draft.id.value());
        QVERIFY(!test::rowIds(page.list()->model()).contains(draft.id.value()));
    }

    void aFailedLoadShowsTheDialogAndClosesThePage() {
        m_gw.reply("GET", kList, GatewayReply::failure("Igreja não encontrada"));
        SchedulesDashboardPageController page;
        // The sink is a singleton shared by the tests, and the spy counts only what is raised
        // after this point. Its signal carries the title first and the message second, and the
        // message is the gateway's failure text unchanged.
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        page.initState();
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Ocorreu um erro"));
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Igreja não encontrada"));
        // A failed load must also end the loading state, or the list would stay busy behind the
        // dialog.
        QVERIFY(!page.list()->model()->loading());
    }

    // Each row is parsed and written again. Seconds are dropped and a one-digit hour is padded, so
    // "9:05" becomes "09:05", while text that is no time of day, such as "25:10", yields nothing.
    void timesAreReadAndWritten_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read");  // "" when the page cannot show it
        QTest::newRow("HH:mm") << "08:30" << "08:30";
        QTest::newRow("with seconds") << "08:30:00" << "08:30";
        QTest::newRow("five past nine") << "9:05" << "09:05";
        QTest::newRow("midnight") << "00:00" << "00:00";
        QTest::newRow("9h") << "9h" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("past the day") << "25:10" << "";
    }
    void timesAreReadAndWritten() {
        QFETCH(QString, text);
        const auto time = parseTime(text);
        // An unreadable text gives an empty optional, which is turned into an empty string to
        // match the "" rows. Midnight is a real value and must not be mistaken for it.
        QTEST(time ? writeTime(*time) : QString(), "read");
    }

    // A chip clears the day fields, so a recurrence left half-chosen is refused on "Salvar".
    void recurrenceChoices_data() {
        // Each row is a small script of clicks, and the message is what the recurrence shows after
        // the last one. An empty message means the choice is complete.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("message");
        QTest::newRow("daily") << QStringList{"daily"} << "";
        QTest::newRow("weekly without a day") << QStringList{"weekly"} << "Selecione um dia da semana.";
        QTest::newRow("weekly on a day") << QStringList{"weekly", "day:2"} << "";
        QTest::newRow("to biweekly clears the day") << QStringList{"weekly", "day:2", "biweekly"} << "Selecione um dia da semana.";
        QTest::newRow("the same chip clears it too") << QStringList{"weekly", "day:2", "weekly"} << "Selecione um dia da semana.";
        QTest::newRow("monthly by day") << QStringList{"monthly", "fixedDay"} << "";
        // The fixed day chosen under the first "monthly" is gone after passing through "weekly",
        // so coming back to "monthly" starts with nothing chosen and is refused.
        QTest::newRow("monthly and back") << QStringList{"monthly", "fixedDay", "weekly", "monthly"}
                                          << "Selecione um dia ou uma semana do mês.";
        QTest::newRow("week without weekday") << QStringList{"monthly", "fixedWeek"} << "Selecione um dia ou uma semana do mês.";
        QTest::newRow("week with weekday") << QStringList{"monthly", "fixedWeek", "day:6"} << "";
        QTest::newRow("fixed day drops the weekday") << QStringList{"monthly", "fixedWeek", "day:6", "fixedDay"} << "";
    }
    void recurrenceChoices() {
        QFETCH(QStringList, steps);
        ScheduleDetailsPageController form;
        for (const QString& step : steps) {
            // "day:2" becomes chooseWeekday(2), since mid(4) skips the prefix. A step that matches
            // none of the named ones falls through to chooseFrequency, so a misspelt step would be
            // taken as a frequency.
            if (step.startsWith("day:")) form.chooseWeekday(step.mid(4).toInt());
            else if (step == "fixedDay") form.chooseFixedDay();
            else if (step == "fixedWeek") form.chooseFixedWeek();
            else form.chooseFrequency(step);
        }
        // The return value is not looked at because the form has no title or times here. Only the
        // recurrence message matters to this test.
        form.validateFields();
        QTEST(form.frequencyError(), "message");
        // 0 stands for no weekday chosen. The row "monthly", "fixedWeek", "day:6", "fixedDay" gets
        // here with a weekday that fixedDay had to clear.
        if (steps.last() == "fixedDay") QCOMPARE(form.dayOfWeek(), 0);
    }

    // Several fields are wrong at once, and save must fill in every message in one pass instead of
    // stopping at the first.
    void everyMessageAtOnce() {
        ScheduleDetailsPageController form;
        form.setTitle("Ab");
        form.setDescription("curta");
        form.chooseFrequency("weekly");
        QSignalSpy closed(&form, &ScheduleDetailsPageController::closed);
        form.save();
        QCOMPARE(form.titleError(), QStringLiteral("Título inválido. Deve ter entre 3 e 100 caracteres."));
        QCOMPARE(form.descriptionError(), QStringLiteral("Descrição inválida. Deve ter no mínimo 6 caracteres."));
        QCOMPARE(form.startError(), QStringLiteral("Hora de início inválida. Por favor, selecione um horário."));
        QCOMPARE(form.endError(), QStringLiteral("Hora de término inválida. Por favor, selecione um horário."));
        QCOMPARE(form.frequencyError(), QStringLiteral("Selecione um dia da semana."));
        // Gives a request sent by mistake time to reach the gateway, since the check for none
        // would otherwise pass too early.
        QTest::qWait(50);
        QVERIFY(m_gw.requestsTo("schedule/v1/insert").empty());
        QCOMPARE(form.title(), QStringLiteral("Ab"));  // nothing typed is lost
    }

    // A form opened with an empty record is a new programme: it starts published and is saved with
    // an insert. The request leaves out the id, and the id in the closing result comes from the
    // reply.
    void aNewProgrammeIsInsertedWithIntervalOne() {
        ScheduleDetailsPageController form;
        form.setRecord(QVariant());
        form.initLoading();
        QVERIFY(form.published());
        form.setTitle("Culto de Oração");
        form.setDescription("Uma hora de oração");
        form.setStartTime(9, 5);
        // Midnight is accepted as an end although "00:00" sorts before the "09:05" start, so the
        // form does not demand that the end be the later time.
        form.setEndTime(0, 0);
        form.chooseFrequency("weekly");
        // chooseWeekday takes a position counted from 0 while the stored day counts from 1, so 3
        // is sent as dayOfWeek 4. That leaves 0 free to mean no day.
        form.chooseWeekday(3);
        QSignalSpy closed(&form, &ScheduleDetailsPageController::closed);
        form.save();
        QTRY_COMPARE(closed.size(), 1);
        QCOMPARE(closed.at(0).at(0).value<Schedule>().id, std::optional<QString>("sch-new"));
        const Json body = m_gw.requestsTo("schedule/v1/insert").at(0).json();
        // Comparing the dumped text fixes the key order and the explicit nulls too, so a field
        // added to the insert or moved within it breaks this check.
        QCOMPARE(QString::fromStdString(body.dump()),
                 R"({"church":"ibe-001","title":"Culto de Oração","description":"Uma hora de oração","startTime":"09:05",)"
                 R"("endTime":"00:00","frequency":"weekly","interval":1,"dayOfWeek":4,"dayOfMonth":null,"weekOfMonth":null,)"
                 R"("location":"","cover":"","visibility":true})");
    }

    // The update goes back over the opened record: its owner, dates and interval stay, the
    // church is the current one.
    void anUpdateKeepsWhatWasStored() {
        Schedule opened = Schedule::fromMap(test::FixtureStore().message("schedule/v1/find"));
        // Both values differ from what a new programme would send, interval 1 and the current
        // church, so the body shows which one is kept and which one is replaced.
        opened.interval = 2;
        opened.church = QStringLiteral("other-church");
        ScheduleDetailsPageController form;
        form.setRecord(QVariant::fromValue(opened));
        form.initLoading();
        QCOMPARE(form.startText(), QStringLiteral("19:00"));
        QCOMPARE(form.dayOfWeek(), 1);
        form.setEndTime(21, 30);
        QSignalSpy closed(&form, &ScheduleDetailsPageController::closed);
        form.save();
        QTRY_COMPARE(closed.size(), 1);
        const Json body = m_gw.requestsTo("schedule/v1/update").at(0).json();
        QVERIFY(body["endTime"] == Json("21:30"));
        QVERIFY(body["interval"] == Json(2));
        QVERIFY(body["church"] == Json("ibe-001"));
        QVERIFY(body["owner"] == Json("u-001"));
        QVERIFY(body["createdAt"] == Json("2026-10-01T12:00:00Z"));
        QVERIFY(body["id"] == Json("sch-1"));
        // The field count catches a stored field that is dropped from the update, or a new one
        // that slips in, without listing all 17.
        QCOMPARE(body.size(), size_t(17));
    }

    // A stored time the page cannot read opens empty; saving asks for it.
    void anUnreadableStoredTimeOpensEmpty() {
        Schedule opened = Schedule::fromMap(test::FixtureStore().message("schedule/v1/find"));
        opened.startTime = QStringLiteral("9h");
        ScheduleDetailsPageController form;
        form.setRecord(QVariant::fromValue(opened));
        form.initLoading();
        QCOMPARE(form.startText(), QString());
        // Validation fails on the start time because the unreadable text was not carried into the
        // field, so the user has to choose a time before the record can be saved.
        QVERIFY(!form.validateFields());
        QVERIFY(!form.startError().isEmpty());
    }

    // A removal can be refused in two ways: a successful reply whose answer is false, or a failed
    // request. The empty fixture name selects the failed request.
    void aRefusedRemovalShowsTheDialogAndLeavesNoResult_data() {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("answer false") << "kept";
        QTest::newRow("error") << "";
    }
    void aRefusedRemovalShowsTheDialogAndLeavesNoResult() {
        QFETCH(QString, fixture);
        if (fixture.isEmpty()) m_gw.reply("DELETE", "schedule/v1/delete", GatewayReply::failure("Sem permissão"));
        else m_gw.reply("DELETE", "schedule/v1/delete", m_fixtures.reply("schedule/v1/delete", fixture.toStdString(), "delete"));
        ScheduleDetailsPageController form;
        form.setRecord(QVariant::fromValue(Schedule::fromMap(test::FixtureStore().message("schedule/v1/find"))));
        form.initLoading();
        QSignalSpy closed(&form, &ScheduleDetailsPageController::closed);
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        form.remove();
        // Waiting for the dialog shows that the reply was handled, so the closed count read next
        // is not merely early.
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(closed.size(), 0);
    }

    // The page closed while its update waited: the reply neither toasts nor closes anything.
    void closedWhileSavingShowsNothing() {
        m_gw.reply("PUT", "schedule/v1/update",
                   GatewayReply::delayed(GatewayReply::envelope(m_fixtures.message("schedule/v1/find")), 300));
        QSignalSpy toasts(presenter::UiFeedback::instance(), &presenter::UiFeedback::toastsChanged);
        // Created with new so that the test can destroy the page while its request is still
        // waiting.
        auto* form = new ScheduleDetailsPageController;
        form->setRecord(QVariant::fromValue(Schedule::fromMap(test::FixtureStore().message("schedule/v1/find"))));
        form->initLoading();
        QSignalSpy closed(form, &ScheduleDetailsPageController::closed);
        form->save();
        // The update must have left before the page is deleted, or the test would cover a request
        // that was not sent.
        QTRY_COMPARE(m_gw.requestsTo("schedule/v1/update").size(), size_t(1));
        delete form;
        // The reply is due after 300 ms. Waiting 600 lets it arrive with the page already gone,
        // and a continuation that still touched the page would show up here.
        QTest::qWait(600);
        QVERIFY(toasts.isEmpty());
        QCOMPARE(closed.size(), 0);
    }
};

VELMAR_TEST_MAIN(TestSchedulePages)
#include "tst_schedule_pages.moc"
