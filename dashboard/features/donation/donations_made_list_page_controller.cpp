/*
 * Loads the donations the current church received and turns each into a flat row for the cards and
 * the table. `fetchPage`, bound in the constructor, asks for one page and hands each record to
 * `rowOf` with a shared moment in time. `rowOf` lays the display texts over the record's own map,
 * and `recordAt` later reads that same map back into a DonationDetail for the details sheet.
 */
#include "dashboard/features/donation/donations_made_list_page_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/donation_details_api.h"
#include "core/features/donationDetail/domain/rules/donation_labels.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/utils/qz_format.h"

namespace velmar::dashboard {

using presenter::PageRequest;
using presenter::PageResult;

// A read-only list: a failed first page keeps the page with "Tentar novamente".
DonationsMadeListPageController::DonationsMadeListPageController(QObject* parent)
    : RecordListPage({.fetch = [this](PageRequest request) { return fetchPage(std::move(request)); }}, parent) {
    list()->setClosesOnFirstPageFailure(false);
}

QCoro::Task<PageResult> DonationsMadeListPageController::fetchPage(PageRequest request) {
    const auto church = ChurchSMStore::instance()->current();
    // The page's clock travels with the request: the page may be gone when the reply comes.
    const Clock clock = m_clock;
    auto call = Api::donationDetails().listByChurch(church ? church->id : QStringLiteral("null"), request.offset);
    // Code after this wait must not use members of the page. `rowOf` is static and the clock is a
    // local copy, so neither needs it.
    const ListResponse<DonationDetail> page = co_await std::move(call);
    // An empty clock falls back to the system time, since calling an empty std::function throws.
    // Taking the time once judges every row of the page against the same moment.
    const QDateTime now = clock ? clock() : QDateTime::currentDateTime();
    PageResult result;
    for (const DonationDetail& d : page.items) result.items << rowOf(d, now);
    result.totalCount = int(page.totalCount);
    result.totalPages = int(page.totalPages);
    co_return result;
}

// The display keys join the record's own keys in one map. A new display key must not reuse a
// record key, or its text would replace the stored value that `recordAt` reads back.
QVariantMap DonationsMadeListPageController::rowOf(const DonationDetail& d, const QDateTime& now) {
    QVariantMap row = json::toVariant(d.toMap()).toMap();
    // One visual status feeds the label, the glyph and the failure flag, so the three agree. It
    // depends on `now`, so the same record can give another row later.
    const QString status = donation::visualStatus(d, now);
    row.insert(QStringLiteral("optionTitle"), d.donationSaved.title);
    row.insert(QStringLiteral("statusLabel"), donation::convertEnums(status));
    row.insert(QStringLiteral("statusGlyph"), donation::statusGlyph(status));
    row.insert(QStringLiteral("failure"), donation::isFailure(status));
    row.insert(QStringLiteral("gross"), centsText(wholeCents(d.amount)));
    row.insert(QStringLiteral("fee"), centsText(wholeCents(d.feeAmount)));
    row.insert(QStringLiteral("net"), centsText(d.netCents()));
    row.insert(QStringLiteral("typeLabel"), donation::convertEnums(d.paymentType));
    row.insert(QStringLiteral("methodLabel"), donation::convertEnums(d.paymentMethod));
    // 24-hour clock in both places: "hh" would show 14:30 as 02:30.
    row.insert(QStringLiteral("tableDate"), QzFormat::convertDate(d.createdAt, QStringLiteral("dd/MM/yyyy HH:mm")));
    row.insert(QStringLiteral("cardDate"), QzFormat::convertDate(d.createdAt, QStringLiteral("dd/MM/yyyy - HH:mm")));
    // An absent order code becomes "", so the key is there on every row.
    row.insert(QStringLiteral("orderCodeText"), d.orderCode.value_or(QString()));
    row.insert(QStringLiteral("giver"), d.userSaved.name);
    // The card's lines leave out the words of a missing option or giver.
    const QString net = row.value(QStringLiteral("net")).toString();
    // With the title "Reforma" the card reads the net amount followed by " para Reforma"; without
    // a title, the net amount alone.
    row.insert(QStringLiteral("cardTitle"),
               d.donationSaved.title.isEmpty() ? net : net + QStringLiteral(" para ") + d.donationSaved.title);
    row.insert(QStringLiteral("giverLine"),
               d.userSaved.name.isEmpty() ? QString() : QStringLiteral("por ") + d.userSaved.name);
    return row;
}

QVariant DonationsMadeListPageController::recordAt(int row) const {
    const QVariantMap map = list()->model()->get(row);
    // An empty map gives an invalid QVariant, which the details sheet's `setDonation` ignores
    // because the type does not match.
    if (map.isEmpty()) return {};
    return QVariant::fromValue(DonationDetail::fromMap(json::fromVariant(map)));
}

}  // namespace velmar::dashboard

#include "moc_donations_made_list_page_controller.cpp"
