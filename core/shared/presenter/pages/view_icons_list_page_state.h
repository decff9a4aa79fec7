#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// The icon chooser's state: every icon name of the icon table, in the table's order, taken once
// when the page opens.
class ViewIconsListPageState : public PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList iconNames READ iconNames CONSTANT)

public:
    explicit ViewIconsListPageState(QObject* parent = nullptr);

    QStringList iconNames() const { return m_names; }

    // Columns of the grid for a window width: one per whole 100 pixels, at least 1.
    Q_INVOKABLE static int columnsFor(qreal windowWidth);

private:
    QStringList m_names;
};

}  // namespace velmar::presenter
