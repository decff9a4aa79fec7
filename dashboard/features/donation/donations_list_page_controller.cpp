/*
 * Sets up the shared list page for the current church's donation options. The constructor hands
 * over the chips, the empty texts and `fetchOptions`, which loads one page and turns each option
 * into a variant map. `rowOf` builds that map for fetched and just-saved options alike, and
 * `recordOf` goes the other way when a row has to become a Donation again.
 */
#include "dashboard/features/donation/donations_list_page_controller.h"
#include "dashboard/services/favorites_service.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/donation_api.h"
#include "core/shared/utils/valid.h"

namespace velmar::dashboard {

using presenter::PageRequest;
using presenter::PageResult;

namespace detail_donations_list {
// The chip definition and `fetchOptions` share this key; if they differed, the chosen chip would
// not reach the request.
const QString kVisibility = QStringLiteral("visibility");

QCoro::Task<PageResult> fetchOptions(PageRequest request) {
    const QVariant visibility = request.filters.value(kVisibility);
    // The church id is read before the wait, so changing church meanwhile does not alter what this
    // request asked for.
    auto call = Api::donations().listDashboard(ChurchSMStore::instance()->currentId(), request.offset,
                                               visibility.isValid() ? std::optional<bool>(visibility.toBool()) : std::nullopt);
    const ListResponse<Donation> page = co_await std::move(call);
    PageResult result;
    for (const Donation& d : page.items) result.items << DonationsListPageController::rowOf(d);
    result.totalCount = int(page.totalCount);
    result.totalPages = int(page.totalPages);
    co_return result;
}
}  // namespace detail_donations_list

// The empty texts follow the order of the chips: all, active, inactive.
DonationsListPageController::DonationsListPageController(QObject* parent)
    : presenter::RecordListPage(
          {.pin = services::FavoritesService::pinOf(QStringLiteral("donation_home_page")),
           .moduleSegment = QStringLiteral("donations"),
           .chips = {{detail_donations_list::kVisibility, detail_donations_list::kVisibility,
                      {{QStringLiteral("Todos"), {}}, {QStringLiteral("Ativos"), true}, {QStringLiteral("Inativos"), false}}}},
           .emptyTexts = {QStringLiteral("Ainda não há doações cadastradas. Assim que houver, você verá todas aqui."),
                          QStringLiteral("Ainda não há doações ativas. Assim que houver, você verá todas aqui."),
                          QStringLiteral("Ainda não há doações inativas. Assim que houver, você verá todas aqui.")},
           .fetch = detail_donations_list::fetchOptions},
          parent) {
    list()->setClosesOnFirstPageFailure(false);
}

QVariantMap DonationsListPageController::rowOf(const Donation& donation) {
    QVariantMap row = json::toVariant(donation.toMap()).toMap();
    // Worked out here so that a blank or "null" cover counts as none, while the map still holds
    // the cover as stored.
    row.insert(QStringLiteral("hasCover"), donation.cover && Valid::text(*donation.cover));
    return row;
}

QVariant DonationsListPageController::recordOf(const QVariantMap& row) const {
    // The record is rebuilt from the row alone, so rows must keep the keys that `toMap` wrote.
    return QVariant::fromValue(Donation::fromMap(json::fromVariant(row)));
}

QVariantMap DonationsListPageController::rowOfResult(const QVariant& result) const {
    // The form closes with a Donation after saving but with true after a deletion; the latter
    // gives an empty map here.
    if (result.metaType() != QMetaType::fromType<Donation>()) return {};
    return rowOf(result.value<Donation>());
}

}  // namespace velmar::dashboard

#include "moc_donations_list_page_controller.cpp"
