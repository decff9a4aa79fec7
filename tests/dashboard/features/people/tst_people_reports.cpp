/*
 * Checks the numbers behind the people reports and the settings that govern new registrations. The
 * chart cases call plain functions that turn statistics into slices, bars and lines, with inputs
 * small enough to work out by hand. The other cases run controllers against a test gateway and
 * look at the request body, the toasts, the error dialogs and the route on top. init() puts the
 * sample replies back before each case, because a refusal set by one case would otherwise reach
 * the next. Failures are followed through to the closing of the dialog, since that is the moment a
 * page may leave.
 */
#include "tests/support/test_support.h"

#include "tests/dashboard/features/people/people_page_test.h"
#include "tests/support/sample_service.h"
#include "core/shared/configs/globals.h"
#include "core/shared/presenter/kit_state.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui_feedback.h"
#include "dashboard/features/people/export_report_list_controller.h"
#include "dashboard/features/people/people_report_charts.h"
#include "dashboard/features/people/report_people_page_controller.h"
#include "dashboard/settings/routers/router.h"
#include "dashboard/features/people/settings_people_page_controller.h"

#include <QSignalSpy>

using namespace velmar;
using namespace velmar::people;
using velmar::test::GatewayReply;

namespace {
// Start of the other routes used here, such as "/report", "/pending" and "/detalhes/" followed by
// an id.
const QString kReportsPeoplePath = test::PeoplePageTest::kPeopleListPath;

// Some cases compare this whole list and not just its last entry, so an extra toast fails them
// too.
QStringList reportsToasts() {
    QStringList out;
    for (const QVariant& t : presenter::UiFeedback::instance()->toasts()) out << t.toMap().value("text").toString();
    return out;
}

// The titles hold the percentages drawn on the slices, so comparing them checks both the rounding
// and the order.
QStringList reportsTitles(const QList<report_charts::PieSlice>& slices) {
    QStringList out;
    for (const auto& s : slices) out << s.title;
    return out;
}

// data holds one object per line of the chart, with a label and its values; the value at index i
// belongs to the month at index i of labels.
MonthlyGrowth reportsGrowth(const Json& data, const Json& labels) {
    return MonthlyGrowth::fromMap(Json{{"data", data}, {"labels", labels}});
}

// Closes the last error dialog as its button would.
void reportsCloseDialog(const QSignalSpy& dialogs) {
    // Needs at least one recorded dialog, as last() is not valid on an empty spy. The argument at
    // index 3 tells dialogClosed() which dialog is meant.
    presenter::ErrorSink::instance()->dialogClosed(dialogs.last().at(3).toInt());
}
}  // namespace

