/*
 * Drives the page that browses the cloud drive, at its top level or inside one folder, with
 * folders and files as two parallel lists. Each list has two layers: a paged controller with the
 * loaded rows, and a shown model with those whose name passes the typed search. A loaded page
 * rebuilds the shown rows, while removals and new folders change both layers directly. Panel
 * choices gather in m_selected and reach the requests through m_sent and m_foldersAscending, which
 * must therefore be set before a restart or refresh. Row actions look their record up in the shown
 * model and come to nothing when it is not found.
 */
#include "dashboard/features/cloud/cloud_home_page_state.h"

#include "core/features/apis/api.h"
#include "core/shared/presenter/share_text.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/services/favorites_service.h"
#include "core/shared/navigation/record_types.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QUrl>

namespace velmar::cloud {

using presenter::ErrorSink;
using presenter::PagedListController;
using presenter::PageRequest;
using presenter::PageResult;
using presenter::RecordListModel;

namespace detail_cloud_home_page_state {
// When the conversion yields no text the caption is dropped whole, so a row does not show
// "Modificado em" without a date.
QString modifiedText(const QString& updatedDate) {
    const QString date = QzFormat::convertDate(updatedDate, QStringLiteral("dd/MM/yyyy - HH:mm"));
    return date.isEmpty() ? QString() : QStringLiteral("Modificado em ") + date;
}

// A row as the views read it: the record's map and the texts its row shows.
QVariant shownRow(const CloudFolder& folder) {
    QVariantMap map = json::toVariant(folder.toMap()).toMap();
    map.insert(QStringLiteral("modifiedText"), modifiedText(folder.updatedDate));
    // The typed folder goes beside the map because the row actions need it back: folderAt reads it
    // from the shown model.
    return QVariant::fromValue(presenter::ListRecord{QVariant::fromValue(folder), map});
}
QVariant shownRow(const CloudFile& file) {
    QVariantMap map = json::toVariant(file.toMap()).toMap();
    const QString status = file.operationStatus;
    map.insert(QStringLiteral("modifiedText"), modifiedText(file.updatedDate));
    map.insert(QStringLiteral("typeText"), translateMimeType(file.mediaType));
    map.insert(QStringLiteral("sizeText"), formatFileSize(sizeOf(file.sizeInBytes)));
    map.insert(QStringLiteral("kindText"), fileKindLine(file.mediaType, file.sizeInBytes));
    map.insert(QStringLiteral("icon"), iconForMediaType(file.mediaType));
    // A status other than these two has no text. canOpenFile tests the same two values, so a row
    // with a status text is also one that does not open.
    map.insert(QStringLiteral("statusText"), status == QLatin1String("PENDING")  ? QStringLiteral("Processando...")
                                             : status == QLatin1String("FAILED") ? QStringLiteral("Falha")
                                                                                 : QString());
    const QString upper = file.mediaType.toUpper();
    // Vector and archive files answer false even when they have a thumbnail address. The type is
    // compared in upper case, so "vector" counts as well.
    map.insert(QStringLiteral("showsThumbnail"), !file.thumbnailUrl.isEmpty() && upper != QLatin1String("VECTOR") &&
                                                     upper != QLatin1String("ARCHIVE"));
    return QVariant::fromValue(presenter::ListRecord{QVariant::fromValue(file), map});
}

// The shown list: the loaded rows whose name passes the search text, in order.
template <typename T>
QVariantList passing(const RecordListModel* loaded, const QString& search) {
    QVariantList out;
    // All loaded rows are tested again on each call, so rows of earlier pages also come and go
    // with the current search text.
    for (int row = 0; row < loaded->count(); ++row) {
        const T item = loaded->recordAt(row).value<T>();
        if (search.isEmpty() || advancedSearch(item.displayName, search)) out.append(shownRow(item));
    }
    return out;
}

// Tells the view what stands after the last row. "empty" means that loading is over and nothing is
// shown, "more" and "loadingMore" mean that a further page can come, and an empty text means that
// the first load is still running or that the list is complete.
QString listEnd(const PagedListController* list, const RecordListModel* shown, bool loaded) {
    const bool loadingFirst = list->model()->loading() && !list->loadingMore();
    // Before the first page has arrived the list does not count as exhausted, or the page would
    // say "empty" without having asked for anything.
    const bool exhausted = loaded && !list->canLoadMore();
    if (shown->count() == 0 && exhausted && !loadingFirst) return QStringLiteral("empty");
    // Zero shown rows can still give "more": the search may hide every row of the first page while
    // a later page holds a match.
    if (!exhausted && (shown->count() > 0 || (loaded && !loadingFirst)))
        return list->loadingMore() ? QStringLiteral("loadingMore") : QStringLiteral("more");
    return {};
}

QString pathSegment(const QString& id) { return QString::fromLatin1(QUrl::toPercentEncoding(id)); }
}  // namespace detail_cloud_home_page_state

// The controllers call back into fetchFolders and fetchFiles for their pages, and each loaded page
// refills the matching shown model. Loading, paging and row counts of both lists meet in one
// signal, listsChanged, on which the views can read the list ends again.
CloudHomePageState::CloudHomePageState(QObject* parent)
    : PageController(parent),
      m_folders(new PagedListController(kPageSize, [this](PageRequest r) { return fetchFolders(std::move(r)); }, this)),
      m_files(new PagedListController(kPageSize, [this](PageRequest r) { return fetchFiles(std::move(r)); }, this)),
      m_shownFolders(new RecordListModel(this)),
      m_shownFiles(new RecordListModel(this)) {
    // Any failed load shows "Ocorreu um erro" and, once closed, leaves the page.
    for (PagedListController* list : {m_folders, m_files}) {
        // Two settings are needed because first-page errors have a presentation of their own;
        // setting only one would leave the other kind of failure at its default.
        list->setErrorPresentation(Presentation::Dialog, ErrorSink::DialogOptions{.closesPage = true});
        list->setFirstPageErrorPresentation(Presentation::Dialog, ErrorSink::DialogOptions{.closesPage = true});
        connect(list->model(), &RecordListModel::loadingChanged, this, &CloudHomePageState::listsChanged);
        connect(list, &PagedListController::canLoadMoreChanged, this, &CloudHomePageState::listsChanged);
        connect(list, &PagedListController::loadingMoreChanged, this, &CloudHomePageState::listsChanged);
    }
    connect(m_folders, &PagedListController::pageLoaded, this, [this] {
        // The flag is set before the rows are shown: a changed row count emits listsChanged, and a
        // view reading foldersEnd at that moment must already see the list as loaded.
        m_foldersLoaded = true;
        showFolders();
    });
    connect(m_files, &PagedListController::pageLoaded, this, [this] {
        m_filesLoaded = true;
        showFiles();
    });
    // A restart empties the loaded rows: the shown ones go with them.
    connect(m_folders->model(), &RecordListModel::countChanged, this, [this] {
        if (m_folders->model()->count() == 0) m_shownFolders->setRecords({});
    });
    connect(m_files->model(), &RecordListModel::countChanged, this, [this] {
        if (m_files->model()->count() == 0) m_shownFiles->setRecords({});
    });
    connect(m_shownFolders, &RecordListModel::countChanged, this, &CloudHomePageState::listsChanged);
    connect(m_shownFiles, &RecordListModel::countChanged, this, &CloudHomePageState::listsChanged);
}

QVariant CloudHomePageState::folder() const { return m_folder ? QVariant::fromValue(*m_folder) : QVariant(); }

void CloudHomePageState::setFolder(const QVariant& folder) {
    // The exact type is required, so anything else, an empty QVariant included, means the top
    // level rather than a folder with an empty id.
    if (folder.metaType() == QMetaType::fromType<CloudFolder>()) m_folder = folder.value<CloudFolder>();
    else m_folder.reset();
    emit folderChanged();
}

QString CloudHomePageState::title() const {
    return m_folder ? QStringLiteral("Pasta: ") + m_folder->displayName : QStringLiteral("Arquivos");
}

QString CloudHomePageState::churchId() const {
    return ChurchSMStore::instance()->currentId();
}

QString CloudHomePageState::areaPath() const {
    return QStringLiteral("/igreja/") + detail_cloud_home_page_state::pathSegment(churchId());
}

bool CloudHomePageState::loading() const {
    // A further page does not count as loading here; it is reported at the end of its list by
    // foldersEnd or filesEnd.
    const auto first = [](const PagedListController* l) { return l->model()->loading() && !l->loadingMore(); };
    return first(m_folders) || first(m_files);
}

QString CloudHomePageState::foldersEnd() const {
    return detail_cloud_home_page_state::listEnd(m_folders, m_shownFolders, m_foldersLoaded);
}
QString CloudHomePageState::filesEnd() const {
    return detail_cloud_home_page_state::listEnd(m_files, m_shownFiles, m_filesLoaded);
}

void CloudHomePageState::setGridMode(bool on) {
    if (m_gridMode == on) return;
    m_gridMode = on;
    emit gridModeChanged();
}

void CloudHomePageState::setSearchText(const QString& text) {
    if (m_selected.search == text) return;
    // The text is only stored. The shown rows follow when the next page is loaded, and the request
    // when the choices are next prepared, as in applyFilters.
    m_selected.search = text;
    emit filtersChanged();
}

QString CloudHomePageState::mediaTypeChoice() const {
    return m_selected.mediaTypes.isEmpty() ? QStringLiteral("Todos") : m_selected.mediaTypes.first();
}
QStringList CloudHomePageState::mediaTypeOptions() const { return QStringList{"Todos"} + mediaTypeLabels(); }
QStringList CloudHomePageState::sortFieldOptions() const { return QStringList{"Padrão"} + sortFieldLabels(); }
QStringList CloudHomePageState::sortOrderOptions() const { return QStringList{"Padrão"} + sortOrderLabels(); }

QCoro::Task<PageResult> CloudHomePageState::fetchFolders(PageRequest request) const {
    // A further page sends only its cursor, in the default (ascending) order.
    const bool ascending = request.cursor ? true : m_foldersAscending;
    const std::optional<QString> folderId = m_folder ? std::optional(m_folder->id) : std::nullopt;
    auto call = Api::cloud().listFolders(ascending, churchId(), request.cursor, folderId);
    const ListResponseMedia<CloudFolder> page = co_await std::move(call);
    co_return PageResult::ofCursor(page.items, page.next, page.hasNext);
}

QCoro::Task<PageResult> CloudHomePageState::fetchFiles(PageRequest request) const {
    // The filters go out with a first page only and a cursor request carries none, so a new m_sent
    // has no effect on fetchMore.
    const CloudFileFilters filters = request.cursor ? CloudFileFilters{} : m_sent;
    const std::optional<QString> folderId = m_folder ? std::optional(m_folder->id) : std::nullopt;
    auto call = Api::cloud().listFiles(churchId(), request.cursor, folderId, filters);
    const ListResponseMedia<CloudFile> page = co_await std::move(call);
    co_return PageResult::ofCursor(page.items, page.next, page.hasNext);
}

void CloudHomePageState::showFolders() {
    // The folder request has no search parameter, so this test against the typed text is the only
    // search folders get.
    m_shownFolders->setRecords(
        detail_cloud_home_page_state::passing<CloudFolder>(m_folders->model(), m_selected.search));
}
void CloudHomePageState::showFiles() {
    // Files that came back for a sent search are tested once more, so a row is shown only if its
    // displayName also passes advancedSearch.
    m_shownFiles->setRecords(detail_cloud_home_page_state::passing<CloudFile>(m_files->model(), m_selected.search));
}

void CloudHomePageState::initState() {
    // Both request values are worked out before reloadBoth, because the fetch functions read them
    // as soon as a restart calls them.
    m_sent = prepareFilters(m_selected);
    m_foldersAscending = foldersAscending(m_sent);
    reloadBoth();
    const QString church = churchId();
    // The favourite is looked up apart from the lists and silently: a failure leaves m_favorite as
    // it was and does not disturb the loading.
    run(
        [this, church](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto pending = services::FavoritesService::isFavorite(church, QString::fromLatin1(kFeatureId));
            m_favorite = co_await guard(std::move(pending));
            emit favoriteChanged();
        },
        RunOptions{.presentation = Presentation::Silent, .setsBusy = false});
}

void CloudHomePageState::reloadBoth() {
    m_files->restart();
    m_folders->restart();
}

void CloudHomePageState::chooseMediaType(const QString& label) {
    // Clearing first keeps the list at one label at most, which is what mediaTypeChoice relies on
    // when it shows only the first.
    m_selected.mediaTypes.clear();
    if (label != QLatin1String("Todos")) m_selected.mediaTypes << label;
    emit filtersChanged();
}

void CloudHomePageState::chooseSortField(const QString& label) {
    if (label == QStringLiteral("Padrão")) {
        m_selected.sortField.reset();
        // The order goes with the field, since prepareFilters would not send it alone.
        m_selected.sortOrder.reset();
    } else {
        m_selected.sortField = label;
        // A field chosen without an order starts as "Decrescente"; an order picked earlier, even
        // before any field, is kept.
        if (!m_selected.sortOrder) m_selected.sortOrder = QStringLiteral("Decrescente");
    }
    emit filtersChanged();
}

void CloudHomePageState::chooseSortOrder(const QString& label) {
    if (label == QStringLiteral("Padrão")) m_selected.sortOrder.reset();
    else m_selected.sortOrder = label;
    emit filtersChanged();
}

void CloudHomePageState::applyFilters() {
    const qsizetype typed = m_selected.search.size();
    // One or two typed characters stop the whole apply, media type and sorting included. Zero
    // characters pass, so a search can be removed by emptying the field and applying.
    if (typed == 1 || typed == 2) return;
    m_applied = m_selected;
    // The request values are derived from the same selection that was just kept as applied, and
    // both must be in place before reloadBoth asks for new pages.
    m_sent = prepareFilters(m_selected);
    m_foldersAscending = foldersAscending(m_sent);
    emit filtersChanged();
    reloadBoth();
}

void CloudHomePageState::clearFilters() {
    // Both selections are emptied before applyFilters is called, so its length test sees zero
    // characters and the reload goes ahead.
    m_selected = {};
    m_applied = {};
    emit filtersChanged();
    applyFilters();
}

void CloudHomePageState::refresh() {
    // There is no length test as in applyFilters: with "ab" typed the lists still reload, the file
    // request goes out without the search, and "ab" is only tested against the loaded rows.
    m_sent = prepareFilters(m_selected);
    m_foldersAscending = foldersAscending(m_sent);
    m_files->refresh();
    m_folders->refresh();
}

void CloudHomePageState::reloadFilesAfterUpload() {
    // Media type and sorting are left out of this reload, so they cannot keep a newly uploaded
    // file from the list. The panel's choices stay in m_selected, and the folders are not asked
    // for again.
    m_sent = CloudFileFilters{};
    // Set directly and not through prepareFilters, so the three-character minimum does not apply
    // here.
    if (!m_selected.search.isEmpty()) m_sent.searchQuery = m_selected.search;
    m_files->refresh();
}

void CloudHomePageState::loadMoreFolders() { m_folders->fetchMore(); }
void CloudHomePageState::loadMoreFiles() { m_files->fetchMore(); }

void CloudHomePageState::toggleFavorite() {
    const QString church = churchId();
    run(
        [this, church](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto pending = services::FavoritesService::toggleFavorite(church, QString::fromLatin1(kFeatureId));
            co_await guard(std::move(pending));
            // The flag flips only after the service call has succeeded, so a failure leaves the
            // shown state as it was.
            m_favorite = !m_favorite;
            emit favoriteChanged();
        },
        RunOptions{.presentation = Presentation::Silent, .setsBusy = false});
}

std::optional<CloudFile> CloudHomePageState::fileAt(int row, const QString& id) const {
    // The row counts the rows the user sees, so it is looked up in the shown model; in the loaded
    // one the same index may be another file while a search hides rows.
    return m_shownFiles->recordAt<CloudFile>(row, id);
}
std::optional<CloudFolder> CloudHomePageState::folderAt(int row, const QString& id) const {
    return m_shownFolders->recordAt<CloudFolder>(row, id);
}

// More than a test: for a pending or failed file it also shows the dialog that explains the
// refusal, so it should be called only when the user tries to open something. Any other status
// counts as ready.
bool CloudHomePageState::canOpenFile(int row, const QString& id) {
    const std::optional<CloudFile> file = fileAt(row, id);
    if (!file) return false;
    if (file->operationStatus == QLatin1String("PENDING")) {
        presenter::UiFeedback::instance()->showDialog(
            QStringLiteral("Arquivo sendo processado"),
            QStringLiteral("O arquivo está sendo processado. Aguarde e tente novamente mais tarde."));
        return false;
    }
    if (file->operationStatus == QLatin1String("FAILED")) {
        presenter::UiFeedback::instance()->showDialog(
            QStringLiteral("Arquivo falhou"),
            QStringLiteral("O arquivo falhou ao carregar, por exemplo, durante o pós-processamento de mídia."));
        return false;
    }
    return true;
}

QVariantMap CloudHomePageState::fileDestination(int row, const QString& id, bool details) {
    // This check also establishes that the record exists, which is why fileAt is dereferenced
    // below without another test. An empty map tells the caller that there is nowhere to go.
    if (!canOpenFile(row, id)) return {};
    return cloud::fileDestination(*fileAt(row, id), details);
}

QVariantMap CloudHomePageState::folderDestination(int row, const QString& id) const {
    const std::optional<CloudFolder> folder = folderAt(row, id);
    if (!folder) return {};
    const QString location =
        areaPath() + QStringLiteral("/cloud/folder/") + detail_cloud_home_page_state::pathSegment(folder->id);
    return {{QStringLiteral("location"), location}, {QStringLiteral("record"), QVariant::fromValue(*folder)}};
}

QVariantMap CloudHomePageState::uploadDestination() const {
    // The record here is the bare id of the open folder, not the folder itself, and an invalid
    // QVariant at the top level.
    return {{QStringLiteral("location"), areaPath() + QStringLiteral("/cloud/upload")},
            {QStringLiteral("record"), m_folder ? QVariant(m_folder->id) : QVariant()}};
}

void CloudHomePageState::copyFileLink(int row, const QString& id) {
    const std::optional<CloudFile> file = fileAt(row, id);
    if (!file) return;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(file->url);
    presenter::UiFeedback::instance()->showToast(QStringLiteral("Link copiado"));
}

void CloudHomePageState::shareFileLink(int row, const QString& id) {
    const std::optional<CloudFile> file = fileAt(row, id);
    if (!file) return;
    // The lambda owns a copy of the address, since the looked-up file is gone once this method
    // returns.
    run([url = file->url] { return presenter::shareText(url); },
        RunOptions{.presentation = Presentation::Silent, .setsBusy = false});
}

// The common path for deleting a file or a folder: the caller hands in the API call, the loaded
// and shown lists of that kind, the start of the error text and the signal to emit. The id and the
// prefix are taken by value because the task outlives the call, and the row is removed by id
// because indexes may shift while the request runs.
void CloudHomePageState::removeItem(QString id, Removal removal, PagedListController* list, RecordListModel* shown,
                                    QString failurePrefix, void (CloudHomePageState::*done)()) {
    const QString church = churchId();
    run(
        [this, church, id, removal, list, shown, failurePrefix, done](presenter::RequestGuard guard) -> QCoro::Task<void> {
            try {
                auto pending = removal(church, id);
                co_await guard(std::move(pending));
            } catch (const std::exception& e) {
                // The failure is reported here with its own prefix and ends the task before any
                // row is touched, so the item stays in both lists and no removal signal is
                // emitted.
                ErrorSink::instance()->toast(failurePrefix + ErrorSink::messageOf(e));
                co_return;
            }
            // Both layers must lose the row: if it stayed among the loaded ones, the next
            // showFiles or showFolders would bring it back. When the last loaded row goes, the
            // shown model is already emptied through countChanged and the second call finds
            // nothing to remove.
            list->model()->removeById(id);
            shown->removeById(id);
            emit(this->*done)();
        },
        RunOptions{.overlay = true});
}

void CloudHomePageState::removeFile(int row, const QString& id) {
    // Only the presence of the record is checked. The status is not, so a pending or failed file
    // can be removed although it cannot be opened.
    if (!fileAt(row, id)) return;
    removeItem(
        id, [](QString church, QString fileId) { return Api::cloud().removeFile(church, fileId); }, m_files,
        m_shownFiles, QStringLiteral("Erro ao apagar arquivo. "), &CloudHomePageState::fileRemoved);
}

void CloudHomePageState::removeFolder(int row, const QString& id) {
    if (!folderAt(row, id)) return;
    removeItem(
        id, [](QString church, QString folderId) { return Api::cloud().removeFolder(church, folderId); }, m_folders,
        m_shownFolders, QStringLiteral("Erro ao apagar pasta. "), &CloudHomePageState::folderRemoved);
}

// Works in two steps: link asks the API for an address, then openOutside hands it over.
// openOutside throws for anything but a web address, so a failed request and an unusable answer
// both end in the same toast, told apart by the message after the prefix.
void CloudHomePageState::openLink(QString id, Link link, QString failurePrefix) {
    const QString church = churchId();
    // The lambda holds copies and not this, because it may still be working after the page has
    // been closed.
    run(
        [church, id, link, failurePrefix](presenter::RequestGuard guard) -> QCoro::Task<void> {
            try {
                // The link opens even when the page was closed meanwhile; only its failure needs the page.
                const QString address = co_await link(church, id);
                co_await openOutside(address);
            } catch (const std::exception& e) {
                // Has to stand before the toast: by the rule above, a page that was closed
                // meanwhile gets no error message.
                guard.endUnlessCurrent();
                ErrorSink::instance()->toast(failurePrefix + ErrorSink::messageOf(e));
            }
        },
        RunOptions{.overlay = true});
}

void CloudHomePageState::downloadFile(int row, const QString& id) {
    // As with removal, the file's status is not asked for here; only a record that is no longer
    // shown stops the download.
    if (!fileAt(row, id)) return;
    openLink(
        id, [](QString church, QString fileId) { return Api::cloud().downloadFile(church, fileId); },
        QStringLiteral("Erro ao gerar link para download. "));
}

void CloudHomePageState::downloadFolder(int row, const QString& id) {
    if (!folderAt(row, id)) return;
    openLink(
        id, [](QString church, QString folderId) { return Api::cloud().downloadFolder(church, folderId); },
        QStringLiteral("Erro ao gerar link para pasta. "));
}

void CloudHomePageState::createFolder(const QString& name) {
    // An empty name sends no request and ends the dialog through the same signal as a successful
    // creation.
    if (name.isEmpty()) {
        emit folderDialogDone();
        return;
    }
    const QString church = churchId();
    // The parent is read before the task starts, so the folder is created where the user was when
    // confirming, even if setFolder is called while the request runs.
    const std::optional<QString> parent = m_folder ? std::optional(m_folder->id) : std::nullopt;
    run(
        [this, church, parent, name](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto pending = Api::cloud().newFolder(church, parent, name);
            const CloudFolder created = co_await guard(std::move(pending));
            // The new folder goes to the end of both layers without a reload. The loaded model
            // takes the plain record, since passing reads only the typed value from it, while the
            // shown one needs the extra texts of shownRow. The search is not tested here, so the
            // folder is visible at once even if its name does not match; the next showFolders
            // applies the search to it.
            m_folders->model()->insertAt(m_folders->model()->count(), presenter::listRecord(created));
            m_shownFolders->insertAt(m_shownFolders->count(), detail_cloud_home_page_state::shownRow(created));
            emit folderDialogDone();
        },
        // A failure shows nothing: the dialog stays open with the name typed.
        RunOptions{.presentation = Presentation::Silent, .overlay = true});
}

}  // namespace velmar::cloud

namespace {
// cloud: the drive's records travel with its routes.
void registerCloudRecordTypes() {
    // These are the two record types that fileDestination and folderDestination send along with a
    // location.
    auto& types = velmar::navigation::RecordTypes::instance();
    types.registerType<velmar::CloudFile>(QStringLiteral("CloudFile"));
    types.registerType<velmar::CloudFolder>(QStringLiteral("CloudFolder"));
}
}  // namespace
// The macro makes QCoreApplication call the function while it is being constructed, so both types
// are registered before any page can navigate with them.
Q_COREAPP_STARTUP_FUNCTION(registerCloudRecordTypes)

#include "moc_cloud_home_page_state.cpp"
