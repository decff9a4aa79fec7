/*
 * Feeds the paged list of a church's prayer requests and converts between Prayer and the row maps
 * the list shows. The base page gets its chips, empty texts and fetch function from the
 * constructor. Fetched prayers and a prayer returned by another page both pass through rowOf, so
 * their rows have the same shape; recordOf goes the other way.
 */
#include "dashboard/features/prayer/prayer_list_page_controller.h"
#include "dashboard/services/favorites_service.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/prayer_api.h"
#include "core/shared/utils/qz_format.h"

namespace velmar::dashboard {

using presenter::PageRequest;
using presenter::PageResult;

namespace {
// One key names both the chip's filter in the request and the field in the row, so the two must
// keep the same values.
const QString kPrayerStatusKey = QStringLiteral("status");

QCoro::Task<PageResult> fetchPrayerPage(PageRequest request) {
    // Without a status in the filters the value is invalid and nullopt is sent; with "Orados"
    // chosen the text "finished" is sent.
    const QVariant type = request.filters.value(kPrayerStatusKey);
    // The status is made before the await (GCC 12 and ?: temporaries inside a co_await).
    const std::optional<QString> status = type.isValid() ? std::optional<QString>(type.toString()) : std::nullopt;
    auto listing = Api::prayer().listByChurchDashboard(ChurchSMStore::instance()->currentId(), request.offset, status);
    const ListResponse<Prayer> page = co_await std::move(listing);
    PageResult result;
    for (const Prayer& p : page.items) result.items << PrayerListPageController::rowOf(p);
    result.totalCount = int(page.totalCount);
    result.totalPages = int(page.totalPages);
    co_return result;
}
}  // namespace

// The three empty texts stand in the order of the three chips: all, prayed, not prayed. A new or
// moved chip needs its text at the same place.
PrayerListPageController::PrayerListPageController(QObject* parent)
    : presenter::RecordListPage(
          {.pin = services::FavoritesService::pinOf(QStringLiteral("prayer_home_page")),
           .moduleSegment = QStringLiteral("prayers"),
           .chips = {{kPrayerStatusKey, kPrayerStatusKey,
                      {{QStringLiteral("Todos"), {}},
                       {QStringLiteral("Orados"), QStringLiteral("finished")},
                       {QStringLiteral("Não orados"), QStringLiteral("unfinished")}}}},
           .emptyTexts = {QStringLiteral("Ainda não há pedidos de oração. Assim que houver, você verá todos aqui."),
                          QStringLiteral("Ainda não há pedidos de oração finalizados. Assim que houver, você verá todos aqui."),
                          QStringLiteral("Ainda não há pedidos de oração pendentes. Assim que houver, você verá todos aqui.")},
           .fetch = fetchPrayerPage},
          parent) {}

// Presence is tested before the text is read, and an empty text counts as not prayed.
bool PrayerListPageController::isPrayed(const Prayer& prayer) {
    return prayer.validatedBy && !prayer.validatedBy->isEmpty();
}

QVariantMap PrayerListPageController::rowOf(const Prayer& prayer) {
    // The row starts from the prayer's full map because recordOf rebuilds the Prayer from it. The
    // added fields are for display, and insert would overwrite a map entry of the same name.
    QVariantMap row = json::toVariant(prayer.toMap()).toMap();
    const bool prayed = isPrayed(prayer);
    row.insert(QStringLiteral("prayed"), prayed);
    row.insert(kPrayerStatusKey, prayed ? QStringLiteral("finished") : QStringLiteral("unfinished"));
    row.insert(QStringLiteral("userName"), prayer.user.shownName());
    row.insert(QStringLiteral("updatedText"), QzFormat::convertDate(prayer.updatedAt, QStringLiteral("dd/MM/yyyy - HH:mm")));
    row.insert(QStringLiteral("createdText"), QzFormat::convertDate(prayer.createdAt, QStringLiteral("dd/MM/yyyy - HH:mm")));
    return row;
}

QVariant PrayerListPageController::recordOf(const QVariantMap& row) const {
    return QVariant::fromValue(Prayer::fromMap(json::fromVariant(row)));
}

// When the detail page returns its copy with a staff id in validatedBy, the new row has "prayed"
// true and "status" "finished". A result of any other type gives an empty map.
QVariantMap PrayerListPageController::rowOfResult(const QVariant& result) const {
    if (result.metaType() != QMetaType::fromType<Prayer>()) return {};
    return rowOf(result.value<Prayer>());
}

}  // namespace velmar::dashboard

#include "moc_prayer_list_page_controller.cpp"
