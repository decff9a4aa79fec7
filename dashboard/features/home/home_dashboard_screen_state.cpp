/*
 * Drives the home's start tab from two sources: the signed-in user, who feeds the greeting line,
 * and a paged list of churches. When QML creates the object, classBegin sends the first request
 * and leaves a flag so that initState does not send it again. Each loaded page then leads to
 * publishToSettings, which may hand the rows on to the shared settings store.
 */
#include "dashboard/features/home/home_dashboard_screen_state.h"

#include "core/shared/presenter/sections/section_states.h"

#include "core/features/apis/api.h"
#include "core/features/apis/church_api.h"
#include "core/features/push/push_notification_service.h"
#include "core/shared/configs/globals.h"
#include "embedding/startup_trace.h"

#include <QTime>

namespace velmar::home {

Greeting greetingFor(int hour) {
    if (hour >= 4 && hour <= 11) return {QStringLiteral("Bom dia"), QStringLiteral("day")};
    if (hour >= 12 && hour <= 17) return {QStringLiteral("Boa tarde"), QStringLiteral("day")};
    return {QStringLiteral("Boa noite"), QStringLiteral("night")};
}

// "Ana Maria" gives "Ana". A name that starts with a blank gives an empty string, since the cut is
// made at index 0.
QString firstNameOf(const QString& name) {
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    return blank < 0 ? name : name.left(blank);
}

namespace detail_home_dashboard {
QCoro::Task<presenter::PageResult> fetchChurches(presenter::PageRequest request) {
    auto call = Api::church().dashboard(request.offset);
    const QList<Church> page = co_await std::move(call);
    co_return presenter::PageResult::of(page);
}
}  // namespace detail_home_dashboard

HomeDashboardScreenState::HomeDashboardScreenState(QObject* parent)
    : PageController(parent),
      m_churches(new presenter::PagedListController(ChurchApi::kDashboardPageSize,
                                                    &detail_home_dashboard::fetchChurches, this)),
      m_hour(QTime::currentTime().hour()) {
    // The retry box shows a failed first page; later failures keep the cards and say so briefly.
    m_churches->setErrorPresentation(Presentation::Toast);
    m_churches->setFirstPageErrorPresentation(Presentation::Silent);
    connect(m_churches, &presenter::PagedListController::pageLoaded, this, &HomeDashboardScreenState::publishToSettings);
    // firstNameLine and userId share this notify signal with the greeting, so a change of user
    // refreshes them too.
    connect(userSM(), &UserSMStore::currentChanged, this, &HomeDashboardScreenState::greetingChanged);
}

// With no user signed in the line is just "!".
QString HomeDashboardScreenState::firstNameLine() const {
    const auto& user = userSM()->current();
    return firstNameOf(user ? user->name : QString()) + QLatin1Char('!');
}

QString HomeDashboardScreenState::userId() const {
    const auto& user = userSM()->current();
    return user ? user->id : QString();
}

// The hour is otherwise taken once, in the constructor, so the greeting does not follow the clock
// while the object lives.
void HomeDashboardScreenState::setHour(int hour) {
    m_hour = hour;
    emit greetingChanged();
}

// The QML engine calls this before it sets the object's properties. An object made directly in C++
// does not get this call, and its first request comes from initState.
void HomeDashboardScreenState::classBegin() {
    askForChurches();
    m_askedAtCreation = true;
}

void HomeDashboardScreenState::initState() {
    auto* service = new push::PushNotificationService(this);
    service->start();
    // The flag covers one call only: it is cleared here, so a later initState asks for the
    // churches again.
    if (!m_askedAtCreation) askForChurches();
    m_askedAtCreation = false;
}

void HomeDashboardScreenState::askForChurches() {
    embedding::startupMark("home: churches asked");
    m_churches->restart();
}

void HomeDashboardScreenState::callApi() { m_churches->refresh(); }

QVariantMap HomeDashboardScreenState::openChurch(int row, const QString& id) const {
    const std::optional<Church> church = m_churches->model()->recordAt<Church>(row, id);
    return church ? presenter::sections::openFromDashboard(*church) : QVariantMap();
}

// Sends all the rows held so far, not just the page that arrived: after two full pages of 24 the
// list has 48 entries.
void HomeDashboardScreenState::publishToSettings() {
    embedding::startupMark("home: churches loaded");
    if (!settingsSM()->showOtherChurches()) return;
    const presenter::RecordListModel* rows = m_churches->model();
    QVariantList list;
    list.reserve(rows->count());
    for (int i = 0; i < rows->count(); ++i) list.append(rows->get(i));
    settingsSM()->setChurches(list);
}

}  // namespace velmar::home

#include "moc_home_dashboard_screen_state.cpp"
