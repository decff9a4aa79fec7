/*
 * Drives a filterable, paged list on top of PagedListController. currentFilters() merges the chip,
 * parent and extra values, applyFilters() hands a changed set to the base, which restarts at
 * offset 0, and the answer returns through pageLoaded to onPageLoaded(). Values set before the
 * first reload() are stored but send no request. foldBack() edits the model locally, and
 * m_localInserts counts the rows it adds so that the next request still matches the service's
 * offsets.
 */
#include "core/shared/presenter/state/module_list_controller.h"

#include "core/shared/presenter/ui_feedback.h"

#include <QSet>

namespace velmar::presenter {

ModuleListController::ModuleListController(int pageSize, Fetch fetch, QList<FilterChipRow> rows, QObject* parent)
    : PagedListController(
          pageSize,
          // Rows folded in locally are not on the service's offsets: ask from what it gave us.
          [this, fetch, pageSize](PageRequest request) -> QCoro::Task<PageResult> {
              // With 20 rows loaded and one folded in, the base asks from 21; taking off the
              // insert gives 20, so no service record is skipped. The clamp covers rows that were
              // removed after being added, when the count may be below the inserts.
              if (request.offset > 0) request.offset = std::max(0, request.offset - m_localInserts);
              // Recomputed because the base derived it from the unshifted offset: with pages of 20
              // and 20 inserts, offset 40 becomes 20 and the index must go from 2 to 1.
              request.pageIndex = request.offset / std::max(pageSize, 1);
              return fetch(std::move(request));
          },
          parent),
      m_rows(std::move(rows)) {
    // m_selected runs parallel to m_rows, one index per row, and the other methods index both with
    // the same r.
    for (qsizetype i = 0; i < m_rows.size(); ++i) m_selected.append(0);
    connect(this, &PagedListController::pageLoaded, this, &ModuleListController::onPageLoaded);
    connect(model(), &RecordListModel::loadingChanged, this, &ModuleListController::followLoading);
    // showsLoadMore() is computed from the model and m_loaded and has no stored value, so its
    // notification is forwarded from the model signals it depends on. The same goes for
    // showsEmptyState() below.
    connect(model(), &RecordListModel::canFetchMoreChanged, this, &ModuleListController::showsLoadMoreChanged);
    connect(model(), &RecordListModel::loadingChanged, this, &ModuleListController::showsLoadMoreChanged);
    connect(model(), &RecordListModel::countChanged, this, &ModuleListController::showsEmptyStateChanged);
    connect(model(), &RecordListModel::loadingChanged, this, &ModuleListController::showsEmptyStateChanged);
    connect(this, &ModuleListController::loadedChanged, this, &ModuleListController::showsEmptyStateChanged);
    connect(this, &PagedListController::firstPageFailedChanged, this, [this] {
        // The signal also fires when the flag clears, so the flag itself is tested.
        if (firstPageFailed() && m_closesOnFailure) emit closeRequested();
    });
}

ModuleListController::~ModuleListController() {
    // Destroyed in the middle of a load, the controller gets no further loadingChanged, and the
    // overlay would stay open.
    if (m_overlayId) UiFeedback::instance()->closeLoading(m_overlayId);
}

QVariantList ModuleListController::chipRows() const {
    QVariantList out;
    for (qsizetype r = 0; r < m_rows.size(); ++r) {
        QVariantList chips;
        for (qsizetype c = 0; c < m_rows[r].chips.size(); ++c)
            chips.append(QVariantMap{{QStringLiteral("label"), m_rows[r].chips[c].label},
                                     {QStringLiteral("selected"), c == m_selected[r]}});
        out.append(QVariant(chips));
    }
    return out;
}

QStringList ModuleListController::selectedLabels() const {
    QStringList out;
    for (qsizetype r = 0; r < m_rows.size(); ++r) {
        const auto& chips = m_rows[r].chips;
        // A row without chips still adds an empty string, so that positions in the result keep
        // matching the rows.
        out.append(m_selected[r] < chips.size() ? chips[m_selected[r]].label : QString());
    }
    return out;
}

void ModuleListController::setGridView(bool on) {
    if (m_gridView == on) return;
    m_gridView = on;
    emit gridViewChanged();
}

bool ModuleListController::showsEmptyState() const {
    // m_loaded keeps the empty state away before the first answer, and the loading test keeps it
    // away while a request runs over an empty list.
    return m_loaded && model()->count() == 0 && !model()->loading();
}

bool ModuleListController::showsLoadMore() const {
    // During a load the control stays as a progress indicator, but only under rows already shown;
    // a first page has none. Otherwise it depends on whether more is left.
    return model()->loading() ? m_loaded && model()->count() > 0 : model()->hasMore();
}

void ModuleListController::setParentFilter(const QString& key, const QVariant& value) {
    if (m_parentKey == key && m_parentValue == value) return;
    m_parentKey = key;
    m_parentValue = value;
    applyFilters();
}

void ModuleListController::selectChip(int row, int index) {
    // The indices come from QML, so they are checked before they reach the lists.
    if (row < 0 || row >= m_rows.size() || index < 0 || index >= m_rows[row].chips.size()) return;
    if (m_selected[row] == index) return;
    m_selected[row] = index;
    emit chipsChanged();
    // The service filters, not the rows loaded so far: a record past the loaded pages (a draft
    // under "Rascunhos") would otherwise stay hidden, and the chip would read as empty.
    applyFilters();
}

void ModuleListController::setExtraFilters(const QVariantMap& filters) {
    if (m_extra == filters) return;
    m_extra = filters;
    applyFilters();
}

QVariantMap ModuleListController::currentFilters() const {
    // Later inserts overwrite earlier ones: a parent value replaces an extra one under the same
    // key, and a chip value replaces both.
    QVariantMap filters = m_extra;
    if (!m_parentKey.isEmpty()) filters.insert(m_parentKey, m_parentValue);
    for (qsizetype r = 0; r < m_rows.size(); ++r) {
        // value() returns a default chip when the index is out of range, as in a row with no
        // chips, and its invalid value sends nothing. The reference keeps the temporary chip alive
        // until the end of the iteration.
        const QVariant& value = m_rows[r].chips.value(m_selected[r]).value;
        if (value.isValid()) filters.insert(m_rows[r].filterKey, value);
    }
    return filters;
}

void ModuleListController::reload() {
    // Set before applyFilters(), which returns at once while it is false.
    m_started = true;
    // Changed filters already restart the list through setFilters(), so returning here avoids a
    // second request. With equal filters, as on a first load without any, setFilters() would do
    // nothing and restart() has to be called directly.
    if (currentFilters() != filters()) {
        applyFilters();
        return;
    }
    if (m_reloadShowsLoading && m_loaded) {
        m_loaded = false;
        emit loadedChanged();
    }
    // restart() resets the model before it zeroes m_pagesLoaded, so during the reset this flag is
    // what stops a fetchMore() from the view.
    model()->setHasMore(false);
    restart();
}

void ModuleListController::applyFilters() {
    if (!m_started) return;  // the first reload() sends them
    const QVariantMap next = currentFilters();
    if (next == filters()) return;
    // Dropped before the rows go, so that the emptied list does not read as an empty result;
    // onPageLoaded() sets it again.
    if (m_loaded) {
        m_loaded = false;
        emit loadedChanged();
    }
    // A view asked to fetch more while the rows are dropped must find nothing more to fetch.
    model()->setHasMore(false);
    setFilters(next);  // a change restarts at the first page
}

bool ModuleListController::passesChips(const QVariant& record) const {
    const QVariantMap map = recordToMap(record);
    for (qsizetype r = 0; r < m_rows.size(); ++r) {
        // A chip with an invalid value accepts each record. Otherwise the record needs the field,
        // and the two are compared as text, so a number 1 matches a chip value "1".
        const QVariant& wanted = m_rows[r].chips.value(m_selected[r]).value;
        if (!wanted.isValid()) continue;
        const QVariant have = map.value(m_rows[r].recordKey);
        if (!have.isValid() || have.toString() != wanted.toString()) return false;
    }
    return true;
}

void ModuleListController::foldBack(const QVariant& result, const QVariant& openedId) {
    RecordListModel* rows = model();
    // An invalid, null or empty id all count as "opened from a new page".
    const bool fromNew = !openedId.isValid() || openedId.isNull() || openedId.toString().isEmpty();
    if (result.typeId() == QMetaType::Bool) {
        if (fromNew || !result.toBool()) return;
        // Repeats until the model reports no removal, in case the id is shown more than once.
        while (rows->removeById(openedId)) {}
    } else {
        const QVariantMap record = recordToMap(result);
        if (record.isEmpty()) return;  // closed without a result
        // The record may carry its id under the model's key or under "_id"; the model's key wins.
        const QVariant id = record.contains(rows->idKey()) ? record.value(rows->idKey()) : record.value(QStringLiteral("_id"));
        if (passesChips(record)) {
            // The result itself, so the row keeps the C++ record a later tap opens.
            if (rows->replaceById(result)) return;
            if (!fromNew) return;  // its row is gone: nothing to put back
            rows->insertAt(m_newFirst ? 0 : rows->count(), result);
            // Counted wherever the row was inserted, since either way it raises the row count that
            // the next offset is taken from.
            ++m_localInserts;
        } else {
            while (rows->removeById(id)) {}
        }
    }
}

void ModuleListController::scrolledTo(qreal position, qreal maxExtent) {
    if (m_autoLoadDistance <= 0 || model()->loading() || !model()->hasMore()) return;
    // With a distance of 200 and a furthest position of 1000, position 799 does nothing and 800
    // asks for the next page.
    if (position >= maxExtent - m_autoLoadDistance) fetchMore();
}

void ModuleListController::onPageLoaded(int offset, int count) {
    if (!m_loaded) {
        m_loaded = true;
        emit loadedChanged();
    }
    // This is the offset the base asked for, before the constructor's shift, so 0 means the rows
    // were replaced and the local inserts went with them.
    if (offset == 0) {
        m_localInserts = 0;
        return;
    }
    // The new rows were appended, so they start at the count less their number: 41 rows after a
    // page of 20 gives 21.
    dropRepeatedRows(model()->count() - count);
}

void ModuleListController::dropRepeatedRows(int from) {
    // A page asked after local changes may bring a record already shown: one row per id, in
    // the earlier row's place, with the service's newer copy.
    RecordListModel* rows = model();
    // Kept and put back at the end, so that moving rows about here leaves the service's total as
    // it was.
    const int total = rows->totalCount();
    QSet<QString> seen;
    for (int i = 0; i < from; ++i) seen.insert(rows->get(i).value(rows->idKey()).toString());
    // Collected first and applied afterwards, because removing rows inside the scan would shift
    // the indices it walks.
    QStringList repeated;
    for (int i = std::max(from, 0); i < rows->count(); ++i) {
        const QString id = rows->get(i).value(rows->idKey()).toString();
        // Rows without an id cannot be matched and are left alone.
        if (!id.isEmpty() && seen.contains(id)) repeated.append(id);
    }
    for (const QString& id : repeated) {
        // The order matters. For an id at rows 3 and 22, the first removal takes row 3, the lookup
        // then finds the newer copy at 21, and that copy is read, removed and inserted at 3.
        const int at = rows->indexOfId(id);
        rows->removeById(id);
        const QVariantMap fresh = rows->get(rows->indexOfId(id));
        rows->removeById(id);
        rows->insertAt(at, fresh);
    }
    if (!repeated.isEmpty()) rows->setTotalCount(total);
}

void ModuleListController::followLoading() {
    if (!m_overlay) return;
    UiFeedback* feedback = UiFeedback::instance();
    // An id of 0 means no overlay is open; testing it keeps repeated loading signals from opening
    // a second one or closing one twice.
    if (model()->loading() && !m_overlayId) {
        m_overlayId = feedback->showLoading();
    } else if (!model()->loading() && m_overlayId) {
        feedback->closeLoading(m_overlayId);
        m_overlayId = 0;
    }
}

}  // namespace velmar::presenter

#include "moc_module_list_controller.cpp"
