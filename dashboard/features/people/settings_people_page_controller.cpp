#include "dashboard/features/people/settings_people_page_controller.h"

#include "dashboard/features/people/people_links.h"
#include "dashboard/features/people/people_list_state.h"

#include "core/shared/configs/deployment_settings.h"
#include "core/shared/configs/globals.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/church_update.h"

#include <QPointer>

namespace velmar::people {

SettingsPeoplePageController::SettingsPeoplePageController(QObject* parent) : PageController(parent), m_atChurchRoot(people::atChurchRoot()) {
    const auto& church = churchSM()->current();
    if (church && church->settings) {
        m_visitor = church->settings->isVisitorAutomatic;
        m_member = church->settings->isMemberAutomatic;
        m_attendee = church->settings->isAttendeeAutomatic;
    }
    connect(churchSM(), &ChurchSMStore::currentChanged, this, &SettingsPeoplePageController::churchChanged);
}

QString SettingsPeoplePageController::registrationLink() const {
    const auto& church = churchSM()->current();
    if (!church || !church->linkUrl || church->linkUrl->isEmpty()) return {};
    return *church->linkUrl + QStringLiteral("/register");
}

QString SettingsPeoplePageController::shareMessage() const {
    const auto& church = churchSM()->current();
    return QStringLiteral("*Experimente o App da ") + (church ? church->name : QString()) +
           QStringLiteral(" como eu!* 🙌\n\nBaixe o app agora e comece a viver essa conexão:\n") + registrationLink();
}

QString SettingsPeoplePageController::shareSubject() const {
    const auto& church = churchSM()->current();
    return QStringLiteral("Conheça o app da ") + (church ? church->name : QString());
}

void SettingsPeoplePageController::choose(const QString& role, bool automatic) {
    bool* flag = role == QLatin1String("visitor")    ? &m_visitor
                 : role == QLatin1String("member")   ? &m_member
                 : role == QLatin1String("attendee") ? &m_attendee
                                                     : nullptr;
    if (!flag || *flag == automatic) return;
    *flag = automatic;
    emit policyChanged();
    updateSettings();
}

void SettingsPeoplePageController::updateSettings() {
    const QString id = currentChurchId();
    ChurchApi::UpdateValues values;
    values.isVisitorAutomatic = m_visitor;
    values.isMemberAutomatic = m_member;
    values.isAttendeeAutomatic = m_attendee;
    run(
        [id, values]() -> QCoro::Task<void> {
            co_await church_update::updateChurch(id, values);
            presenter::UiFeedback::instance()->showToast(QStringLiteral("Configurações atualizadas"));
        },
        // The page is a destination of the module's shell: after the dialog the router steps back.
        RunOptions{.overlay = true, .dialog = {.closesPage = true, .owner = this}});
}

void SettingsPeoplePageController::copyLink() {
    const QString link = registrationLink();
    if (!link.isEmpty()) copyText(link, QStringLiteral("Link copiado"));
}

void SettingsPeoplePageController::shareLink() {
    if (!registrationLink().isEmpty()) shareText(this, shareMessage(), shareSubject());
}

void SettingsPeoplePageController::openTemplate() {
    openWebLink(this, DeploymentSettings::value("VELMAR_PEOPLE_TEMPLATE_URL"));
}

void SettingsPeoplePageController::editFields() { pushAwaited(QStringLiteral("/form")); }
void SettingsPeoplePageController::importSpreadsheet() { pushAwaited(QStringLiteral("/import")); }

void SettingsPeoplePageController::pushAwaited(const QString& tail) {
    const QString location = peopleRoute(tail);
    run(
        [location]() -> QCoro::Task<void> {
            auto pushing = navigatorKey()->pushForResult(location);
            co_await std::move(pushing);
        },
        RunOptions{.setsBusy = false});
}

}  // namespace velmar::people

#include "moc_settings_people_page_controller.cpp"
