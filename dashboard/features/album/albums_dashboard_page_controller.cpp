/*
 * Drives the album list page: it turns the search field and the dropdowns into filters for the
 * service and opens the albums the user picks. Three states work together: m_typed is the raw
 * field text, m_query the current choice, and m_applied what was last sent. send() copies m_query
 * to m_applied and passes a filter map to the list, and fetchAlbums() reads the same keys back
 * into an AlbumQuery. Rows hold the album's whole map, so albumAt() can rebuild the Album when one
 * is opened.
 */
#include "dashboard/features/album/albums_dashboard_page_controller.h"

#include "core/features/apis/album_api.h"
#include "core/features/apis/api.h"
#include "core/shared/utils/valid.h"
#include "dashboard/features/publishing/publishing_rows.h"
#include "dashboard/services/favorites_service.h"
#include "core/shared/configs/globals.h"
#include "core/shared/stores/church_sm_store.h"

namespace velmar::album {

using presenter::PageRequest;
using presenter::PageResult;

namespace detail_albums_dashboard {
const QString kFeature = QStringLiteral("album_dashboard_page");
// Each pair is the shown label and the service's value. Labels contain accents and are read as
// UTF-8; the values are plain ASCII.
const QList<std::pair<const char*, const char*>> kSortBy{
    {"Nome", "title"}, {"Data de Criação", "_createdDate"}, {"Data de Modificação", "_updatedDate"}};
const QList<std::pair<const char*, const char*>> kSortOrder{{"Crescente (A-Z)", "asc"}, {"Decrescente (Z-A)", "desc"}};

QString labelOf(const QList<std::pair<const char*, const char*>>& table, const QString& value) {
    for (const auto& [label, v] : table)
        if (QLatin1String(v) == value) return QString::fromUtf8(label);
    return {};
}
// An unknown label gives an empty string, which the dropdown setters take as "change nothing".
QString valueOf(const QList<std::pair<const char*, const char*>>& table, const QString& label) {
    for (const auto& [l, value] : table)
        if (QString::fromUtf8(l) == label) return QString::fromLatin1(value);
    return {};
}

// The request is taken by value so that it lives in the coroutine's frame; f refers into it, and
// the coroutine suspends at co_await.
QCoro::Task<PageResult> fetchAlbums(PageRequest request) {
    const QVariantMap& f = request.filters;
    AlbumQuery query;
    if (f.contains(QStringLiteral("querySearch"))) query.querySearch = f.value(QStringLiteral("querySearch")).toString();
    query.sortBy = f.value(QStringLiteral("sortBy"), query.sortBy).toString();
    query.sortOrder = f.value(QStringLiteral("sortOrder"), query.sortOrder).toString();
    // An absent key means no narrowing, which differs from false (private albums only), hence the
    // contains() test.
    if (f.contains(QStringLiteral("visibility"))) query.visibility = f.value(QStringLiteral("visibility")).toBool();
    auto call = Api::album().listByChurchDashboard(ChurchSMStore::instance()->currentId(), request.offset, query);
    const ListResponse<Album> page = co_await std::move(call);
    PageResult result;
    for (const Album& a : page.items) result.items << AlbumsDashboardPageController::rowOf(a);
    result.totalCount = int(page.totalCount);
    result.totalPages = int(page.totalPages);
    co_return result;
}
}  // namespace detail_albums_dashboard

namespace da = detail_albums_dashboard;

AlbumsDashboardPageController::AlbumsDashboardPageController(QObject* parent)
    : RecordListPage({.pin = services::FavoritesService::pinOf(da::kFeature),
                      .moduleSegment = QStringLiteral("albums"),
                      .fetch = &da::fetchAlbums,
                      .pageSize = kPageSize},
                     parent) {
    // Set before send(), so that a failure of the very first load already gets the dialog.
    list()->setErrorPresentation(Presentation::Dialog, {.closesPage = true, .owner = this});
    send();  // the first page goes with the default sort
}

QVariantMap AlbumsDashboardPageController::rowOf(const Album& album) {
    // The full map must stay in the row, as albumAt() feeds it to Album::fromMap().
    QVariantMap row = json::toVariant(album.toMap()).toMap();
    row.insert(QStringLiteral("hasCover"), Valid::text(album.cover));
    row.insert(QStringLiteral("updatedText"), publishing::updatedLine(album.updatedAt));
    return row;
}

std::optional<QString> AlbumsDashboardPageController::searchOf(const QString& typed) {
    const QString trimmed = typed.trimmed();
    // The length counts after trimming: " a " has three characters but yields no search, while "
    // ab " yields "ab".
    return trimmed.size() >= 2 ? std::optional<QString>(trimmed) : std::nullopt;
}

void AlbumsDashboardPageController::setSearchText(const QString& text) {
    if (m_typed == text) return;
    m_typed = text;
    // Only m_query changes here. The search goes out with the next send(), whether from
    // applyFilters() or from a dropdown, which takes the pending text along.
    m_query.search = searchOf(text);
    emit filtersChanged();
}

QString AlbumsDashboardPageController::sortByLabel() const { return da::labelOf(da::kSortBy, m_query.sortBy); }
void AlbumsDashboardPageController::setSortByLabel(const QString& label) {
    const QString value = da::valueOf(da::kSortBy, label);
    if (value.isEmpty()) return;
    m_query.sortBy = value;
    send();
}

QString AlbumsDashboardPageController::sortOrderLabel() const { return da::labelOf(da::kSortOrder, m_query.sortOrder); }
void AlbumsDashboardPageController::setSortOrderLabel(const QString& label) {
    const QString value = da::valueOf(da::kSortOrder, label);
    if (value.isEmpty()) return;
    m_query.sortOrder = value;
    send();
}

QString AlbumsDashboardPageController::visibilityLabel() const {
    if (!m_query.visibility) return QStringLiteral("Todos");
    return *m_query.visibility ? QStringLiteral("Públicos") : QStringLiteral("Privados");
}
void AlbumsDashboardPageController::setVisibilityLabel(const QString& label) {
    if (label == QStringLiteral("Públicos")) m_query.visibility = true;
    else if (label == QStringLiteral("Privados")) m_query.visibility = false;
    else m_query.visibility.reset();
    send();
}

bool AlbumsDashboardPageController::hasActiveFilters() const {
    const Query defaults;
    // The last test also counts a change not yet sent: after an applied "ab" is erased from the
    // field, m_query equals the defaults but m_applied still holds the search, so the filters
    // remain active.
    return m_query.search || m_query.visibility || m_query.sortBy != defaults.sortBy ||
           m_query.sortOrder != defaults.sortOrder || !(m_query == m_applied);
}

QString AlbumsDashboardPageController::emptyText() const {
    // Visibility alone picks the text; a search without hits gets the same one.
    if (!m_applied.visibility) return QStringLiteral("Ainda não há álbuns cadastrados. Assim que houver, você verá todos aqui.");
    return *m_applied.visibility ? QStringLiteral("Ainda não há álbuns ativos. Assim que houver, você verá todos aqui.")
                                 : QStringLiteral("Ainda não há álbuns inativos. Assim que houver, você verá todos aqui.");
}

// The current values go out; a change starts the list again from the first page.
void AlbumsDashboardPageController::send() {
    // Recorded before the signal below, so that listeners reading hasActiveFilters() or
    // emptyText() see the new state.
    m_applied = m_query;
    QVariantMap filters{{QStringLiteral("sortBy"), m_query.sortBy}, {QStringLiteral("sortOrder"), m_query.sortOrder}};
    // Unset values are left out of the map rather than sent empty, as fetchAlbums() goes by the
    // presence of the key.
    if (m_query.search) filters.insert(QStringLiteral("querySearch"), *m_query.search);
    if (m_query.visibility) filters.insert(QStringLiteral("visibility"), *m_query.visibility);
    list()->setExtraFilters(filters);
    emit filtersChanged();
}

void AlbumsDashboardPageController::applyFilters() {
    m_query.search = searchOf(m_typed);
    // Must be taken before send(), which makes the two equal. Unchanged filters would not start
    // the list again by themselves, so restart() does it and the button still reloads.
    const bool same = m_query == m_applied;
    send();
    if (same) list()->restart();
}

void AlbumsDashboardPageController::clearFilters() {
    m_typed.clear();
    m_query = Query{};
    // Compared after the reset: if "ab" was typed but never sent and the rest is at its defaults,
    // m_query now equals m_applied and the reload needs restart().
    const bool same = m_query == m_applied;
    send();
    if (same) list()->restart();
}

std::optional<Album> AlbumsDashboardPageController::albumAt(int row, const QString& id) const {
    const QVariantMap map = list()->model()->get(row);
    // The list may have changed since the row was drawn, so row and id must agree; an empty row or
    // id, or a mismatch, opens nothing.
    if (map.isEmpty() || map.value(QStringLiteral("id")).toString() != id || id.isEmpty()) return std::nullopt;
    return Album::fromMap(json::fromVariant(map));
}

void AlbumsDashboardPageController::openAlbum(int row, const QString& id) {
    const std::optional<Album> album = albumAt(row, id);
    if (!album) return;
    openAndFold(detailsLocation(id), QVariant::fromValue(*album), id);
}

void AlbumsDashboardPageController::openPhotos(int row, const QString& id) {
    const std::optional<Album> album = albumAt(row, id);
    if (!album) return;
    // Pushed directly, not through openAndFold() as in openAlbum(). The two-argument arg()
    // replaces both places in one pass, so a "%1" inside a value is left alone.
    navigatorKey()->push(QStringLiteral("/igreja/%1/albums/%2/photos").arg(churchId(), id), QVariant::fromValue(*album));
}

void AlbumsDashboardPageController::foldBackResult(const QVariant& result, const QVariant& openedId) {
    if (openedId.isValid()) {
        list()->restart();  // the details page may have changed what the service sorts by
        return;
    }
    // Whether a new album matches a search or visibility is not tested here, so it is added only
    // to an unnarrowed list. A result that is not an Album changes nothing.
    if (result.metaType() == QMetaType::fromType<Album>() && !m_applied.search && !m_applied.visibility)
        list()->foldBack(rowOf(result.value<Album>()), QVariant());
}

}  // namespace velmar::album

#include "moc_albums_dashboard_page_controller.cpp"
