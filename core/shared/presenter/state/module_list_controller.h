#pragma once

#include "core/shared/presenter/state/paged_list_controller.h"

#include <QStringList>
#include <QVariantList>

namespace velmar::presenter {

// One chip of a filter row: its label and the value sent under the row's filter key (an invalid
// QVariant, as for "Todos", sends nothing and lets every record pass).
struct FilterChip {
    QString label;
    QVariant value;
};

// A row of chips: the key the value goes to in the request filters, and the record field that a
// record folded back from a details page must match to stay shown.
struct FilterChipRow {
    QString filterKey;
    QString recordKey;
    QList<FilterChip> chips;
};

// The church-module list (schedules, canteens, events, groups, media, content, ...): paging
// with "Carregar mais", chips that restart at the first page, a grid or table view, reload and
// refresh, an optional parent filter and loading overlay, and the fold-back of what a details
// page returns. A failed first page asks the page to close once the error dialog is gone.
class ModuleListController : public PagedListController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("created by the domain's list page controller")
    // [{label, selected}] per chip row, in row order.
    Q_PROPERTY(QVariantList chipRows READ chipRows NOTIFY chipsChanged)
    // The selected chip's label of each row ("Todos" at the start).
    Q_PROPERTY(QStringList selectedLabels READ selectedLabels NOTIFY chipsChanged)
    // Cards when on (the start), table when off.
    Q_PROPERTY(bool gridView READ gridView WRITE setGridView NOTIFY gridViewChanged)
    // Width breakpoints of the card grid.
    Q_PROPERTY(QVariantList gridBreakpoints READ gridBreakpoints CONSTANT)
    // The first page arrived at least once since the last restart (view toggle and "Novo" show).
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    // Whether "Carregar mais" (or its progress indicator) stands under the list.
    Q_PROPERTY(bool showsLoadMore READ showsLoadMore NOTIFY showsLoadMoreChanged)
    // Loaded and no row to show (also after the last row was folded away).
    Q_PROPERTY(bool showsEmptyState READ showsEmptyState NOTIFY showsEmptyStateChanged)
public:
    ModuleListController(int pageSize, Fetch fetch, QList<FilterChipRow> rows, QObject* parent = nullptr);
    ~ModuleListController() override;

    QVariantList chipRows() const;
    QStringList selectedLabels() const;
    bool gridView() const { return m_gridView; }
    void setGridView(bool on);
    QVariantList gridBreakpoints() const { return m_breakpoints; }
    void setGridBreakpoints(const QVariantList& widths) { m_breakpoints = widths; }
    bool loaded() const { return m_loaded; }
    bool showsLoadMore() const;
    bool showsEmptyState() const;

    // The parent record's id sent with every request under key (episodes of a podcast,
    // playlists of a channel); a change restarts the list.
    void setParentFilter(const QString& key, const QVariant& value);
    // Values of the page's own controls (search text, sort) sent beside the chips'; a change
    // restarts the list at the first page.
    void setExtraFilters(const QVariantMap& filters);
    // The full-screen loading overlay while a page loads (off unless the page shows one).
    void setLoadingOverlay(bool on) { m_overlay = on; }
    // A record from a "new" page joins the top of the list instead of its end.
    void setNewRecordsFirst(bool on) { m_newFirst = on; }
    // Whether a failed first page closes the page after its dialog (the start); off, the page
    // stays with what it shows.
    void setClosesOnFirstPageFailure(bool on) { m_closesOnFailure = on; }
    // Whether reload() also drops `loaded`, so the page shows its loading view until the first
    // page is back (off, the start: the page's controls stay through a reload).
    void setReloadShowsLoading(bool on) { m_reloadShowsLoading = on; }
    // The next page starts when the view scrolls within this many pixels of its end (off: 0).
    void setAutoLoadDistance(qreal pixels) { m_autoLoadDistance = pixels; }

    // Selects a chip of a row; a change restarts at the first page with the new filters.
    Q_INVOKABLE void selectChip(int row, int index);
    Q_INVOKABLE void toggleView() { setGridView(!m_gridView); }
    // The page's first load (with the chips and parent filter set so far) and its reload action.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void loadMore() { fetchMore(); }
    // What a details page closed with. openedId: the id of the record it was opened with, or
    // nothing for a "new" page. A record replaces its row (or is added after a "new" page),
    // `true` removes the opened record; a record that no longer passes the selected chips
    // leaves the list. Anything else changes nothing.
    Q_INVOKABLE void foldBack(const QVariant& result, const QVariant& openedId = QVariant());
    // Whether a record passes every selected chip.
    Q_INVOKABLE bool passesChips(const QVariant& record) const;
    // The view's scroll position and its furthest one: near enough to the end (see
    // setAutoLoadDistance) asks for the next page, unless one is loading or none is left.
    Q_INVOKABLE void scrolledTo(qreal position, qreal maxExtent);

signals:
    void chipsChanged();
    void gridViewChanged();
    void loadedChanged();
    void showsLoadMoreChanged();
    void showsEmptyStateChanged();
    // The first page failed: the page closes once the error dialog has been closed.
    void closeRequested();

private:
    QVariantMap currentFilters() const;
    void applyFilters();
    void onPageLoaded(int offset, int count);
    void followLoading();
    void dropRepeatedRows(int from);

    QList<FilterChipRow> m_rows;
    QList<int> m_selected;
    QVariantList m_breakpoints{460, 880, 1200, 1600};
    QVariantMap m_extra;
    QString m_parentKey;
    QVariant m_parentValue;
    int m_localInserts = 0;  // rows folded in since the first page: not on the service's offsets
    int m_overlayId = 0;
    bool m_overlay = false;
    bool m_newFirst = false;
    bool m_closesOnFailure = true;
    bool m_reloadShowsLoading = false;
    qreal m_autoLoadDistance = 0;
    bool m_gridView = true;
    bool m_loaded = false;
    bool m_started = false;
};

}  // namespace velmar::presenter
