/*
 * Supplies the canteen list page with its fetch function, its filter chips and the conversion
 * between a Canteen and a list row. A request's visibility filter becomes an optional flag for the
 * API, and every canteen that comes back passes through rowOf. recordOf turns a row back into a
 * Canteen, and rowOfResult makes a row from the result of another page, so the two directions must
 * stay in step.
 */
#include "dashboard/features/canteen/canteen_home_page_controller.h"
#include "dashboard/services/favorites_service.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/canteen_api.h"
#include "core/shared/utils/valid.h"

namespace velmar::canteen {

using presenter::PageRequest;
using presenter::PageResult;

namespace detail_canteen_home {
const QString kVisibilityKey = QStringLiteral("visibility");

QCoro::Task<PageResult> fetchCanteenPage(PageRequest request) {
    // Three cases: no valid value asks for every canteen, true for the visible ones, false for the
    // hidden ones. Testing isValid() first matters, because toBool() on an empty value would also
    // give false.
    const QVariant wanted = request.filters.value(kVisibilityKey);
    auto call = Api::canteen().list(ChurchSMStore::instance()->currentId(), request.offset,
                                    wanted.isValid() ? std::optional<bool>(wanted.toBool()) : std::nullopt);
    const ListResponse<Canteen> page = co_await std::move(call);
    PageResult result;
    for (const Canteen& c : page.items) result.items << CanteenHomePageController::rowOf(c);
    result.totalCount = int(page.totalCount);
    result.totalPages = int(page.totalPages);
    co_return result;
}
}  // namespace detail_canteen_home

namespace dc = detail_canteen_home;

// The empty texts stand in the same order as the chip options (all, active, inactive); reordering
// one list means reordering the other.
CanteenHomePageController::CanteenHomePageController(QObject* parent)
    : presenter::RecordListPage(
          {.pin = {},
           .moduleSegment = QStringLiteral("canteen"),
           .chips = {{dc::kVisibilityKey, dc::kVisibilityKey,
                      {{QStringLiteral("Todos"), {}}, {QStringLiteral("Ativos"), true}, {QStringLiteral("Inativos"), false}}}},
           .emptyTexts = {QStringLiteral("Ainda não há cantinas cadastradas. Assim que houver, você verá todas aqui."),
                          QStringLiteral("Ainda não há cantinas ativas. Assim que houver, você verá todas aqui."),
                          QStringLiteral("Ainda não há cantinas inativas. Assim que houver, você verá todas aqui.")},
           .fetch = dc::fetchCanteenPage},
          parent) {
    list()->setLoadingOverlay(true);
    // Any failed load shows the dialog, and the page closes once it is dismissed.
    list()->setErrorPresentation(Presentation::Dialog, {.closesPage = true, .owner = this});
}

QVariantMap CanteenHomePageController::rowOf(const Canteen& canteen) {
    // Goes through the canteen's own map, so the row has the keys that Canteen::fromMap reads back
    // in recordOf.
    QVariantMap row = json::toVariant(canteen.toMap()).toMap();
    row.insert(QStringLiteral("hasLogo"), Valid::text(row.value(QStringLiteral("logo"))));
    return row;
}

QVariant CanteenHomePageController::recordOf(const QVariantMap& row) const {
    // The row still carries the added "hasLogo" key when it reaches fromMap.
    return QVariant::fromValue(Canteen::fromMap(json::fromVariant(row)));
}

QVariantMap CanteenHomePageController::rowOfResult(const QVariant& result) const {
    // A result of another type, such as the true sent after a removal, has no canteen to show and
    // gives an empty row.
    if (result.metaType() != QMetaType::fromType<Canteen>()) return {};
    return rowOf(result.value<Canteen>());
}

}  // namespace velmar::canteen

#include "moc_canteen_home_page_controller.cpp"
