/*
 * Keeps one prayer request for its page and sends either the edited visibility or the removal to
 * the prayer API. Setting the record fills the stored prayer and the edited flag together;
 * toggling changes the flag alone. Both request methods copy what they need out of the members,
 * run the call through the base class and, on success, close the page with a result.
 */
#include "core/_app/user/prayers/prayer_details_page_controller.h"

#include "core/_app/user/member/member_list_page.h"

#include "core/features/apis/api.h"
#include "core/features/apis/prayer_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/configs/globals.h"

namespace velmar::member {

PrayerDetailsPageController::PrayerDetailsPageController(QObject* parent) : PageController(parent) {}

void PrayerDetailsPageController::setRecord(const QVariant& record) {
    // A variant that holds no Prayer leaves a default one, so the getters still have a record to
    // read.
    m_prayer = memberRecordOf<Prayer>(record).value_or(Prayer{});
    m_visibility = m_prayer.visibility;
    emit recordChanged();
    emit visibilityChanged();
}

QVariantMap PrayerDetailsPageController::church() const { return json::toVariant(m_prayer.church.toMap()).toMap(); }

void PrayerDetailsPageController::setVisibility(bool on) {
    // Setting the same value again emits nothing, which keeps a two-way binding from looping.
    if (m_visibility == on) return;
    m_visibility = on;
    emit visibilityChanged();
}

void PrayerDetailsPageController::saveVisibility() {
    // The coroutine works on these copies, so a toggle made while the request is pending changes
    // neither what is sent nor what is returned.
    const QString id = m_prayer.id.value_or(QString());
    const bool visibility = m_visibility;
    const Church church = m_prayer.church;
    run(
        [id, visibility, church](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto call = Api::prayer().updateByUser(id, visibility);
            const Prayer saved = co_await guard(std::move(call));
            presenter::UiFeedback::instance()->showToast(QStringLiteral("Oração atualizada com sucesso"));
            // The reply's church may be a bare id: the list keeps the whole record.
            navigatorKey()->popWithResult(QVariant::fromValue(saved.copyWith(church, std::nullopt)));
        },
        RunOptions{.overlay = true, .dialog = {.closesPage = true, .owner = this}});
}

void PrayerDetailsPageController::remove() {
    const QString id = m_prayer.id.value_or(QString());
    run(
        [id](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto call = Api::prayer().remove(id);
            co_await guard(std::move(call));
            navigatorKey()->popWithResult(true);
        },
        RunOptions{.overlay = true, .dialog = {.closesPage = true, .owner = this}});
}

}  // namespace velmar::member

#include "moc_prayer_details_page_controller.cpp"
