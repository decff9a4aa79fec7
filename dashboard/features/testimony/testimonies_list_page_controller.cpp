/*
 * Feeds a paged list of testimonies to the shared record list page and shapes each one for its
 * card. The fetch function given to the constructor asks the API for the current church's
 * testimonies at the requested offset, narrowed by the visibility chip, and builds the rows with
 * rowOf. rowOf is static, so that free function can use it without a controller, and rowOfResult
 * reuses it for a Testimony that comes back from another page.
 */
#include "dashboard/features/testimony/testimonies_list_page_controller.h"
#include "dashboard/services/favorites_service.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/testimony_api.h"
#include "core/features/testimony/domain/entities/testimony_category.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"

namespace velmar::dashboard {

using presenter::PageRequest;
using presenter::PageResult;

namespace {
// Serves as the chip's key in the constructor and as the filter's key in the fetch, so both must
// use this constant for the choice to arrive.
const QString kTestimonyVisibilityKey = QStringLiteral("visibility");

QCoro::Task<PageResult> fetchTestimonyPage(PageRequest request) {
    const QVariant visibility = request.filters.value(kTestimonyVisibilityKey);
    const std::optional<bool> shown = visibility.isValid() ? std::optional<bool>(visibility.toBool()) : std::nullopt;
    auto listing = Api::testimony().listByChurchDashboard(ChurchSMStore::instance()->currentId(), request.offset, shown);
    const ListResponse<Testimony> page = co_await std::move(listing);
    PageResult result;
    for (const Testimony& t : page.items) result.items << TestimoniesListPageController::rowOf(t);
    result.totalCount = int(page.totalCount);
    result.totalPages = int(page.totalPages);
    co_return result;
}
}  // namespace

TestimoniesListPageController::TestimoniesListPageController(QObject* parent)
    : presenter::RecordListPage(
          {.pin = services::FavoritesService::pinOf(QStringLiteral("testimony_home_page")),
           .moduleSegment = QStringLiteral("testimonials"),
           .chips = {{kTestimonyVisibilityKey, kTestimonyVisibilityKey,
                      {{QStringLiteral("Todos"), {}}, {QStringLiteral("Público"), true}, {QStringLiteral("Privados"), false}}}},
           .emptyTexts = {QStringLiteral("Ainda não há testemunhos cadastrados. Assim que houver, você verá todos aqui."),
                          QStringLiteral("Ainda não há testemunhos públicos. Assim que houver, você verá todos aqui."),
                          QStringLiteral("Ainda não há testemunhos privados. Assim que houver, você verá todos aqui.")},
           .fetch = fetchTestimonyPage},
          parent) {}

// Display values get keys of their own: "categoryLabel" sits beside the stored category, so
// recordOf can still rebuild the Testimony from the row.
QVariantMap TestimoniesListPageController::rowOf(const Testimony& testimony) {
    QVariantMap row = json::toVariant(testimony.toMap()).toMap();
    row.insert(QStringLiteral("categoryLabel"), testimonyCategoryLabel(testimony.category));
    row.insert(QStringLiteral("userName"), testimony.user.shownName());
    // The approver is tested first because there may be none to read an id from. One without a
    // usable id counts as not approved.
    row.insert(QStringLiteral("approved"), testimony.validatedBy && Valid::text(testimony.validatedBy->id));
    row.insert(QStringLiteral("createdText"), QzFormat::convertDate(testimony.createdAt, QStringLiteral("dd/MM/yyyy - HH:mm")));
    return row;
}

QVariant TestimoniesListPageController::recordOf(const QVariantMap& row) const {
    return QVariant::fromValue(Testimony::fromMap(json::fromVariant(row)));
}

// A result of any other type gives an empty map rather than a row made from a default-built
// Testimony.
QVariantMap TestimoniesListPageController::rowOfResult(const QVariant& result) const {
    if (result.metaType() != QMetaType::fromType<Testimony>()) return {};
    return rowOf(result.value<Testimony>());
}

}  // namespace velmar::dashboard

#include "moc_testimonies_list_page_controller.cpp"
