#pragma once

#include "core/features/ministry/domain/entities/ministry.h"
#include "core/shared/presenter/state/module_list_controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::ministry {

// The church's ministries, 30 a page, filtered by publication with "Todos", "Ativos" and
// "Inativos". A failed load shows its dialog and the page stays; a failed first page offers
// "Tentar novamente".
class MinistryHomePageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmar::presenter::ModuleListController* ministries READ ministries CONSTANT)
    // The empty state's text for the selected chip.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged)

public:
    static constexpr int kPageSize = 30;

    explicit MinistryHomePageController(QObject* parent = nullptr);

    presenter::ModuleListController* ministries() const { return m_ministries; }
    QString emptyText() const;

    Q_INVOKABLE void initState();
    Q_INVOKABLE void openMinistry(int row, const QString& id);
    Q_INVOKABLE void newMinistry();
    // Whether a card shows the ministry's cover ("null" and blanks do not count).
    Q_INVOKABLE static bool hasImage(const QVariant& image);

signals:
    void emptyTextChanged();

private:
    presenter::ModuleListController* m_ministries;
};

}  // namespace velmar::ministry
