#pragma once

#include "core/shared/presenter/state/page_controller.h"
#include "core/shared/presenter/state/record_list_model.h"

#include <QVariantMap>

#include <optional>

namespace velmar::presenter {

// What a list operation is asked for: records from `offset`, at most `limit` of them.
struct PageRequest {
    int offset = 0;
    int limit = 0;
    int pageIndex = 0;    // 0 for the first page
    QVariantMap filters;  // the controller's filters at the time of the request
    // Cursor paging: none for the first page, else the `next` of the page before.
    std::optional<QString> cursor;
};

// One page as an operation answers it. A page shorter than the limit is the last, and so is the
// page numbered totalPages; totalCount is shown, never used to end the list.
struct PageResult {
    QVariantList items;
    std::optional<int> totalCount;
    std::optional<int> totalPages;
    // Cursor paging: the cursor of the following page and whether there is one (it then decides
    // alone whether more is offered).
    std::optional<QString> next;
    std::optional<bool> hasNext;

    template <typename T>
    static PageResult ofCursor(const QList<T>& records, const QString& next, bool hasNext) {
        return PageResult{toVariantList(records), {}, {}, next, hasNext};
    }

    template <typename T>
    static PageResult of(const QList<T>& records, std::optional<int> totalCount = {},
                         std::optional<int> totalPages = {}) {
        return PageResult{toVariantList(records), totalCount, totalPages};
    }
};

// Paging by record offset over any list operation: the first page, the next pages as the view
// asks (fetchMore), pull-to-refresh, a filter change (back to offset 0, earlier replies dropped)
// and a retry after a failure. A failure keeps the rows already shown.
class PagedListController : public PageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("created by the page controller that owns the list")
    Q_PROPERTY(velmar::presenter::RecordListModel* model READ model CONSTANT)
    // Records per page, as the operation fixes it (15, 24, 30, 60, 75, 100, 200, ...).
    Q_PROPERTY(int pageSize READ pageSize CONSTANT)
    // The first page failed and no row is shown: the page offers "Tentar novamente".
    Q_PROPERTY(bool firstPageFailed READ firstPageFailed NOTIFY firstPageFailedChanged)
    // A pull-to-refresh is in flight (the rows stay until its answer).
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    // A next page is being fetched (the rows shown stay; only the list's end shows it).
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY loadingMoreChanged)
    // The first page answered with no rows.
    Q_PROPERTY(bool empty READ empty NOTIFY emptyChanged)
    // "Carregar mais" has something to do: more rows on the service, or a next page that failed
    // and may be asked again.
    Q_PROPERTY(bool canLoadMore READ canLoadMore NOTIFY canLoadMoreChanged)
    Q_PROPERTY(QVariantMap filters READ filters WRITE setFilters NOTIFY filtersChanged)
    Q_PROPERTY(QString retryText READ retryText CONSTANT)
public:
    using Fetch = std::function<QCoro::Task<PageResult>(PageRequest)>;

    PagedListController(int pageSize, Fetch fetch, QObject* parent = nullptr);

    RecordListModel* model() const { return m_model; }
    int pageSize() const { return m_pageSize; }
    bool firstPageFailed() const { return m_firstPageFailed; }
    bool refreshing() const { return m_refreshing; }
    bool loadingMore() const { return m_loadingMore; }
    bool empty() const { return m_empty; }
    bool canLoadMore() const { return m_model->hasMore() || nextPageFailed(); }
    const QVariantMap& filters() const { return m_filters; }
    QString retryText() const { return QStringLiteral("Tentar novamente"); }
    // How failures are shown besides the model's `error` (a dialog unless the page says otherwise).
    void setErrorPresentation(Presentation how, ErrorSink::DialogOptions dialog = {}) {
        m_presentation = how;
        m_dialog = std::move(dialog);
    }
    // How a failed first page with no row shown is presented, when it differs from the others
    // (a page with its own retry box stays silent; another closes with a dialog).
    void setFirstPageErrorPresentation(Presentation how, ErrorSink::DialogOptions dialog = {}) {
        m_firstPagePresentation = how;
        m_firstPageDialog = std::move(dialog);
    }

    // A new filter set: the rows go, paging starts again at offset 0.
    void setFilters(const QVariantMap& filters);

    // Drops what is shown and loads the first page (the page's initState, a filter change).
    Q_INVOKABLE void restart();
    // Pull-to-refresh: the first page again; the rows shown stay until it answers.
    Q_INVOKABLE void refresh();
    // The next page; after a next page failed, that page again.
    Q_INVOKABLE void fetchMore();
    // After a failure: the page that failed, again.
    Q_INVOKABLE void retry();

signals:
    void firstPageFailedChanged();
    void refreshingChanged();
    void loadingMoreChanged();
    void emptyChanged();
    void filtersChanged();
    void canLoadMoreChanged();
    // A page was applied (tests and pages that scroll after a load).
    void pageLoaded(int offset, int count);

private:
    void load(int offset, bool replace);
    void reportFailure(const QString& message);
    bool nextPageFailed() const { return m_failedOffset > 0 && !m_failedReplace; }
    void setFailed(int offset, bool replace);
    void setFirstPageFailed(bool on);
    void setRefreshing(bool on);
    void setLoadingMore(bool on);
    void setEmpty(bool on);

    RecordListModel* m_model;
    Fetch m_fetch;
    QVariantMap m_filters;
    Presentation m_presentation = Presentation::Dialog;
    std::optional<Presentation> m_firstPagePresentation;
    ErrorSink::DialogOptions m_firstPageDialog;
    ErrorSink::DialogOptions m_dialog;
    std::optional<QString> m_cursor;  // the last page's `next`, in cursor mode
    int m_pageSize;
    int m_pagesLoaded = 0;
    int m_failedOffset = -1;
    bool m_failedReplace = false;
    bool m_firstPageFailed = false;
    bool m_refreshing = false;
    bool m_loadingMore = false;
    bool m_empty = false;
};

}  // namespace velmar::presenter
