#pragma once

#include "dashboard/features/pastoralCare/pastoral_care_filters.h"

#include "core/features/pastoralCare/domain/entities/pastoral_care.h"
#include "core/shared/presenter/state/record_list_page.h"

#include <QSortFilterProxyModel>

namespace velmar::dashboard {

// The loaded rows whose reason matches the selected reason chip ("Todos": every row), case
// ignored; it follows the list as rows arrive, change or go.
class PastoralCareReasonRows : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit PastoralCareReasonRows(QObject* parent = nullptr);
    void setReason(const QString& reason);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString m_reason;
};

// "Atendimentos": the church's pastoral-care meetings, 30 a page, narrowed by the filters screen
// (sent to the service, a change reloads from the first page) and by reason chips built from the
// loaded records (applied to the loaded rows only). A row is the record's map plus
// "servedByName", "participantNames", "reasonLabel" and "dateText".
class PastoralCareListPageController : public presenter::RecordListPage {
    Q_OBJECT
    QML_ELEMENT
    // The rows that pass the reason chip, for the cards and the table.
    Q_PROPERTY(QAbstractItemModel* shown READ shown CONSTANT)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY shownChanged)
    // [{value, label, selected}]: "Todos", then each reason of the loaded rows in order of first
    // appearance; empty while nothing is loaded.
    Q_PROPERTY(QVariantList reasonChips READ reasonChips NOTIFY shownChanged)
    // "Todos" or a reason name.
    Q_PROPERTY(QString reasonChip READ reasonChip NOTIFY shownChanged)
    // The empty-state text naming the selected reason.
    Q_PROPERTY(QString reasonEmptyText READ reasonEmptyText NOTIFY shownChanged)
    // Loaded, not loading, and no row passes the chip.
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY shownChanged)
    Q_PROPERTY(bool filtersActive READ filtersActive NOTIFY filtersChanged)
    // [{key, text}] of the active-filter chips.
    Q_PROPERTY(QVariantList filterChips READ filterChips NOTIFY filtersChanged)
    // What the filters screen opens with.
    Q_PROPERTY(QVariantMap filterValues READ filterValues NOTIFY filtersChanged)
public:
    explicit PastoralCareListPageController(QObject* parent = nullptr);

    static QVariantMap rowOf(const PastoralCare& care);

    QAbstractItemModel* shown() const { return m_shown; }
    int shownCount() const { return m_shown->rowCount(); }
    QVariantList reasonChips() const;
    QString reasonChip() const { return m_reasonChip; }
    QString reasonEmptyText() const;
    bool showsEmpty() const;
    bool filtersActive() const { return m_filters.active(); }
    QVariantList filterChips() const { return m_filters.chips(); }
    QVariantMap filterValues() const { return m_filters.toScreenValues(); }
    const PastoralCareFilters& filters() const { return m_filters; }

    Q_INVOKABLE void selectReason(const QString& value);
    // What the filters screen closed with: a result map stores the filters and reloads from the
    // first page; anything else changes nothing.
    Q_INVOKABLE void applyFilterResult(const QVariant& result);
    // Deletes an active-filter chip ("period", "search", ...) and reloads.
    Q_INVOKABLE void removeFilter(const QString& key);
    // "Limpar": every filter cleared, and a reload.
    Q_INVOKABLE void clearFilters();
    // Opens the record of a row of `shown`.
    Q_INVOKABLE void openShown(int row);

signals:
    void shownChanged();
    void filtersChanged();

protected:
    QVariant recordOf(const QVariantMap& row) const override;
    QVariantMap rowOfResult(const QVariant& result) const override;

private:
    void setFilters(PastoralCareFilters filters);

    PastoralCareReasonRows* m_shown;
    PastoralCareFilters m_filters;
    QString m_reasonChip = QStringLiteral("Todos");
};

}  // namespace velmar::dashboard
