#pragma once

#include "core/features/roadmap/domain/entities/roadmap_entity.h"
#include "core/shared/presenter/state/page_controller.h"
#include "core/shared/presenter/state/record_list_model.h"

#include <QVariantList>

namespace velmar::roadmap {

// The badge of a status: the table's text, or the status itself.
QString statusBadge(const QString& status);
// What a row and the details sheet read of an item, beside its own keys: modulesLine
// ("A • B"), badge, and previsionShown (a non-blank prevision).
QVariantMap roadmapRow(const RoadmapEntity& item);

// The shell's "Roteiro": every item of the roadmap under five status chips.
class RoadmapHomePageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The items under the selected chip, in the service's order.
    Q_PROPERTY(velmar::presenter::RecordListModel* shownItems READ shownItems CONSTANT)
    // [{text, value}] of the five chips, "Todos" (value "") first.
    Q_PROPERTY(QVariantList chips READ chips CONSTANT)
    // The selected chip's value; "" selects every item.
    Q_PROPERTY(QString selectedStatus READ selectedStatus NOTIFY changed)
    // Some load has succeeded.
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // The last failed load's text; "" when none.
    Q_PROPERTY(QString error READ error NOTIFY changed)
public:
    explicit RoadmapHomePageController(QObject* parent = nullptr);

    presenter::RecordListModel* shownItems() const { return m_shown; }
    static QVariantList chips();
    QString selectedStatus() const { return m_selected; }
    bool loaded() const { return m_all.has_value(); }
    QString error() const { return m_error; }

    // Opening, pull to refresh and "Tentar novamente".
    Q_INVOKABLE void callApi();
    Q_INVOKABLE void filter(const QString& status);
    // The record of a row while the row still holds the item with `id` (for the details sheet).
    Q_INVOKABLE QVariant recordAt(int row, const QString& id) const;

signals:
    void changed();

private:
    QCoro::Task<void> load(presenter::RequestGuard guard);
    void applyFilter();

    std::optional<QList<RoadmapEntity>> m_all;
    presenter::RecordListModel* m_shown;
    QString m_selected;
    QString m_error;
};

}  // namespace velmar::roadmap
