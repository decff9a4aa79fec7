/*
 * Loads a church's people statistics once and turns them into the values the report page draws.
 * initState fills m_statistics and then emits the change signals, and the getters compute cards,
 * pies, bars and lines from it on each read. Until it is filled they fall back to zeros, empty
 * lists or default charts. The two percent flags only change how the held figures are presented,
 * so switching them sends no request.
 */
#include "dashboard/features/people/report_people_page_controller.h"

#include "dashboard/features/people/people_links.h"
#include "dashboard/features/people/people_list_state.h"
#include "dashboard/features/people/people_rows.h"

#include "core/features/apis/api.h"
#include "core/features/apis/people_api.h"
#include "core/shared/configs/deployment_settings.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/configs/globals.h"

#include <QPointer>

namespace velmar::people {

using namespace report_charts;

// Asked once here and kept const, which is what lets the property be declared CONSTANT.
ReportPeoplePageController::ReportPeoplePageController(QObject* parent) : PageController(parent), m_atChurchRoot(people::atChurchRoot()) {}

QVariantList ReportPeoplePageController::counts() const {
    const RolesStatisticsPeopleChurch roles = m_statistics ? m_statistics->roles : RolesStatisticsPeopleChurch{};
    // Labels go through fromUtf8 so that accented text would survive, while icon names are plain
    // ASCII. Values become plain digits without grouping: 1234 gives "1234".
    const auto card = [](const char* label, qint64 value, const char* icon) {
        return QVariantMap{{QStringLiteral("label"), QString::fromUtf8(label)},
                           {QStringLiteral("value"), QString::number(value)},
                           {QStringLiteral("icon"), QString::fromLatin1(icon)}};
    };
    return {card("Vidas cuidadas", roles.totalCount, "EvaIcons.heartOutline"),
            card("Membros", roles.totalMembers, "EvaIcons.peopleOutline"),
            card("Visitantes", roles.totalVisitors, "EvaIcons.personAddOutline"),
            card("Frequentadores", roles.totalAttendees, "EvaIcons.personDoneOutline")};
}

// The report_charts:: prefix is needed in these four getters: inside the class the bare name finds
// the member itself, which hides the function brought in by the using directive.
QVariantList ReportPeoplePageController::genderSlices() const {
    return m_statistics ? toVariant(report_charts::genderSlices(m_statistics->genders)) : QVariantList{};
}
QVariantList ReportPeoplePageController::genderLegend() const {
    return m_statistics ? toVariant(report_charts::genderLegend(m_statistics->genders)) : QVariantList{};
}
QVariantList ReportPeoplePageController::ageSlices() const {
    return m_statistics ? toVariant(report_charts::ageSlices(m_statistics->ageGroups)) : QVariantList{};
}
QVariantList ReportPeoplePageController::ageLegend() const {
    return m_statistics ? toVariant(report_charts::ageLegend(m_statistics->ageGroups)) : QVariantList{};
}

// Repeated reports of the same slice end here, so moving the pointer within one slice emits
// nothing. The index is stored unchecked.
void ReportPeoplePageController::setGenderTouched(int index) {
    if (index == m_genderTouched) return;
    m_genderTouched = index;
    emit genderTouchedChanged();
}

void ReportPeoplePageController::setAgeTouched(int index) {
    if (index == m_ageTouched) return;
    m_ageTouched = index;
    emit ageTouchedChanged();
}

// Before the load a default MaritalBars goes through the same toVariant, so the page gets the same
// kind of value in both states. growth() does likewise.
QVariant ReportPeoplePageController::marital() const {
    return toVariant(m_statistics ? maritalBars(m_statistics->maritalStatus, m_maritalPercent) : MaritalBars{});
}

QVariant ReportPeoplePageController::growth() const {
    return toVariant(m_statistics ? growthChart(m_statistics->monthlyGrowth, m_growthPercent) : GrowthChart{});
}

// Keeps one row per entry of newUsers, in the same order. openRecent uses the row's index on that
// list, so filtering or sorting here would open the wrong person.
QVariantList ReportPeoplePageController::recent() const {
    QVariantList out;
    if (!m_statistics) return out;
    for (const NewUserStatisticsPeopleChurch& u : m_statistics->newUsers) {
        // The label is compared with its key: "member" becomes "Membro", differs and is shown,
        // while an unlisted "guest" comes back unchanged and is blanked.
        const QString role = people::roleLabel(u.role);
        // An unknown role shows no label (roleLabel hands it back as it came).
        const bool known = role != u.role || u.role.isEmpty();
        out.append(QVariantMap{{QStringLiteral("name"), u.name},
                               {QStringLiteral("role"), known ? role : QString()},
                               {QStringLiteral("date"), QzFormat::convertDate(u.createdAt, QStringLiteral("dd/MM/yyyy - HH:mm"))}});
    }
    return out;
}

QString ReportPeoplePageController::assistantAgent() const { return DeploymentSettings::value("VELMAR_AGENT_CORVEL"); }

void ReportPeoplePageController::initState() {
    const QString church = currentChurchId();
    run(
        [this, church](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto call = Api::people().statistics(church);
            // Stored before the signals, since their receivers read the getters at once. The
            // marital and growth properties have notify signals of their own, so statisticsChanged
            // alone would leave those two cards on their empty charts.
            m_statistics = co_await guard(std::move(call));
            emit statisticsChanged();
            emit maritalChanged();
            emit growthChanged();
        },
        RunOptions{.dialog = m_ownRoute.leavingDialog(this), .lane = 0});
}

void ReportPeoplePageController::chooseMaritalPercent(bool percent) {
    if (percent == m_maritalPercent) return;
    m_maritalPercent = percent;
    emit maritalChanged();
}

// Takes no argument and has no equality check, so each call emits. Tooltips and axis labels are
// plain calls that read the same flag, and text fetched before the flip keeps the old unit.
void ReportPeoplePageController::flipGrowthPercent() {
    m_growthPercent = !m_growthPercent;
    emit growthChanged();
}

QString ReportPeoplePageController::growthTooltip(int month) const {
    return m_statistics ? report_charts::growthTooltip(m_statistics->monthlyGrowth, month, m_growthPercent) : QString();
}

// Depends only on the value and the flag, so it works before the statistics have arrived.
QString ReportPeoplePageController::growthAxisLabel(double value) const {
    return report_charts::growthAxisLabel(value, m_growthPercent);
}

// The cast drops the fraction, so 2.7 gives the label at index 2. It would also turn -0.4 into 0,
// which is why the sign is tested on x and not on i. With 12 labels, 12.0 is already outside and
// gives an empty text.
QString ReportPeoplePageController::growthMonthLabel(double x) const {
    if (!m_statistics) return {};
    const auto i = static_cast<qsizetype>(x);
    const QStringList& labels = m_statistics->monthlyGrowth.labels;
    return x >= 0 && i < labels.size() ? labels[i] : QString();
}

// The bounds check also covers calls made before the load. The user id is copied out first, so the
// coroutine needs neither the controller nor the list after the wait.
void ReportPeoplePageController::openRecent(int index) {
    if (!m_statistics || index < 0 || index >= m_statistics->newUsers.size()) return;
    const QString userId = m_statistics->newUsers[index].userId;
    run(
        [userId](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto call = Api::people().find(userId);
            // The guard stands before the push, so an answer that comes after the page has closed
            // does not open a details page over another one.
            const People person = co_await guard(std::move(call));
            navigatorKey()->push(detailsRoute(userId), QVariant::fromValue(person));
        },
        RunOptions{.overlay = true});
}

}  // namespace velmar::people

#include "moc_report_people_page_controller.cpp"
