/*
 * Supplies the two permission editors with what differs between them: one edits a person's
 * modules, the other a module's people. Each load fills two lists, the snapshot that stays as
 * loaded and the working list that chips and picks change. Counts and save bodies are worked out
 * afresh from comparing the two. The item has to be set before initState(), because its id selects
 * what is loaded and is part of the picker's route.
 */
#include "dashboard/features/permission/permission_editing_pages.h"

#include "core/features/apis/api.h"
#include "core/features/apis/permission_api.h"
#include "core/features/people/domain/entities/people.h"
#include "dashboard/ui/shell/module_list_fold.h"
#include "core/shared/stores/church_sm_store.h"

namespace velmar::permission {

namespace detail_permission_pages {
template <typename T>
QVariantMap countsOf(const SaveDataByPeople<T>& data) {
    return {{QStringLiteral("added"), int(data.added.size())},
            {QStringLiteral("changed"), int(data.changed.size())},
            {QStringLiteral("removed"), int(data.removed.size())},
            {QStringLiteral("unchanged"), int(data.unchanged.size())}};
}
// Works for both record types, as each has an `id`; addPicked() uses it to keep a second entry for
// the same id out of the working list.
template <typename T>
bool listsId(const QList<T>& list, const QString& id) {
    for (const T& r : list)
        if (r.id == id) return true;
    return false;
}
}  // namespace detail_permission_pages

void ModulesByUserPageController::initState() {
    // For an administrator both lists stay as they are and no request is sent.
    if (!administrator()) callApi();
}

void ModulesByUserPageController::callApi() {
    const QString id = permissionItem().id;
    run([this, id](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto call = Api::permission().listModulesByUser(ChurchSMStore::instance()->currentId(), id);
        QList<PermissionResource> list = co_await guard(std::move(call));
        m_snapshot.clear();
        // Each record is rebuilt with its own copy of the rights, so chip presses on the working
        // list cannot reach the snapshot. If they did, no difference would be found and nothing
        // would count as changed.
        for (const PermissionResource& r : list) m_snapshot << r.copyWith(r.permission.copyWith());
        // Must come after the loop above, because the move gives the list's content away.
        m_working = std::move(list);
        showWorking();
    }, {.overlay = true, .dialog = {.closesPage = true, .owner = this}, .lane = 0});
}

QVariantMap ModulesByUserPageController::classifyCounts() const { return detail_permission_pages::countsOf(saveData()); }

QCoro::Task<std::optional<QString>> ModulesByUserPageController::sendSave() {
    // The load goes by the item's own id, but the save names the user inside the item; without a
    // user the id sent is empty.
    const QString userId = permissionItem().user ? permissionItem().user->id : QString();
    return Api::permission().updatePermissionsByUser(ChurchSMStore::instance()->currentId(), entriesByUser(saveData()),
                                                     userId);
}

QString ModulesByUserPageController::pickerLocation() const {
    return dashboard::churchAreaLocation(QStringLiteral("/manager/permissions/peoples/") + permissionItem().id +
                                         QStringLiteral("/select-modules"));
}

bool ModulesByUserPageController::addPicked(const QVariant& result) {
    // The type must match exactly. A picker closed without a result gives an invalid value, which
    // ends here with false, and addFromPicker() then leaves the rows alone.
    if (result.metaType() != QMetaType::fromType<QList<Module>>()) return false;
    for (const Module& m : result.value<QList<Module>>()) {
        const QString id = m.id.value_or(QString());
        // Checked against the growing working list, so a module picked twice in one result is
        // added once, and one already listed keeps its edited rights.
        if (detail_permission_pages::listsId(m_working, id)) continue;
        // Goes into the working list only. With no counterpart in the snapshot, classifyByUser()
        // reports it as added.
        m_working << PermissionResource{m.title, id, id, PermissionData{true, false, false, false}};
    }
    return true;
}

void UsersByModulePageController::callApi() {
    const QString id = permissionItem().id;
    run([this, id](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto call = Api::permission().listUsersByModule(ChurchSMStore::instance()->currentId(), id);
        QList<PermissionPeople> list = co_await guard(std::move(call));
        m_snapshot.clear();
        // The copy is made by way of the record's map form, which gives the snapshot a record of
        // its own, apart from the one being edited.
        for (const PermissionPeople& p : list) m_snapshot << PermissionPeople::fromMap(p.toMap());
        m_working = std::move(list);
        showWorking();
    }, {.overlay = true, .dialog = {.closesPage = true, .owner = this}, .lane = 0});
}

QVariantMap UsersByModulePageController::classifyCounts() const { return detail_permission_pages::countsOf(saveData()); }

QCoro::Task<std::optional<QString>> UsersByModulePageController::sendSave() {
    const std::optional<Module>& module = permissionItem().module;
    // Both the module id and the entries are computed before the request is made, from the working
    // list as it is at that moment.
    return Api::permission().updatePermissionsByModule(ChurchSMStore::instance()->currentId(),
                                                       module ? module->id.value_or(QString()) : QString(),
                                                       entriesByModule(saveData()));
}

QString UsersByModulePageController::pickerLocation() const {
    return dashboard::churchAreaLocation(QStringLiteral("/manager/permissions/modules/") + permissionItem().id +
                                         QStringLiteral("/select-peoples"));
}

bool UsersByModulePageController::addPicked(const QVariant& result) {
    if (result.metaType() != QMetaType::fromType<QList<People>>()) return false;
    const std::optional<Module>& module = permissionItem().module;
    const QString moduleId = module ? module->id.value_or(QString()) : QString();
    const QString moduleTitle = module ? module->title : QString();
    // The module's id and title are the same for each person picked, so they are read once above.
    // People are told apart by their own id, the one classifyByModule() compares.
    for (const People& p : result.value<QList<People>>()) {
        if (detail_permission_pages::listsId(m_working, p.id)) continue;
        m_working << PermissionPeople{p.user.name, p.id,
                                      PermissionResource{moduleTitle, moduleId, moduleTitle, PermissionData{true, false, false, false}}};
    }
    // True even if the picks were all listed already; the rows are then just rebuilt with the same
    // content.
    return true;
}

}  // namespace velmar::permission

#include "moc_permission_editing_pages.cpp"
