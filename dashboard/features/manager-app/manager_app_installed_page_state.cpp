/*
 * Keeps an editable copy of the title, description and icon beside the installed record they came
 * from. The setters, restoreDefaults and pickIcon change only that copy and announce it with
 * formChanged; recordChanged announces a new record. save sends the copy to the service and closes
 * with the stored record, while removeApp closes with true, the two results the list of installed
 * modules tells apart.
 */
#include "dashboard/features/manager-app/manager_app_installed_page_state.h"

#include "core/features/apis/api.h"
#include "core/features/apis/module_church_api.h"
#include "core/features/module/presenter/module_actions.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/valid.h"
#include "dashboard/features/church/home/church_home_rules.h"
#include "dashboard/features/manager-app/manager_app_rules.h"
#include "core/shared/configs/globals.h"

namespace velmar::manager_app {

void ManagerAppInstalledPageState::setRecord(const QVariant& record) {
    m_record = record;
    m_installed = record.metaType() == QMetaType::fromType<ModuleChurch>()
                      ? std::optional<ModuleChurch>(record.value<ModuleChurch>())
                      : std::nullopt;
    // Assigned directly, not through the setters: those would cut the texts and set the customised
    // flag on any change. Here the flag comes from comparing the stored texts with the catalogue
    // module.
    m_title = m_installed ? m_installed->title : QString();
    m_description = m_installed ? m_installed->description : QString();
    m_icon = m_installed ? m_installed->icon : QString();
    m_customised = m_installed && isCustomised(m_title, m_description, m_icon, m_installed->module);
    emit recordChanged();
    emit formChanged();
}

QVariantMap ManagerAppInstalledPageState::catalogue() const {
    return m_installed ? json::toVariant(m_installed->module.toMap()).toMap() : QVariantMap();
}

void ManagerAppInstalledPageState::setTitle(const QString& text) {
    // The cut comes before the comparison. With 32 characters already held, a 33rd typed at the
    // end gives the same text again, so nothing changes and no signal goes out.
    const QString bounded = text.left(kTitleMax);
    if (bounded == m_title) return;
    m_title = bounded;
    m_customised = true;
    emit formChanged();
}

void ManagerAppInstalledPageState::setDescription(const QString& text) {
    const QString bounded = text.left(kDescriptionMax);
    if (bounded == m_description) return;
    m_description = bounded;
    m_customised = true;
    emit formChanged();
}

void ManagerAppInstalledPageState::setSelectedIcon(const QString& icon) {
    if (icon == m_icon) return;
    m_icon = icon;
    emit formChanged();
}

bool ManagerAppInstalledPageState::opensInPanel() const {
    // The type is optional; a module without one does not open in the panel.
    return m_installed && m_installed->module.type && m_installed->module.type->contains(QStringLiteral("dashboard"));
}

QString ManagerAppInstalledPageState::availabilityText() const {
    return availabilityLine(m_installed ? m_installed->module.type : std::nullopt);
}

QString ManagerAppInstalledPageState::iconPickerLocation() const {
    return church_home::churchPath(QStringLiteral("/igreja/:churchId/select/view-icons"));
}

void ManagerAppInstalledPageState::restoreDefaults() {
    if (!m_installed) return;
    const Module& module = m_installed->module;
    // The catalogue texts get the same limits as typed ones, so the form never holds more than the
    // fields accept after a restore.
    m_title = module.title.left(kTitleMax);
    m_description = module.description.left(kDescriptionMax);
    if (module.icon) m_icon = *module.icon;
    // Set by hand because isCustomised compares with the full catalogue texts: a 40-character
    // title cut to 32 would still count as different.
    m_customised = false;
    emit formChanged();
}

void ManagerAppInstalledPageState::pickIcon() {
    const QString location = iconPickerLocation();
    run([this, location](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto pending = navigatorKey()->pushForResult(location);
        const QVariant picked = co_await guard(std::move(pending));
        // A picker closed without a choice, or with an empty name, leaves the current icon in
        // place.
        if (picked.metaType() == QMetaType::fromType<QString>() && !picked.toString().isEmpty())
            setSelectedIcon(picked.toString());
    }, RunOptions{.setsBusy = false});
}

void ManagerAppInstalledPageState::viewApp() {
    if (!m_installed) return;
    // A copy, so the task keeps its own module even if setRecord replaces the record in the
    // meantime.
    const Module module = m_installed->module;
    run([module]() -> QCoro::Task<void> {
        auto opening = modules::onPressed(module);
        co_await std::move(opening);
    }, RunOptions{.presentation = Presentation::Toast, .setsBusy = false});
}

void ManagerAppInstalledPageState::save() {
    if (!m_installed) return;
    // All three fields must pass before anything is sent; otherwise the message shows and the page
    // stays open with the edits intact.
    if (!Valid::text(m_title) || !Valid::text(m_description) || !Valid::text(m_icon)) {
        presenter::ErrorSink::instance()->showError(QStringLiteral("Preencha todos os campos obrigatórios."),
                                                    {.title = QStringLiteral("Verifique todas as informações")});
        return;
    }
    // Takes the form's values now, so typing during the request does not alter what is saved.
    // Fields not named here come from the installed record.
    const ModuleChurch edited = m_installed->copyWith({.title = m_title, .description = m_description, .icon = m_icon});
    run([edited](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto pending = Api::moduleChurch().update(edited);
        const ModuleChurch stored = co_await guard(std::move(pending));
        // Earlier messages are cleared before the new toast is shown; in the reverse order the
        // toast could be cleared with them.
        presenter::UiFeedback::instance()->removeAll();
        presenter::UiFeedback::instance()->showToast(QStringLiteral("Módulo atualizado com sucesso"), 3000);
        navigatorKey()->popWithResult(QVariant::fromValue(stored));
    }, RunOptions{.overlay = true});
}

void ManagerAppInstalledPageState::removeApp() {
    // The service removes by the installed record's own id, not the catalogue module's, so without
    // that id there is nothing to ask for.
    if (!m_installed || !m_installed->id) return;
    const QString id = *m_installed->id;
    run([id](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto pending = Api::moduleChurch().remove(id);
        co_await guard(std::move(pending));
        presenter::UiFeedback::instance()->removeAll();
        // A bare bool instead of a record tells the waiting list to drop the row rather than
        // replace it.
        navigatorKey()->popWithResult(true);
    }, RunOptions{.overlay = true, .dialog = {.closesPage = true, .owner = this}});
}

}  // namespace velmar::manager_app

#include "moc_manager_app_installed_page_state.cpp"
