#pragma once

#include "core/features/schedule/domain/entities/schedule.h"
#include "core/shared/presenter/state/record_list_page.h"

namespace velmar::schedule {

// "Programações": the church's recurring programmes, 30 a page, with the chips "Todos",
// "Ativos" (published) and "Inativos" (drafts). A row is the programme's map plus what its card
// shows: "phrase" (the recurrence), "timeText" ("De: 08:00. Até 10:00") and "hasCover".
class SchedulesDashboardPageController : public presenter::RecordListPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SchedulesDashboardPageController(QObject* parent = nullptr);

    static QVariantMap rowOf(const Schedule& schedule);

protected:
    QVariant recordOf(const QVariantMap& row) const override;
    QVariantMap rowOfResult(const QVariant& result) const override;
};

}  // namespace velmar::schedule
