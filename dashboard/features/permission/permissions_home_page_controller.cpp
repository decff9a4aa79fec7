/*
 * Lists who or what has permissions in the current church, by module or by person, and leads on to
 * the page that edits one entry. A fetch turns modules or users into PermissionItem, so the rows
 * and openRow work the same way in both modes. The mode picks the request in callApi and the route
 * in openRow. addPerson takes another way to the same person route: it waits for the people picker
 * and opens the editor for its first result.
 */
#include "dashboard/features/permission/permissions_home_page_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/permission_api.h"
#include "core/features/people/domain/entities/people.h"
#include "dashboard/ui/shell/module_list_fold.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/configs/globals.h"

namespace velmar::permission {

PermissionsHomePageController::PermissionsHomePageController(QObject* parent)
    : PageController(parent), m_rows(new presenter::RecordListModel(this)) {
    m_rows->setRoleKeys({QStringLiteral("title"), QStringLiteral("permission"), QStringLiteral("subtitle"),
                         QStringLiteral("icon"), QStringLiteral("id"), QStringLiteral("module"), QStringLiteral("user")});
}

void PermissionsHomePageController::setMode(const QString& mode) {
    // Setting the current mode again, or any text other than "app" and "user", neither signals nor
    // fetches.
    if (mode == m_mode || (mode != QLatin1String("app") && mode != QLatin1String("user"))) return;
    m_mode = mode;
    emit modeChanged();
    callApi();
}

// The items and the model's rows are replaced together, since openRow looks up a tapped row in
// m_items by its position in the model.
void PermissionsHomePageController::setItems(QList<PermissionItem> items) {
    m_items = std::move(items);
    m_rows->setRecords(presenter::toVariantList(m_items));
}

void PermissionsHomePageController::callApi() {
    // Emptying the list first keeps rows of the former mode from being opened under the new mode's
    // route.
    setItems({});
    // The fetch works on its own copy of the mode, so a later setMode can't change which request
    // this run makes.
    const QString mode = m_mode;
    run([this, mode](presenter::RequestGuard guard) -> QCoro::Task<void> {
        const QString church = ChurchSMStore::instance()->currentId();
        QList<PermissionItem> items;
        if (mode == QLatin1String("app")) {
            auto call = Api::permission().listModulesByChurch(church);
            const QList<Module> modules = co_await guard(std::move(call));
            for (const Module& m : modules) items << PermissionItem::ofModule(m);
        } else {
            auto call = Api::permission().listUsersByChurch(church);
            const QList<User> users = co_await guard(std::move(call));
            for (const User& u : users) items << PermissionItem::ofUser(u);
        }
        setItems(std::move(items));
    }, {.overlay = true, .dialog = {.closesPage = true, .owner = this}, .lane = 0});
}

void PermissionsHomePageController::openRow(int row, const QString& id) {
    // Row and id are both handed to the look-up; without a match the tap does nothing.
    const std::optional<PermissionItem> item = presenter::recordAtRow(m_items, row, id);
    if (!item) return;
    // In mode "app" an item with id "7" gives "/manager/permissions/modules/7"; in mode "user" it
    // gives "/manager/permissions/peoples/7".
    const QString tail = (m_mode == QLatin1String("app") ? QStringLiteral("/manager/permissions/modules/")
                                                         : QStringLiteral("/manager/permissions/peoples/")) + item->id;
    navigatorKey()->push(dashboard::churchAreaLocation(tail), QVariant::fromValue(*item));
}

void PermissionsHomePageController::addPerson() {
    run([](presenter::RequestGuard guard) -> QCoro::Task<void> {
        const QVariantMap picker{{QStringLiteral("maxSelections"), 1},
                                 {QStringLiteral("returnType"), QStringLiteral("People")},
                                 {QStringLiteral("module"), QStringLiteral("PERMISSION_CONTROL")},
                                 {QStringLiteral("role"), QVariant()}};
        auto call = navigatorKey()->pushForResult(
            dashboard::churchAreaLocation(QStringLiteral("/manager/peoples/select")), picker);
        const QVariant result = co_await guard(std::move(call));
        // Leaving the picker without a choice, or with a result of another type, ends the task
        // quietly. The exact type test also makes sure the value read next is a real list, and the
        // empty check after it protects first().
        if (result.metaType() != QMetaType::fromType<QList<People>>()) co_return;
        const QList<People> picked = result.value<QList<People>>();
        if (picked.isEmpty()) co_return;
        const PermissionItem item = PermissionItem::ofUser(picked.first().user);
        navigatorKey()->push(
            dashboard::churchAreaLocation(QStringLiteral("/manager/permissions/peoples/") + picked.first().id),
            QVariant::fromValue(item));
    }, {.setsBusy = false});
}

}  // namespace velmar::permission

#include "moc_permissions_home_page_controller.cpp"
