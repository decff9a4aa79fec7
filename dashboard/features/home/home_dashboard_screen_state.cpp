#include "home_dashboard_screen_state.h"

#include "core/shared/utils/json_readers.h"

#include "core/features/apis/api.h"
#include "core/features/apis/church_api.h"
#include "core/infra/push/push_notification_service.h"
#include "core/shared/configs/globals.h"
#include "core/shared/presenter/state/error_sink.h"

#include <QTime>

namespace velmar::home {

Greeting greetingFor(int hour) {
    if (hour >= 4 && hour <= 11) return {QStringLiteral("Bom dia"), QStringLiteral("day")};
    if (hour >= 12 && hour <= 17) return {QStringLiteral("Boa tarde"), QStringLiteral("day")};
    return {QStringLiteral("Boa noite"), QStringLiteral("night")};
}

QString firstNameOf(const QString& name) {
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    return blank < 0 ? name : name.left(blank);
}

HomeDashboardScreenState::HomeDashboardScreenState(QObject* parent)
    : PageController(parent), m_hour(QTime::currentTime().hour()) {
    connect(userSM(), &UserSMStore::currentChanged, this, &HomeDashboardScreenState::greetingChanged);
}

QVariantList HomeDashboardScreenState::churches() const {
    return json::toVariantList(m_churches);
}

QString HomeDashboardScreenState::firstNameLine() const {
    const auto& user = userSM()->current();
    return firstNameOf(user ? user->name : QString()) + QLatin1Char('!');
}

QString HomeDashboardScreenState::userId() const {
    const auto& user = userSM()->current();
    return user ? user->id : QString();
}

void HomeDashboardScreenState::setHour(int hour) {
    m_hour = hour;
    emit greetingChanged();
}

void HomeDashboardScreenState::initState() {
    auto* service = new push::PushNotificationService(this);
    service->start();
    callApi();
}

void HomeDashboardScreenState::callApi() {
    run([this] { return loadFirstPage(); }, RunOptions{Presentation::Silent, false, {}});
}

void HomeDashboardScreenState::retry() {
    m_error.clear();
    m_loaded = false;
    m_churches.clear();
    emit errorChanged();
    emit churchesChanged();
    callApi();
}

void HomeDashboardScreenState::loadMore() {
    if (!canLoadMore() || m_loadingMore || m_refreshing) return;
    run([this] { return loadNextPage(); }, RunOptions{Presentation::Toast, false, {}});
}

QCoro::Task<void> HomeDashboardScreenState::loadFirstPage() {
    const presenter::RequestGuard guard = beginRequest();
    m_refreshing = true;
    setLoadingMore(false);  // an older next page is superseded with the rest
    if (!m_error.isEmpty()) {
        m_error.clear();
        emit errorChanged();
    }
    QList<Church> page;
    QString failure;
    try {
        auto call = Api::church().dashboard(0);
        page = co_await std::move(call);
    } catch (const std::exception& e) {
        failure = presenter::ErrorSink::messageOf(e);
    }
    if (!guard.current()) co_return;  // gone, or a newer load started meanwhile
    m_refreshing = false;
    if (!failure.isEmpty()) {
        m_churches.clear();
        m_loaded = false;
        m_hasMore = false;
        m_error = failure;
        emit churchesChanged();
        emit errorChanged();
        emit loadFinished();
        co_return;
    }
    m_churches = page;
    m_loaded = true;
    m_hasMore = page.size() >= ChurchApi::kDashboardPageSize;
    publishToSettings();
    emit churchesChanged();
    emit loadFinished();
}

QCoro::Task<void> HomeDashboardScreenState::loadNextPage() {
    const presenter::RequestGuard guard = currentGuard();
    setLoadingMore(true);
    const qint64 skip = m_churches.size();
    std::optional<QList<Church>> page;
    try {
        auto call = Api::church().dashboard(skip);
        page = co_await std::move(call);
    } catch (...) {
        if (guard.current()) setLoadingMore(false);
        if (guard.current()) throw;  // shown as a toast; the rows and "Carregar mais" stay
        co_return;
    }
    if (!guard.current()) co_return;
    setLoadingMore(false);
    m_churches.append(*page);
    m_hasMore = page->size() >= ChurchApi::kDashboardPageSize;
    publishToSettings();
    emit churchesChanged();
}

void HomeDashboardScreenState::publishToSettings() {
    if (!settingsSM()->showOtherChurches()) return;
    settingsSM()->setChurches(churches());
}

void HomeDashboardScreenState::setLoadingMore(bool on) {
    if (on == m_loadingMore) return;
    m_loadingMore = on;
    emit loadingMoreChanged();
}

}  // namespace velmar::home
