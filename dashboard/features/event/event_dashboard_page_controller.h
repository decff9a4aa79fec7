#pragma once

#include "core/features/event/domain/entities/event.h"
#include "core/shared/presenter/state/module_list_controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::event {

// The current church's one-off events, 30 a page, filtered by publication with three chips
// ("Todos", "Publicados", "Rascunhos"); the entry to creating, editing and validating tickets.
class EventDashboardPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmar::presenter::ModuleListController* events READ events CONSTANT)
    // The empty state's text for the selected chip.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged)

public:
    static constexpr int kPageSize = 30;

    explicit EventDashboardPageController(QObject* parent = nullptr);

    presenter::ModuleListController* events() const { return m_events; }
    QString emptyText() const;

    // The first load.
    Q_INVOKABLE void initState();
    // The event of the tapped row opens in the editor; what the editor returns is folded in.
    // A row that no longer holds the event with that id is ignored.
    Q_INVOKABLE void openEvent(int row, const QString& id);
    // The creation page; the event it returns joins the end of the list.
    Q_INVOKABLE void newEvent();
    // The ticket-validation entry (not awaited).
    Q_INVOKABLE void openTicketValidation();
    // "Atualizado em dd/MM/yyyy - HH:mm" in local time; the prefix alone when the date is unreadable.
    Q_INVOKABLE static QString updatedText(const QString& updatedAt);
    // Whether a card shows the event's cover.
    Q_INVOKABLE static bool hasCover(const QVariant& cover);

    // The location under the current church's area ("/igreja/<id>" + tail); "" without a church.
    static QString churchLocation(const QString& tail);

signals:
    void emptyTextChanged();

private:
    void openAndFold(QString location, QVariant record, QVariant openedId);

    presenter::ModuleListController* m_events;
};

}  // namespace velmar::event
