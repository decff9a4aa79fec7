#pragma once

#include "core/features/journey/domain/entities/journey_records.h"
#include "core/shared/presenter/state/record_list_page.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::journey {

// The church's journey tracks, 15 a page (and more as the view nears its end), filtered by
// visibility with "Todos", "Visíveis" and "Ocultas"; a new track joins the top of the list.
// A failed load shows "Ops!" and the page stays with what it has.
class JourneyDashboardPageController : public presenter::RecordListPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmar::presenter::ModuleListController* tracks READ tracks CONSTANT)

public:
    static constexpr int kPageSize = 15;
    static constexpr qreal kAutoLoadDistance = 300;

    explicit JourneyDashboardPageController(QObject* parent = nullptr);

    presenter::ModuleListController* tracks() const { return list(); }

    // The track of the tapped row opens in its details; a row that no longer holds it is ignored.
    Q_INVOKABLE void editTrack(int row, const QString& id);
    Q_INVOKABLE void addTrack() { create(); }
    // The icons of a track's switches that are on, in the cards' order, each with its name for
    // the table's tooltip: [{ name, tip }].
    Q_INVOKABLE QVariantList switchIcons(const QVariantMap& track) const;

protected:
    QVariant recordOf(const QVariantMap& row) const override;
    QVariantMap rowOfResult(const QVariant& result) const override;
    // A track opens on "/journey/<id>", not on a details route.
    QString detailsLocation(const QString& id) const override;
};

}  // namespace velmar::journey
