#pragma once

#include "core/features/event/domain/entities/event.h"
#include "core/shared/presenter/state/record_list_page.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::event {

// The current church's one-off events, 30 a page, filtered by publication with three chips
// ("Todos", "Publicados", "Rascunhos"); the entry to creating, editing and validating tickets.
class EventDashboardPageController : public presenter::RecordListPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmar::presenter::ModuleListController* events READ events CONSTANT)

public:
    static constexpr int kPageSize = 30;

    explicit EventDashboardPageController(QObject* parent = nullptr);

    presenter::ModuleListController* events() const { return list(); }

    // The event of the tapped row opens in the editor; what the editor returns is folded in.
    // A row that no longer holds the event with that id is ignored.
    Q_INVOKABLE void openEvent(int row, const QString& id);
    // The creation page; the event it returns joins the end of the list.
    Q_INVOKABLE void newEvent() { create(); }
    // The ticket-validation entry (not awaited).
    Q_INVOKABLE void openTicketValidation();
    // "Atualizado em dd/MM/yyyy - HH:mm" in local time; the prefix alone when the date is unreadable.
    Q_INVOKABLE static QString updatedText(const QString& updatedAt);
    // Whether a card shows the event's cover.
    Q_INVOKABLE static bool hasCover(const QVariant& cover);

protected:
    QVariant recordOf(const QVariantMap& row) const override;
    QVariantMap rowOfResult(const QVariant& result) const override;
};

}  // namespace velmar::event
