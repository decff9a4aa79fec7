#pragma once

#include "core/features/group/domain/entities/group.h"
#include "core/shared/presenter/state/module_list_controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::group {

// The church's groups, 30 a page, with a chip row by visibility and one by subscription. Every
// load covers the window with the loading overlay; a failed load ends with its dialog and the
// page closes.
class GroupsDashboardPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmar::presenter::ModuleListController* groups READ groups CONSTANT)
    // The empty state's text for the two selected chips.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged)

public:
    static constexpr int kPageSize = 30;

    explicit GroupsDashboardPageController(QObject* parent = nullptr);

    presenter::ModuleListController* groups() const { return m_groups; }
    QString emptyText() const;

    Q_INVOKABLE void initState();
    Q_INVOKABLE void openGroup(int row, const QString& id);
    Q_INVOKABLE void newGroup();
    Q_INVOKABLE static QString visibilityLabel(const QString& value) { return Group::visibilityLabel(value); }
    Q_INVOKABLE static QString subscriptionLabel(const QString& value) { return Group::subscriptionLabel(value); }

signals:
    void emptyTextChanged();

private:
    presenter::ModuleListController* m_groups;
};

}  // namespace velmar::group
