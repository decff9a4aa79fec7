#pragma once

#include "core/features/permission/domain/entities/permission_item.h"
#include "core/shared/presenter/state/page_controller.h"
#include "core/shared/presenter/state/record_list_model.h"
#include "dashboard/features/permission/permission_edit_rules.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::permission {

// The editing pattern of the two permission pages: a working list shown through `rows` and
// switched chip by chip, a snapshot taken at the load, the review bar while they differ, the
// review sheet's four counts and the save of every row. A failed load closes the page after its
// dialog; a failed save keeps the sheet and every chip.
class PermissionEditor : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the permission editing pages")
    // The row of the permissions home this page edits (a PermissionItem).
    Q_PROPERTY(QVariant item READ item WRITE setItem NOTIFY itemChanged REQUIRED)
    Q_PROPERTY(QString title READ title NOTIFY itemChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY itemChanged)
    // One map per working record: key (its row), name, read, create, update, remove.
    Q_PROPERTY(velmar::presenter::RecordListModel* rows READ rows CONSTANT)
    // The working list differs from the snapshot: the review bar shows.
    Q_PROPERTY(bool changed READ changed NOTIFY changedChanged)
    // The four counts of the last review: added, changed, removed, unchanged.
    Q_PROPERTY(QVariantMap review READ review NOTIFY reviewChanged)
    // The review sheet is on screen (the page sets it when it opens and closes the sheet).
    Q_PROPERTY(bool sheetOpen READ sheetOpen WRITE setSheetOpen NOTIFY sheetOpenChanged)
public:
    using PageController::PageController;

    QVariant item() const { return QVariant::fromValue(m_item); }
    void setItem(const QVariant& item);
    const PermissionItem& permissionItem() const { return m_item; }
    QString title() const { return m_item.title; }
    QString icon() const { return m_item.icon; }
    presenter::RecordListModel* rows();
    bool changed() const { return m_changed; }
    QVariantMap review() const { return m_review; }
    bool sheetOpen() const { return m_sheetOpen; }
    void setSheetOpen(bool open);

    // right: 0 "Ver", 1 "Criar", 2 "Editar", 3 "Excluir".
    Q_INVOKABLE void setChip(int row, int right, bool selected);
    // "Revisar ...": classifies the working list; the page then opens the sheet.
    Q_INVOKABLE void openReview();
    // "Salvar alterações" in the sheet.
    Q_INVOKABLE void save();
    // The picker of what this page may add; what it returns joins the working list.
    Q_INVOKABLE void addFromPicker();

signals:
    void itemChanged();
    void changedChanged();
    void reviewChanged();
    void sheetOpenChanged();
    // The save succeeded: the page closes the sheet (the controller then leaves two pages).
    void closeSheet();

protected:
    // The working records of the derived page.
    virtual int workingCount() const = 0;
    virtual PermissionData& rightsAt(int row) = 0;
    virtual QString nameAt(int row) const = 0;
    virtual bool differs() const = 0;
    virtual QVariantMap classifyCounts() const = 0;
    virtual QCoro::Task<std::optional<QString>> sendSave() = 0;
    virtual QString pickerLocation() const = 0;
    // Adds what the picker returned; false when the result is not the expected list.
    virtual bool addPicked(const QVariant& result) = 0;

    // After a load or an addition: the rows again, and the review bar.
    void showWorking();
    void refreshChanged();
    // The rows' map of one working record.
    QVariantMap rowMap(int row);

private:
    PermissionItem m_item;
    presenter::RecordListModel* m_rows = nullptr;
    QVariantMap m_review;
    bool m_changed = false;
    bool m_sheetOpen = false;
};

// The working list and the snapshot of one record type.
template <typename T>
class PermissionEditorOf : public PermissionEditor {
public:
    using PermissionEditor::PermissionEditor;
    const QList<T>& working() const { return m_working; }
    const QList<T>& snapshot() const { return m_snapshot; }

protected:
    int workingCount() const override { return int(m_working.size()); }
    bool differs() const override { return !listEquals(m_snapshot, m_working); }
    QString nameAt(int row) const override { return m_working.at(row).name; }

    QList<T> m_working;
    QList<T> m_snapshot;
};

}  // namespace velmar::permission
