/*
 * Pages through a list operation by record offset and keeps the model and status flags in step
 * with the answers. restart(), refresh(), fetchMore() and retry() all end in load(), which takes a
 * new guard, sends a snapshot of offset, filters and cursor, and applies the answer only if no
 * newer request has begun. A replacing load sets the rows and any other appends them. A failure
 * records its offset and mode, which retry() uses to repeat the same request.
 */
#include "core/shared/presenter/state/paged_list_controller.h"

#include "core/shared/domain/failure.h"

namespace velmar::presenter {

// A page size below 1 becomes 1, since load() divides by it.
PagedListController::PagedListController(int pageSize, Fetch fetch, QObject* parent)
    : PageController(parent), m_model(new RecordListModel(this)), m_fetch(std::move(fetch)),
      m_pageSize(pageSize > 0 ? pageSize : 1) {
    m_model->setFetchMoreHandler([this] { fetchMore(); });
    connect(m_model, &RecordListModel::canFetchMoreChanged, this, &PagedListController::canLoadMoreChanged);
}

void PagedListController::setFilters(const QVariantMap& filters) {
    if (m_filters == filters) return;
    // Stored before restart(), because load() copies m_filters into the request.
    m_filters = filters;
    emit filtersChanged();
    restart();
}

void PagedListController::restart() {
    beginRequest();  // whatever is in flight no longer applies
    setFailed(-1, false);
    m_model->reset();
    // Until the first page answers, this 0 makes fetchMore() return at once.
    m_pagesLoaded = 0;
    m_cursor.reset();
    setEmpty(false);
    setRefreshing(false);
    load(0, true);
}

void PagedListController::refresh() {
    // Unlike restart(), this leaves the rows, the page count and the cursor in place, so paging
    // can go on from them if the refresh fails.
    beginRequest();
    setRefreshing(true);
    load(0, true);
}

void PagedListController::fetchMore() {
    if (m_model->loading() || m_pagesLoaded == 0) return;
    // Checked before hasMore(), so a failed page is asked for again at its own offset.
    if (nextPageFailed()) {
        retry();
        return;
    }
    // The offset is the number of rows held: 30 rows ask from record 30.
    if (m_model->hasMore()) load(m_model->count(), false);
}

void PagedListController::retry() {
    // No failure is recorded, so there is no request to repeat and the list starts over.
    if (m_failedOffset < 0) {
        restart();
        return;
    }
    beginRequest();
    // A failed refresh was recorded as offset 0 with replace, so it is repeated without clearing
    // the rows.
    load(m_failedOffset, m_failedReplace);
}

void PagedListController::load(int offset, bool replace) {
    // Supersedes the request in flight, whose answer is then dropped at the guard check below.
    const RequestGuard guard = beginRequest();
    m_model->setLoading(true);
    setLoadingMore(!replace);
    m_model->setError({});
    // For offset 30 and a page size of 15 the index is 2. A replacing load sends no cursor, as it
    // starts from the first page.
    const PageRequest request{offset, m_pageSize, offset / m_pageSize, m_filters,
                              replace ? std::nullopt : m_cursor};
    // The body captures its own copy, which stays usable if the controller goes away during the
    // wait.
    const Fetch fetch = m_fetch;
    run(
        [this, guard, request, replace, fetch]() -> QCoro::Task<void> {
            // The outcome is gathered in locals and no member is touched until the guard has been
            // checked.
            PageResult page;
            QString failure;
            bool sessionEnded = false;
            try {
                auto fetching = fetch(request);
                page = co_await std::move(fetching);
            } catch (const SessionEnded&) {
                sessionEnded = true;  // signed out with its own toast; the list says nothing more
            } catch (const std::exception& e) {
                failure = ErrorSink::messageOf(e);
            } catch (...) {
                failure = ErrorSink::unexpectedMessage();
            }
            if (!guard.current()) co_return;  // superseded or gone: this answer is old news
            // Only the progress flags are cleared: the rows stay, no error is set and pageLoaded
            // is not emitted.
            if (sessionEnded) {
                m_model->setLoading(false);
                setLoadingMore(false);
                setRefreshing(false);
                co_return;
            }
            if (!failure.isEmpty()) {
                // A page failing at offset 30 is kept as 30 without replace, which is what
                // nextPageFailed() looks for.
                setFailed(request.offset, replace);
                m_model->setLoading(false);
                setLoadingMore(false);
                m_model->setError(failure);
                setRefreshing(false);
                // Set before reportFailure(), which chooses the presentation from this flag. A
                // failed refresh over visible rows does not count as a failed first page.
                setFirstPageFailed(m_model->count() == 0);
                reportFailure(failure);
                co_return;
            }
            setFailed(-1, false);
            const int received = static_cast<int>(page.items.size());
            if (replace) {
                m_model->setRecords(page.items);
                m_pagesLoaded = 1;
            } else {
                m_model->appendRecords(page.items);
                ++m_pagesLoaded;
            }
            // A short page or totalPages ends the list; the rows' count does not (a service's
            // totalCount may count less than its pages hold).
            bool more = received >= m_pageSize && received > 0;
            // Ends the list even after a full page: with totalPages at 3, the third page loaded is
            // the last.
            if (page.totalPages && m_pagesLoaded >= *page.totalPages) more = false;
            // When present, hasNext overrides both the page length and totalPages.
            if (page.hasNext) {
                more = *page.hasNext;
                m_cursor = page.next;
            }
            m_model->setTotalCount(page.totalCount.value_or(-1));
            // Updated before loading ends, so whoever reacts to loadingChanged already reads the
            // new value.
            m_model->setHasMore(more);
            m_model->setLoading(false);
            setLoadingMore(false);
            setRefreshing(false);
            setFirstPageFailed(false);
            setEmpty(m_model->count() == 0);
            // Emitted last, when the rows and flags are final; ModuleListController works out from
            // the row count where the new page begins.
            emit pageLoaded(request.offset, received);
        },
        RunOptions{Presentation::Silent, true, {}});
}

void PagedListController::reportFailure(const QString& message) {
    // The separate presentation applies only if one was set; otherwise a failed first page is
    // shown like the others.
    if (m_firstPageFailed && m_firstPagePresentation) {
        ErrorSink::DialogOptions dialog = m_firstPageDialog;
        if (dialog.owner.isNull()) dialog.owner = this;
        ErrorSink::instance()->report(message, *m_firstPagePresentation, std::move(dialog));
        return;
    }
    ErrorSink::DialogOptions dialog = m_dialog;
    if (dialog.owner.isNull()) dialog.owner = this;
    ErrorSink::instance()->report(message, m_presentation, std::move(dialog));
}

void PagedListController::setFailed(int offset, bool replace) {
    // canLoadMore() depends partly on the failed offset, so it is compared before and after to
    // signal real changes only.
    const bool before = canLoadMore();
    m_failedOffset = offset;
    m_failedReplace = replace;
    if (before != canLoadMore()) emit canLoadMoreChanged();
}

void PagedListController::setFirstPageFailed(bool on) {
    if (m_firstPageFailed == on) return;
    m_firstPageFailed = on;
    emit firstPageFailedChanged();
}

void PagedListController::setRefreshing(bool on) {
    if (m_refreshing == on) return;
    m_refreshing = on;
    emit refreshingChanged();
}

void PagedListController::setLoadingMore(bool on) {
    if (m_loadingMore == on) return;
    m_loadingMore = on;
    emit loadingMoreChanged();
}

// Changed by restart() and by applied pages, not by rows added or removed locally.
void PagedListController::setEmpty(bool on) {
    if (m_empty == on) return;
    m_empty = on;
    emit emptyChanged();
}

}  // namespace velmar::presenter

#include "moc_paged_list_controller.cpp"
