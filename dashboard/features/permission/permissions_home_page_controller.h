#pragma once

#include "core/features/permission/domain/entities/permission_item.h"
#include "core/shared/presenter/state/page_controller.h"
#include "core/shared/presenter/state/record_list_model.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::permission {

// The church's permissions, by module ("app") or by person ("user"). Every fetch covers the
// window with the loading overlay; a failed one ends with its dialog and the page closes.
class PermissionsHomePageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // "app" (the start) or "user"; setting the other one fetches again.
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)
    // The rows (PermissionItem maps); empty while a fetch runs.
    Q_PROPERTY(velmar::presenter::RecordListModel* rows READ rows CONSTANT)
public:
    explicit PermissionsHomePageController(QObject* parent = nullptr);

    QString mode() const { return m_mode; }
    void setMode(const QString& mode);
    presenter::RecordListModel* rows() const { return m_rows; }
    const QList<PermissionItem>& items() const { return m_items; }

    Q_INVOKABLE void initState() { callApi(); }
    Q_INVOKABLE void callApi();
    // A tap on a row: the module's people or the person's modules, with the row as the record.
    Q_INVOKABLE void openRow(int row, const QString& id);
    // "Adicionar pessoa": picks one person and opens that person's permissions.
    Q_INVOKABLE void addPerson();

signals:
    void modeChanged();

private:
    void setItems(QList<PermissionItem> items);

    QString m_mode = QStringLiteral("app");
    QList<PermissionItem> m_items;
    presenter::RecordListModel* m_rows;
};

}  // namespace velmar::permission
