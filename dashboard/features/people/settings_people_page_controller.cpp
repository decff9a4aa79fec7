/*
 * Keeps the settings page's three approval switches, its registration link and its jumps to other
 * routes. The switches are copied from the current church when the page is built. A press goes
 * through choose(), which flips the copy, announces it and hands over to updateSettings() to save
 * the three together. If that save fails, the pressed switch is read again from the church store.
 * The link is not copied: it is derived from the current church at each call, and copying and
 * sharing both depend on it being non-empty.
 */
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

namespace {
// The church's stored flag for the role, or the flag a church without settings starts with.
bool storedFlag(const QString& role) {
    // Reads the store at each call, so it serves both the opening values and the rollback after a
    // failed save. Text other than "visitor" and "member" is answered with the attendee flag.
    const auto& church = churchSM()->current();
    const bool known = church && church->settings;
    if (role == QLatin1String("visitor")) return known ? church->settings->isVisitorAutomatic : true;
    if (role == QLatin1String("member")) return known ? church->settings->isMemberAutomatic : false;
    return known ? church->settings->isAttendeeAutomatic : true;
}
}  // namespace

SettingsPeoplePageController::SettingsPeoplePageController(QObject* parent)
    : PageController(parent), m_atChurchRoot(people::atChurchRoot()), m_ownRoute(QStringLiteral("SettingsPeoplePage")) {
    m_visitor = storedFlag(QStringLiteral("visitor"));
    m_member = storedFlag(QStringLiteral("member"));
    m_attendee = storedFlag(QStringLiteral("attendee"));
    // A change of the current church re-announces the link only; the three flags keep the values
    // read above.
    connect(churchSM(), &ChurchSMStore::currentChanged, this, &SettingsPeoplePageController::churchChanged);
}

// An empty result means there is no link, whether the church, its `linkUrl` or the text in it is
// absent; copyLink() and shareLink() test for that. A `linkUrl` of "X" gives "X/register".
QString SettingsPeoplePageController::registrationLink() const {
    const auto& church = churchSM()->current();
    if (!church || !church->linkUrl || church->linkUrl->isEmpty()) return {};
    return *church->linkUrl + QStringLiteral("/register");
}

// The text ends with the link, so shareLink() checks that there is one before calling this.
// Without a church the name is simply left blank.
QString SettingsPeoplePageController::shareMessage() const {
    const auto& church = churchSM()->current();
    return QStringLiteral("*Experimente o App da ") + (church ? church->name : QString()) +
           QStringLiteral(" como eu!* 🙌\n\nBaixe o app agora e comece a viver essa conexão:\n") + registrationLink();
}

QString SettingsPeoplePageController::shareSubject() const {
    const auto& church = churchSM()->current();
    return QStringLiteral("Conheça o app da ") + (church ? church->name : QString());
}

// Hands out the member itself so that choose() and the rollback can write through it. An unknown
// role gives null, which must be tested before use.
bool* SettingsPeoplePageController::flagOf(const QString& role) {
    return role == QLatin1String("visitor")    ? &m_visitor
           : role == QLatin1String("member")   ? &m_member
           : role == QLatin1String("attendee") ? &m_attendee
                                               : nullptr;
}

void SettingsPeoplePageController::choose(const QString& role, bool automatic) {
    bool* flag = flagOf(role);
    // Stops unknown roles and presses on the option already shown, so neither sends a request.
    if (!flag || *flag == automatic) return;
    *flag = automatic;
    // The flag is already changed here, so the switch moves at once, and updateSettings() must
    // come after the change because it reads the members. With true, false, true shown,
    // choose("member", true) sends true, true, true.
    emit policyChanged();
    updateSettings(role);
}

void SettingsPeoplePageController::updateSettings(const QString& role) {
    // The church id and the flags are copied into the task, so a later change of church or switch
    // does not alter this request.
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
        // The service refused the change: the switch shows what the church still has. The page
        // stays unless it is on its own route, so the user is not thrown out of the module.
        RunOptions{.onError = [this, role](const QString&) {
                       // Not null here: choose() has already turned unknown roles away. Only the
                       // pressed role is put back; the other two switches stay as shown.
                       bool* flag = flagOf(role);
                       const bool stored = storedFlag(role);
                       // The switch may already agree with the store, for example after being
                       // pressed back meanwhile; then there is nothing to announce.
                       if (*flag == stored) return;
                       *flag = stored;
                       emit policyChanged();
                   },
                   .overlay = true,
                   .dialog = m_ownRoute.leavingDialog(this)});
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

// The awaited result is dropped, since this page needs nothing from the form editor or the import.
// Busy is left off because the task lasts as long as the pushed page is open.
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
