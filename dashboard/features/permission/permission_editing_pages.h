#pragma once

#include "dashboard/features/permission/permission_editor.h"

namespace velmar::permission {

// One person's rights on the church's modules. An administrator ("-1") is only told so: nothing
// loads and nothing can be edited.
// moc is shown the QObject base: a template base has no meta-object of its own, and naming it
// would leave the QML type registry without the editor's properties.
#ifdef Q_MOC_RUN
class ModulesByUserPageController : public PermissionEditor {
#else
class ModulesByUserPageController : public PermissionEditorOf<PermissionResource> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool administrator READ administrator NOTIFY itemChanged)
public:
    using PermissionEditorOf::PermissionEditorOf;

    bool administrator() const { return permissionItem().isAdministrator(); }
    Q_INVOKABLE void initState();
    Q_INVOKABLE void callApi();
    SaveDataByPeople<PermissionResource> saveData() const { return classifyByUser(m_working, m_snapshot); }

protected:
    PermissionData& rightsAt(int row) override { return m_working[row].permission; }
    QVariantMap classifyCounts() const override;
    QCoro::Task<std::optional<QString>> sendSave() override;
    QString pickerLocation() const override;
    bool addPicked(const QVariant& result) override;
};

// The people with rights on one module; always loads and is always editable.
#ifdef Q_MOC_RUN
class UsersByModulePageController : public PermissionEditor {
#else
class UsersByModulePageController : public PermissionEditorOf<PermissionPeople> {
#endif
    Q_OBJECT
    QML_ELEMENT
public:
    using PermissionEditorOf::PermissionEditorOf;

    Q_INVOKABLE void initState() { callApi(); }
    Q_INVOKABLE void callApi();
    SaveDataByPeople<PermissionPeople> saveData() const { return classifyByModule(m_working, m_snapshot); }

protected:
    PermissionData& rightsAt(int row) override { return m_working[row].permission.permission; }
    QVariantMap classifyCounts() const override;
    QCoro::Task<std::optional<QString>> sendSave() override;
    QString pickerLocation() const override;
    bool addPicked(const QVariant& result) override;
};

}  // namespace velmar::permission
