/*
 * Runs the editing cycle shared by the two permission pages, while subclasses supply the records,
 * the requests and the picker. The working list is the source of truth and the row model only
 * mirrors it: a load or a pick rebuilds the rows, a chip press replaces one. Both paths end in
 * refreshChanged(), which tells the page whether there is something to save.
 */
#include "dashboard/features/permission/permission_editor.h"

#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/configs/globals.h"

namespace velmar::permission {

void PermissionEditor::setItem(const QVariant& item) {
    // A value of another type clears the item instead of keeping the previous one.
    m_item = item.metaType() == QMetaType::fromType<PermissionItem>() ? item.value<PermissionItem>() : PermissionItem{};
    emit itemChanged();
}

presenter::RecordListModel* PermissionEditor::rows() {
    // Built on first use and owned by this object. The role keys must match those rowMap() writes.
    if (!m_rows) {
        m_rows = new presenter::RecordListModel(this);
        m_rows->setIdKey(QStringLiteral("key"));
        m_rows->setRoleKeys({QStringLiteral("key"), QStringLiteral("name"), QStringLiteral("read"), QStringLiteral("create"),
                             QStringLiteral("update"), QStringLiteral("remove")});
    }
    return m_rows;
}

void PermissionEditor::setSheetOpen(bool open) {
    if (m_sheetOpen == open) return;
    m_sheetOpen = open;
    emit sheetOpenChanged();
}

QVariantMap PermissionEditor::rowMap(int row) {
    const PermissionData& d = rightsAt(row);
    // The key is the row's position, so the first record has "0". setChip() finds the row to
    // replace by it, which holds because showWorking() numbers the rows anew whenever it rebuilds
    // them.
    return {{QStringLiteral("key"), QString::number(row)},
            {QStringLiteral("name"), nameAt(row)},
            {QStringLiteral("read"), d.READ},
            {QStringLiteral("create"), d.ADD},
            {QStringLiteral("update"), d.UPDATE},
            {QStringLiteral("remove"), d.DELETE}};
}

void PermissionEditor::showWorking() {
    QVariantList maps;
    for (int i = 0; i < workingCount(); ++i) maps << rowMap(i);
    rows()->setRecords(maps);
    refreshChanged();
}

void PermissionEditor::refreshChanged() {
    const bool now = differs();
    // Signals only when the answer flips, not at each chip press.
    if (now == m_changed) return;
    m_changed = now;
    emit changedChanged();
}

void PermissionEditor::setChip(int row, int right, bool selected) {
    // The view sends plain numbers: 0 to 3 stand for Read, Create, Update and Delete in the enum's
    // order. Anything else must stop before the cast and the row access.
    if (row < 0 || row >= workingCount() || right < 0 || right > 3) return;
    applyChip(rightsAt(row), static_cast<PermissionRight>(right), selected);
    // The whole row is sent again because one press can change several rights, as clearing Read
    // does.
    rows()->replaceById(rowMap(row));
    refreshChanged();
}

void PermissionEditor::openReview() {
    // The counts are taken at this moment and stay fixed until the review is opened again.
    m_review = classifyCounts();
    emit reviewChanged();
}

void PermissionEditor::save() {
    run([this](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto call = sendSave();
        const std::optional<QString> msg = co_await guard(std::move(call));
        // If the sheet was closed while the save was under way, the pages stay where they are and
        // no toast appears.
        if (!m_sheetOpen) co_return;
        emit closeSheet();
        setSheetOpen(false);
        // The editing page and the permissions home; the router keeps its last entry.
        navigatorKey()->pop();
        navigatorKey()->pop();
        presenter::UiFeedback::instance()->showToast(savedMessage(msg));
    }, {.overlay = true});
}

void PermissionEditor::addFromPicker() {
    const QString location = pickerLocation();
    const QString id = m_item.id;
    run([this, location, id](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto call = navigatorKey()->pushForResult(location, id);
        const QVariant result = co_await guard(std::move(call));
        // Rows are rebuilt only when the picker returned the expected type; picked records then
        // appear after the existing ones.
        if (addPicked(result)) showWorking();
    }, {.setsBusy = false});
}

}  // namespace velmar::permission

#include "moc_permission_editor.cpp"
