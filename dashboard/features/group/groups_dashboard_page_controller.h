#pragma once

#include "core/features/group/domain/entities/group.h"
#include "core/shared/presenter/state/record_list_page.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::group {

// The church's groups, 30 a page, with a chip row by visibility and one by subscription. Every
// load covers the window with the loading overlay; a failed load ends with its dialog and the
// page closes.
class GroupsDashboardPageController : public presenter::RecordListPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmar::presenter::ModuleListController* groups READ groups CONSTANT)

public:
    static constexpr int kPageSize = 30;

    explicit GroupsDashboardPageController(QObject* parent = nullptr);

    presenter::ModuleListController* groups() const { return list(); }
    // The empty state's text for the two selected chips.
    QString emptyText() const override;

    // A row that no longer holds the group with that id is ignored.
    Q_INVOKABLE void openGroup(int row, const QString& id);
    Q_INVOKABLE void newGroup() { create(); }
    Q_INVOKABLE static QString visibilityLabel(const QString& value) { return Group::visibilityLabel(value); }
    Q_INVOKABLE static QString subscriptionLabel(const QString& value) { return Group::subscriptionLabel(value); }

protected:
    QVariant recordOf(const QVariantMap& row) const override;
    QVariantMap rowOfResult(const QVariant& result) const override;
};

}  // namespace velmar::group