// The people reports page, its charts, the export and the settings page against the test gateway.
class TestPeopleReports : public QObject, private test::PeoplePageTest {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(test::SampleService::Replies::Sample); }
    void init() {
        QVERIFY(openPeopleList());
        // With a way back available, a page that leaves emits backRequested, the signal the cases
        // below count.
        presenter::KitState::instance()->setCanGoBack(true);
        // A test's own replies stay with the gateway: every test starts from the sample ones.
        for (const char* endpoint : {"peoples/v1/statistics", "peoples/v1/reports"})
            m_gw.reply("POST", endpoint, m_fixtures.reply(endpoint, {}, "POST"));
        m_gw.reply("PUT", "church/v1/update", m_fixtures.reply("church/v1/update", {}, "PUT"));
    }

    void genderAndAgePies() {
        using namespace report_charts;
        // The shares come from 30 + 10 = 40 and not from the stated total of 99, which gives 75%
        // and 25%; the legend's total is 40 as well. The slices start with the men, the legend
        // with the women.
        const GendersStatisticsPeopleChurch g{99, 30, 10};
        QCOMPARE(reportsTitles(genderSlices(g)), (QStringList{"75.0%", "25.0%"}));
        QVERIFY(genderSlices(g).first().badgeIcon.endsWith("gender_man.svg"));
        QCOMPARE(genderLegend(g).last().text, QStringLiteral("Total: 40"));
        QCOMPARE(genderLegend(g).first().text, QStringLiteral("Feminino: 10"));
        // With nobody counted, one placeholder slice of value 100 fills the pie under the title
        // "0%", so nothing is divided by zero.
        const QList<PieSlice> nobody = genderSlices({5, 0, 0});
        QCOMPARE(nobody.size(), 1);
        QCOMPARE(nobody.first().title, QStringLiteral("0%"));
        QCOMPARE(nobody.first().value, 100.0);

        const auto ages = [](qint64 total, const Json& groups) {
            return AgeGroupsStatisticsPeopleChurch::fromMap(Json{{"totalCount", total}, {"groups", groups}});
        };
        // Here the stated total is the divisor, unlike in the gender pie: 5 of 20 is 25% per
        // group, and the shares need not add up to 100.
        QCOMPARE(reportsTitles(ageSlices(ages(20, {{"18-29", 5}, {"30-44", 5}}))), (QStringList{"25.0%", "25.0%"}));
        // A total of 0 gives the single "0%" slice even though the groups hold people. The legend
        // still lists both groups with their counts, plus the total line.
        const AgeGroupsStatisticsPeopleChurch none = ages(0, {{"0-12", 3}, {"13-17", 2}});
        QCOMPARE(reportsTitles(ageSlices(none)), QStringList{"0%"});
        QCOMPARE(ageLegend(none).size(), 3);
        QCOMPARE(ageLegend(none).at(1).text, QStringLiteral("13-17: 2"));
        QCOMPARE(ageLegend(none).last().text, QStringLiteral("Total: 0"));
        // The age colours repeat after 18 entries, so index 18 equals index 0 while index 17 is
        // still a colour different from the first.
        QCOMPARE(agePaletteAt(18), agePaletteAt(0));
        QVERIFY(agePaletteAt(17) != agePaletteAt(0));
    }

    // The top of the axis is 1.2 times the largest count: 30 gives 36 and 3 gives 3.6. It is the
    // same with shares and with counts, as the switch changes the tooltips and not the scale.
    void maritalBars_data() {
        QTest::addColumn<QByteArray>("marital");
        QTest::addColumn<bool>("percent");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("tooltips");
        QTest::addColumn<double>("top");
        QTest::newRow("shares") << QByteArray(R"({"totalCount":40,"single":10,"married":30})") << true
                                << QStringList{"Solteiro", "Casado"} << QStringList{"25.0%", "75.0%"} << 36.0;
        QTest::newRow("counts") << QByteArray(R"({"totalCount":40,"single":10,"married":30})") << false
                                << QStringList{"Solteiro", "Casado"} << QStringList{"10", "30"} << 36.0;
        // A total of 0 turns the shares into "0.0%" instead of dividing by it. A status without a
        // label of its own, such as stableUnion, appears under its key.
        QTest::newRow("no total") << QByteArray(R"({"totalCount":0,"widower":3,"stableUnion":2})") << true
                                  << QStringList{"Viúvo", "stableUnion"} << QStringList{"0.0%", "0.0%"} << 3.6;
        // A status that is sent with 0 still gets its bar, and the axis falls back to a top of 1.0
        // so that it has a height.
        QTest::newRow("all zero") << QByteArray(R"({"totalCount":0,"single":0})") << true << QStringList{"Solteiro"}
                                  << QStringList{"0.0%"} << 1.0;
        // Statuses missing from the reply get no bar at all, which leaves the lists empty and the
        // top at 1.0.
        QTest::newRow("no status") << QByteArray(R"({"totalCount":5})") << true << QStringList{} << QStringList{} << 1.0;
    }
    void maritalBars() {
        QFETCH(QByteArray, marital);
        QFETCH(bool, percent);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, tooltips);
        QFETCH(double, top);
        const auto bars = report_charts::maritalBars(MaritalStatusPeopleChurch::fromMap(Json::parse(marital.toStdString())), percent);
        QCOMPARE(bars.labels, labels);
        QCOMPARE(bars.tooltips, tooltips);
        // QCOMPARE allows a small tolerance between doubles, so a product such as 1.2 x 3 does not
        // have to match to the last bit.
        QCOMPARE(bars.top, top);
    }

    void growthLinesAndTooltip() {
        using namespace report_charts;
        // January adds up to 3 + 1 + 0 = 4, which gives shares of 75, 25 and 0. February adds up
        // to 0 and covers the case without a divisor.
        const MonthlyGrowth g = reportsGrowth({{{"label", "Membros"}, {"values", {3, 0}}}, {{"label", "Visitantes"}, {"values", {1, 0}}},
                                               {{"label", "Jovens"}, {"values", {0, 0}}}},
                                              Json::array({"jan", "fev"}));
        const GrowthChart shares = growthChart(g, true);
        QVERIFY(shares.hasData);
        QCOMPARE(shares.series.at(0).values, (QList<double>{75, 0}));
        QCOMPARE(shares.series.at(1).values, (QList<double>{25, 0}));
        QCOMPARE(shares.series.at(1).color, QStringLiteral("#2196F3"));
        QCOMPARE(shares.series.at(2).color, QStringLiteral("#9E9E9E"));
        // 1.2 times the highest share, 75, gives 90, and a fifth of that is the interval of 18.
        QCOMPARE(shares.top, 90.0);
        QCOMPARE(shares.interval, 18.0);
        QCOMPARE(growthTooltip(g, 0, true), QStringLiteral("jan\n\nMembros: 75.0%\nVisitantes: 25.0%\nJovens: 0.0%"));
        QCOMPARE(growthTooltip(g, 0, false), QStringLiteral("jan\n\nMembros: 3\nVisitantes: 1\nJovens: 0"));
        // A month that adds up to 0 shows and plots the plain counts.
        QCOMPARE(growthTooltip(g, 1, true), QStringLiteral("fev\n\nMembros: 0\nVisitantes: 0\nJovens: 0"));
        // An index outside the months gives an empty text, so a caller with no point selected
        // needs no check of its own.
        QCOMPARE(growthTooltip(g, -1, true), QString());
        QCOMPARE(growthChart(g, false).top, 4.0);  // 1.2 x 3 = 3.6, up to a whole number
        // The axis label cuts the decimals off and does not round: 37.9 reads "37%".
        QCOMPARE(growthAxisLabel(37.9, true), QStringLiteral("37%"));
        QCOMPARE(growthAxisLabel(4, false), QStringLiteral("4"));

        // With nothing but zeros the top falls back to 1.0 and the interval stays above zero, as a
        // step of 0 would never move along the axis.
        const GrowthChart zero = growthChart(reportsGrowth({{{"label", "Membros"}, {"values", {0, 0}}}}, Json::array({"jan", "fev"})), true);
        QCOMPARE(zero.top, 1.0);
        QVERIFY(zero.interval > 0);
        // Values without months and months without a series both count as no data; a chart needs
        // the two together.
        QVERIFY(!growthChart(reportsGrowth({{{"label", "Membros"}, {"values", {2}}}}, Json::array()), true).hasData);
        QVERIFY(!growthChart(reportsGrowth(Json::array(), {"jan"}), true).hasData);
    }

    void reportPageShowsTheStatistics() {
        // This reply brings a role without a label, a date that cannot be read and no usable
        // growth data, so the page's fallbacks are covered in one load.
        m_gw.reply("POST", "peoples/v1/statistics", m_fixtures.reply("peoples/v1/statistics", "nolabels", "POST"));
        ReportPeoplePageController page;
        QVERIFY(!page.loaded());
        // Before the first reply the counters already exist and show "0", so the page can be drawn
        // while it loads.
        QCOMPARE(page.counts().at(0).toMap().value("value").toString(), QStringLiteral("0"));
        page.initState();
        QTRY_VERIFY(page.loaded());
        // The church id is the whole body; comparing the dumped text would also reveal an extra
        // key.
        QCOMPARE(m_gw.lastRequest().json().dump(), Json({{"church", "ibe-001"}}).dump());
        const QVariantList counts = page.counts();
        QCOMPARE(counts.at(1).toMap().value("label").toString(), QStringLiteral("Membros"));
        QCOMPARE(counts.at(1).toMap().value("value").toString(), QStringLiteral("7"));
        QCOMPARE(counts.at(3).toMap().value("value").toString(), QStringLiteral("0"));
        const QVariantMap recent = page.recent().at(0).toMap();
        QCOMPARE(recent.value("name").toString(), QStringLiteral("Ícaro Lima"));
        QCOMPARE(recent.value("role").toString(), QString());  // "guest" has no label
        QCOMPARE(recent.value("date").toString(), QString());  // "ontem" cannot be read
        QVERIFY(!page.growth().toMap().value("hasData").toBool());

        // "#" then "#" keeps the counts, "%" brings the shares back; the growth pair flips.
        QSignalSpy marital(&page, &ReportPeoplePageController::maritalChanged);
        page.chooseMaritalPercent(false);
        page.chooseMaritalPercent(false);
        // Shares are shown at first, so the first call changes the mode and the second finds it
        // already set. A choice that changes nothing must not emit the signal.
        QCOMPARE(marital.size(), 1);
        // The counts 4 and 6 add up to 10, which explains the 40.0% and 60.0% after switching
        // back.
        QCOMPARE(page.marital().toMap().value("tooltips").toStringList(), (QStringList{"4", "6"}));
        page.chooseMaritalPercent(true);
        QCOMPARE(page.marital().toMap().value("tooltips").toStringList(), (QStringList{"40.0%", "60.0%"}));
        QVERIFY(page.growthPercent());
        page.flipGrowthPercent();
        QVERIFY(!page.growthPercent());
        page.flipGrowthPercent();
        QVERIFY(page.growthPercent());
    }

    // The list of recent people is not enough to open a page: the person is fetched by id first,
    // and the route then carries the complete record.
    void recentPersonOpensItsPage() {
        ReportPeoplePageController page;
        page.initState();
        QTRY_VERIFY(page.loaded());
        QCOMPARE(page.recent().at(0).toMap().value("role").toString(), QStringLiteral("Membro"));
        page.openRecent(0);
        auto* router = routers::Router::instance();
        QTRY_COMPARE(router->depth(), 2);
        QCOMPARE(router->stack().last().path, kReportsPeoplePath + "/detalhes/ppl-000");
        QCOMPARE(router->stack().last().record.value<People>().id, QStringLiteral("ppl-000"));
        const auto finds = m_gw.requestsTo("peoples/v1/find");
        // Exactly one lookup is expected, carrying the id of the chosen entry.
        QCOMPARE(finds.size(), size_t(1));
        QCOMPARE(finds.front().params.find("id")->second, std::string("ppl-000"));
        // The loading count has to be back at zero once the person's page is open.
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
    }

    // The page leaves after the dialog only from its own route: as a destination of the people
    // menu or a tab of the church home it would close what holds it.
    void failedLoadLeavesOnlyItsOwnRoute_data() {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("onTopAtClose");
        QTest::addColumn<int>("backs");
        // onTopAtClose names a page to open while the dialog is still up, and backs is the number
        // of back requests expected after it closes.
        const QString report = kReportsPeoplePath + "/report";
        QTest::newRow("own route") << report << QString() << 1;
        QTest::newRow("people menu") << kReportsPeoplePath << QString() << 0;
        QTest::newRow("church home tab") << QStringLiteral("/igreja/ibe-001") << QString() << 0;
        // The report is open but no longer on top, so going back would close the page above it
        // instead of the report.
        QTest::newRow("another page above") << report << kReportsPeoplePath + "/pending" << 0;
    }
    void failedLoadLeavesOnlyItsOwnRoute() {
        QFETCH(QString, opened);
        QFETCH(QString, onTopAtClose);
        QFETCH(int, backs);
        routers::Router* router = routers::Router::instance();
        router->go(opened);
        QTRY_COMPARE(router->stack().last().path, opened);
        m_gw.reply("POST", "peoples/v1/statistics", m_fixtures.reply("peoples/v1/statistics", "refused", "POST"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        ReportPeoplePageController page;
        page.initState();
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first().at(1).toString(), QStringLiteral("Sem permissão para ver as estatísticas."));
        QVERIFY(!page.loaded());
        // Opened after the error appeared and before the dialog closes, so the page has to look at
        // the route at closing time and not when the load started.
        if (!onTopAtClose.isEmpty()) {
            navigatorKey()->push(onTopAtClose);
            QTRY_COMPARE(router->stack().last().path, onTopAtClose);
        }
        QSignalSpy back(presenter::KitState::instance(), &presenter::KitState::backRequested);
        reportsCloseDialog(dialogs);
        // Read without waiting, so in the first row the back request has to be emitted within
        // dialogClosed() itself.
        QCOMPARE(back.size(), backs);
    }

    void exportFieldsAndFilters() {
        ExportReportListController sheet;
        const QStringList all = sheet.selectedFields();
        // All 31 fields start out selected. The first section holds 11 of them, at indexes 0 to
        // 10, so "role" at index 11 opens the second section.
        QCOMPARE(all.size(), 31);
        QCOMPARE(all.first(), QStringLiteral("name"));
        QCOMPARE(all.at(11), QStringLiteral("role"));
        QCOMPARE(all.last(), QStringLiteral("referencePoint"));
        sheet.setField(0, "email", false);
        QVERIFY(!sheet.sections().at(0).toMap().value("allSelected").toBool());
        // Toggling a section with a gap selects it completely; toggling it again while it is full
        // clears it, which leaves 31 - 11 = 20 fields.
        sheet.toggleAll(0);
        QCOMPARE(sheet.selectedFields().size(), 31);
        sheet.toggleAll(0);
        QCOMPARE(sheet.selectedFields().size(), 20);
        QVERIFY(!sheet.sections().at(1).toMap().value("open").toBool());
        sheet.toggleOpen(1);
        QVERIFY(sheet.sections().at(1).toMap().value("open").toBool());

        PeopleFilterValues v;
        QCOMPARE(countActiveFilters(v), 0);
        // An empty search text does not count as an active filter.
        v.searchName = QString();
        QCOMPARE(countActiveFilters(v), 0);
        // One end of the age range is enough for the age filter to count.
        v.ageStart = 18;
        QCOMPARE(countActiveFilters(v), 1);
        v.genders = {"female"};
        v.searchName = QStringLiteral("Ana");
        v.roles = {"member"};
        v.maritalStatuses = {"single"};
        v.admissionTypes = {"baptism"};
        v.schoolings = {"higher"};
        // Age, gender, name, role, marital status, admission type and schooling count once apiece,
        // however many values a list holds.
        QCOMPARE(countActiveFilters(v), 7);
        sheet.applyFilters(v.toVariantMap());
        QCOMPARE(sheet.activeFilters(), 7);
        // An invalid QVariant carries no choice, so the filters applied before stay instead of
        // being cleared.
        sheet.applyFilters(QVariant());
        QCOMPARE(sheet.activeFilters(), 7);
    }

    void exportSendsTheChoiceAndHandsBackTheLink() {
        ExportReportListController sheet;
        QSignalSpy downloaded(&sheet, &ExportReportListController::downloaded);
        // The three sections start fully selected, so one toggle on each empties the choice. The
        // download then stops with a toast before any request is made.
        for (int s = 0; s < 3; ++s) sheet.toggleAll(s);
        sheet.download();
        QCOMPARE(reportsToasts(), QStringList{"É necessário selecionar ao menos um campo para o relatório ser gerado"});
        QVERIFY(m_gw.requestsTo("peoples/v1/reports").empty());

        sheet.toggleAll(0);
        sheet.download();
        QTRY_COMPARE(downloaded.size(), 1);
        QCOMPARE(downloaded.first().at(0).toString(), QStringLiteral("https://files.velmar.app/exports/ibe-001/pessoas-2026-12-16.xlsx?token=sample"));
        const Json body = m_gw.lastRequest().json();
        // Section 0 was switched on again, so its 11 fields are the ones sent.
        QCOMPARE(body["selectedFields"].size(), size_t(11));
        QCOMPARE(body["church"].dump(), Json("ibe-001").dump());
        // Filters that are not set are sent as null and not left out, which is why they count
        // among the 14 keys below. An open age range is sent as 0 to 120.
        QVERIFY(body["roles"].is_null() && body["module"].is_null() && body["search"].is_null());
        QCOMPARE(body["ageMin"].dump(), std::string("0"));
        QCOMPARE(body["ageMax"].dump(), std::string("120"));
        QCOMPARE(body.size(), size_t(14));

        m_gw.reply("POST", "peoples/v1/reports", m_fixtures.reply("peoples/v1/reports", "refused", "POST"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        sheet.download();
        QTRY_COMPARE(dialogs.size(), 1);
        // The refused export emits no second link, and the 11 selected fields remain for another
        // attempt.
        QCOMPARE(downloaded.size(), 1);
        QCOMPARE(sheet.selectedFields().size(), 11);
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
    }

    void settingsStartFromTheChurch() {
        // With no settings stored for the church, visitors and attendees are approved
        // automatically and members are not. Without a church link there is no registration link
        // either.
        SettingsPeoplePageController bare;
        QVERIFY(bare.isVisitorAutomatic() && !bare.isMemberAutomatic() && bare.isAttendeeAutomatic());
        QCOMPARE(bare.registrationLink(), QString());
        Church c = Church::fromMap(m_fixtures.message("church/v1/consult"));
        c.id = QStringLiteral("ibe-001");
        c.linkUrl = QStringLiteral("https://ibe.velmar.app");
        churchSM()->setCurrent(c);
        // A second controller, created after the church was replaced, so that it starts from the
        // new values.
        SettingsPeoplePageController page;
        QCOMPARE(page.registrationLink(), QStringLiteral("https://ibe.velmar.app/register"));
        QVERIFY(page.shareMessage().startsWith("*Experimente o App da " + c.name + " como eu!*"));
        // The message has to end with the link on a line of its own, directly after the colon.
        QVERIFY(page.shareMessage().endsWith(":\nhttps://ibe.velmar.app/register"));
        QCOMPARE(page.shareSubject(), "Conheça o app da " + c.name);
    }

    void settingsSaveSendsTheThreeFlags() {
        Church c = Church::fromMap(m_fixtures.message("church/v1/consult"));
        c.id = QStringLiteral("ibe-001");
        // Differs from the name in the sample reply, so the checks below can tell what was sent
        // from what came back.
        c.name = QStringLiteral("Nome guardado");
        churchSM()->setCurrent(c);
        SettingsPeoplePageController page;
        const bool member = page.isMemberAutomatic();
        const bool attendee = page.isAttendeeAutomatic();
        // Choosing the value already shown must not cause a save.
        page.choose("visitor", page.isVisitorAutomatic());  // the option already shown
        QVERIFY(m_gw.requestsTo("church/v1/update").empty());
        page.choose("visitor", !page.isVisitorAutomatic());
        QTRY_COMPARE(reportsToasts(), QStringList{"Configurações atualizadas"});
        const Json body = m_gw.lastRequest().json();
        QCOMPARE(body["isVisitorAutomatic"].dump(), Json(page.isVisitorAutomatic()).dump());
        // One switch was pressed, yet the other two flags go along with the values they had, so
        // the request describes the full set.
        QCOMPARE(body["isMemberAutomatic"].dump(), Json(member).dump());
        QCOMPARE(body["isAttendeeAutomatic"].dump(), Json(attendee).dump());
        QCOMPARE(body["name"].dump(), Json("Nome guardado").dump());
        QVERIFY(churchSM()->current()->name != QStringLiteral("Nome guardado"));  // the reply is the church now
    }

    // A refused save leaves the user on the page, inside the people menu or a tab of the church
    // home, and the pressed switch shows what the church still has.
    void settingsFailureKeepsThePageAndTheStoredValue_data() {
        QTest::addColumn<QString>("opened");
        QTest::newRow("people menu") << kReportsPeoplePath;
        QTest::newRow("church home tab") << QStringLiteral("/igreja/ibe-001");
    }
    void settingsFailureKeepsThePageAndTheStoredValue() {
        QFETCH(QString, opened);
        routers::Router* router = routers::Router::instance();
        router->go(opened);
        QTRY_COMPARE(router->stack().last().path, opened);
        m_gw.reply("PUT", "church/v1/update", GatewayReply::failure("Sem permissão."));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        SettingsPeoplePageController page;
        // These starting values make "member" the switch that can be turned on, and a wrong reset
        // of the visitor flag would show later.
        QVERIFY(!page.isMemberAutomatic() && page.isVisitorAutomatic());
        page.choose("member", true);
        // The new value shows at once, before the reply arrives. When the save fails it has to be
        // taken back without touching the other two flags.
        QVERIFY(page.isMemberAutomatic());  // pressed, while the save runs
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first().at(1).toString(), QStringLiteral("Sem permissão."));
        QVERIFY(!page.isMemberAutomatic());
        QVERIFY(page.isVisitorAutomatic() && page.isAttendeeAutomatic());
        // The refused reply must not replace the current church.
        QCOMPARE(churchSM()->current()->name, QStringLiteral("IBE"));
        QSignalSpy back(presenter::KitState::instance(), &presenter::KitState::backRequested);
        reportsCloseDialog(dialogs);
        // Closing the dialog must not send the user back, whichever of the two routes holds the
        // settings.
        QCOMPARE(back.size(), 0);
        QCOMPARE(router->stack().last().path, opened);
    }
};

// The moc output for the class above is included after this line, because a Q_OBJECT class defined
// in a .cpp file is compiled together with it there.
VELMAR_TEST_MAIN(TestPeopleReports)
#include "tst_people_reports.moc"
