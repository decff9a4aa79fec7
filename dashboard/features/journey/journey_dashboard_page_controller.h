#pragma once

#include "core/features/journey/domain/entities/journey_records.h"
#include "core/shared/presenter/state/module_list_controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::journey {

// The church's journey tracks, 15 a page (and more as the view nears its end), filtered by
// visibility with "Todos", "Visíveis" and "Ocultas"; a new track joins the top of the list.
// A failed load shows "Ops!" and the page stays with what it has.
class JourneyDashboardPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmar::presenter::ModuleListController* tracks READ tracks CONSTANT)
    // The empty state's text for the selected chip.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged)

public:
    static constexpr int kPageSize = 15;
    static constexpr qreal kAutoLoadDistance = 300;

    explicit JourneyDashboardPageController(QObject* parent = nullptr);

    presenter::ModuleListController* tracks() const { return m_tracks; }
    QString emptyText() const;

    Q_INVOKABLE void initState();
    // The track of the tapped row opens in its details; a row that no longer holds it is ignored.
    Q_INVOKABLE void editTrack(int row, const QString& id);
    Q_INVOKABLE void addTrack();

signals:
    void emptyTextChanged();

private:
    presenter::ModuleListController* m_tracks;
};

}  // namespace velmar::journey
