/*
 * Sets up the four publishing lists, which differ in record type, service call, chips, texts and
 * failure handling. Each constructor hands the base class its options, and fetchWith() wraps the
 * typed service call so that a page request runs through fetchPublishingPage() with the current
 * church's id. The chip's value reaches the service as an optional bool, where unset means no
 * filter. recordOf() and rowOfResult() forward to shared templates, so each page only names its
 * record type.
 */
#include "dashboard/features/publishing/publishing_list_page_controllers.h"
#include "dashboard/services/favorites_service.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/banner_api.h"
#include "core/features/apis/billboard_api.h"
#include "core/features/apis/download_api.h"
#include "core/features/apis/news_api.h"
#include "dashboard/features/publishing/publishing_rows.h"

namespace velmar::publishing {

using presenter::RecordListPage;
using presenter::FilterChipRow;
using presenter::PageRequest;

namespace detail_publishing_lists {
const QString kVisibility = QStringLiteral("visibility");

FilterChipRow chips(const QString& shown, const QString& hidden) {
    return {kVisibility, kVisibility, {{QStringLiteral("Todos"), {}}, {shown, true}, {hidden, false}}};
}
// Used by news and billboard notices; downloads call chips() with their own labels.
FilterChipRow draftChips() { return chips(QStringLiteral("Publicados"), QStringLiteral("Rascunhos")); }

// Record has to be named by the caller, because it cannot be deduced from a lambda.
template <typename Record>
presenter::PagedListController::Fetch fetchWith(ListCall<Record> call) {
    // The service call is captured by value, so the closure can outlive the constructor that made
    // it.
    return [call](PageRequest request) {
        // The church id is read for each request, so a page fetched after a change of church uses
        // the new one.
        return fetchPublishingPage<Record>(call, ChurchSMStore::instance()->currentId(), std::move(request));
    };
}

// Any failed load shows the dialog and the page closes once it is dismissed.
void closeAfterFailures(presenter::RecordListPage* page) {
    // Must run from the constructor body, when the base class and its list already exist. The page
    // is passed as the dialog's owner.
    page->list()->setErrorPresentation(presenter::ErrorSink::Presentation::Dialog, {.closesPage = true, .owner = page});
}
}  // namespace detail_publishing_lists

namespace dl = detail_publishing_lists;

// The empty texts follow the order of the chips: all, published, drafts. Reordering one list means
// reordering the other.
NewsDashboardPageController::NewsDashboardPageController(QObject* parent)
    : presenter::RecordListPage(
          {.pin = {},
           .moduleSegment = QStringLiteral("news"),
           .chips = {dl::draftChips()},
           .emptyTexts = {QStringLiteral("Ainda não há notícias cadastradas. Assim que houver, você verá todas aqui."),
                          QStringLiteral("Ainda não há notícias publicadas. Assim que houver, você verá todas aqui."),
                          QStringLiteral("Ainda não há notícias em rascunhos. Assim que houver, você verá todas aqui.")},
           .fetch = dl::fetchWith<News>([](QString id, qint64 skip, std::optional<bool> visibility) {
               // The lambda fixes the argument order fetchWith() expects: church id, records to
               // skip, then the optional visibility.
               return Api::news().listByChurchDashboard(id, skip, visibility);
           })},
          parent) {
    dl::closeAfterFailures(this);
}
// Names the record type for the shared template; it has to be the type given to fetchWith() and
// the one the news details form accepts in load().
QVariant NewsDashboardPageController::recordOf(const QVariantMap& row) const { return publishing::recordOf<News>(row); }
QVariantMap NewsDashboardPageController::rowOfResult(const QVariant& result) const {
    return publishing::rowOfResult<News>(result);
}

BannersHomePageController::BannersHomePageController(QObject* parent)
    : presenter::RecordListPage(
          {.pin = {},
           .moduleSegment = QStringLiteral("banners"),
           .chips = {{dl::kVisibility,
                      dl::kVisibility,
                      {{QStringLiteral("Todos"), {}},
                       {QStringLiteral("Publicados"), convertFilterToVisibility(QStringLiteral("Publicados"))},
                       {QStringLiteral("Rascunhos"), convertFilterToVisibility(QStringLiteral("Rascunhos"))}}}},
           .emptyTexts = {QStringLiteral("Ainda não há banners cadastrados. Assim que houver, você verá todos aqui."),
                          QStringLiteral("Ainda não há banners publicados. Assim que houver, você verá todos aqui."),
                          QStringLiteral("Ainda não há rascunhos de banners. Assim que houver, você verá todos aqui.")},
           .fetch = dl::fetchWith<BannerHighlight>([](QString id, qint64 skip, std::optional<bool> visibility) {
               return Api::banners().listByChurchDashboard(id, skip, visibility);
           })},
          parent) {
    dl::closeAfterFailures(this);
}
// Compares the exact label, so renaming the "Publicados" chip in the constructor without changing
// this text would turn its filter into false.
bool BannersHomePageController::convertFilterToVisibility(const QString& chip) { return chip == QStringLiteral("Publicados"); }
QVariant BannersHomePageController::recordOf(const QVariantMap& row) const {
    return publishing::recordOf<BannerHighlight>(row);
}
// Uses the same record type as recordOf(), so that a result from the banner form becomes a row of
// this list.
QVariantMap BannersHomePageController::rowOfResult(const QVariant& result) const {
    return publishing::rowOfResult<BannerHighlight>(result);
}

// Follows the news list in chips and failure handling; only the record type, segment, texts and
// service call differ.
BillboardsDashboardPageController::BillboardsDashboardPageController(QObject* parent)
    : presenter::RecordListPage(
          {.pin = {},
           .moduleSegment = QStringLiteral("billboard"),
           .chips = {dl::draftChips()},
           .emptyTexts = {QStringLiteral("Ainda não há avisos cadastrados. Assim que houver, você verá todos aqui."),
                          QStringLiteral("Ainda não há avisos publicados. Assim que houver, você verá todos aqui."),
                          QStringLiteral("Ainda não há avisos em rascunho. Assim que houver, você verá todos aqui.")},
           .fetch = dl::fetchWith<Billboard>([](QString id, qint64 skip, std::optional<bool> visibility) {
               return Api::billboard().listDashboard(id, skip, visibility);
           })},
          parent) {
    dl::closeAfterFailures(this);
}
// The details form turns down any type but Billboard, so the template argument has to stay in step
// with it.
QVariant BillboardsDashboardPageController::recordOf(const QVariantMap& row) const {
    return publishing::recordOf<Billboard>(row);
}
QVariantMap BillboardsDashboardPageController::rowOfResult(const QVariant& result) const {
    return publishing::rowOfResult<Billboard>(result);
}

// Here true and false read as active and inactive, though the filter key is still "visibility".
// closeAfterFailures() is left out on purpose of the list's behaviour below, so the error
// presentation keeps its default.
DownloadsHomePageController::DownloadsHomePageController(QObject* parent)
    : presenter::RecordListPage(
          {.pin = {},
           .moduleSegment = QStringLiteral("downloads"),
           .chips = {dl::chips(QStringLiteral("Ativos"), QStringLiteral("Inativos"))},
           .emptyTexts = {QStringLiteral("Ainda não há downloads cadastrados. Assim que houver, você verá todos aqui."),
                          QStringLiteral("Ainda não há downloads ativos. Assim que houver, você verá todos aqui."),
                          QStringLiteral("Ainda não há downloads inativos. Assim que houver, você verá todos aqui.")},
           .fetch = dl::fetchWith<Download>([](QString id, qint64 skip, std::optional<bool> visibility) {
               return Api::download().listDashboard(id, skip, visibility);
           })},
          parent) {
    // The page stays after a failure: a failed first page offers another try in place.
    list()->setClosesOnFirstPageFailure(false);
}
QVariant DownloadsHomePageController::recordOf(const QVariantMap& row) const { return publishing::recordOf<Download>(row); }
// Converts a saved Download into row form; the type must match the one the fetch uses.
QVariantMap DownloadsHomePageController::rowOfResult(const QVariant& result) const {
    return publishing::rowOfResult<Download>(result);
}

}  // namespace velmar::publishing

#include "moc_publishing_list_page_controllers.cpp"
