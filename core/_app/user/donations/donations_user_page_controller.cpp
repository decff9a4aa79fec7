/*
 * Supplies the paged list of a member's donations with its three specific parts: the fetch, the
 * row texts and the text for an empty list. The base page drives them: it calls the fetch with an
 * offset, and rowOf turns each answered donation into a row. The same rowOf is handed over for
 * results coming back from an opened page, so fetched and returned rows have the same shape.
 */
#include "core/_app/user/donations/donations_user_page_controller.h"

#include "core/_app/user/payments/member_payment_labels.h"
#include "core/_app/user/member/member_labels.h"
#include "core/features/apis/api.h"
#include "core/features/apis/donation_details_api.h"
#include "core/features/donationDetail/domain/rules/donation_labels.h"

namespace velmar::member {

namespace {
QCoro::Task<presenter::PageResult> fetchMemberDonations(presenter::PageRequest request) {
    // The user id is read when the page is fetched, not when the controller is built, so each
    // request uses the user signed in at that moment.
    auto call = Api::donationDetails().listByUser(request.offset, MemberListPage::userId());
    const ListResponse<DonationDetail> page = co_await std::move(call);
    co_return memberPage(page, &DonationsUserPageController::rowOf);
}
}  // namespace

DonationsUserPageController::DonationsUserPageController(QObject* parent)
    : MemberListPage({.moduleSegment = QStringLiteral("donations"),
                      .emptyTexts = {QStringLiteral("Ainda não há contribuições ou doações realizadas. Assim que houver, "
                                                    "você verá todas aqui.")},
                      .fetch = fetchMemberDonations},
                     memberRowsOf<DonationDetail>(&rowOf), parent) {}

QVariantMap DonationsUserPageController::rowTexts(const DonationDetail& d, const QDateTime& now) {
    // Derived once and reused, so glyph, paid flag, strike-through and status text of one row
    // cannot disagree.
    const QString visual = donation::visualStatus(d, now);
    return {{QStringLiteral("visualStatus"), visual},
            {QStringLiteral("glyph"), donation::statusGlyph(visual)},
            {QStringLiteral("paid"), visual == QLatin1String("paid")},
            // An expired PIX is not a failed payment: it is not struck through.
            {QStringLiteral("struck"), donation::isFailure(visual, false)},
            {QStringLiteral("heading"),
             memberMoney(wholeCents(d.amount).value_or(0)) + ledValue(QStringLiteral(" para "), d.donationSaved.title)},
            {QStringLiteral("churchLine"), ledValue(QStringLiteral("em "), d.churchSaved.name)},
            {QStringLiteral("createdText"), memberDate(d.createdAt)},
            {QStringLiteral("statusText"), donation::convertEnums(visual, true)}};
}

// The clock is read once per row when it is made; a status that depends on time stays as it was
// until the row is built again. rowTexts takes the time as an argument, so its result can be
// reproduced for a chosen moment.
QVariant DonationsUserPageController::rowOf(const DonationDetail& donation) {
    return memberRow(donation, rowTexts(donation, QDateTime::currentDateTime()));
}

}  // namespace velmar::member

#include "moc_donations_user_page_controller.cpp"
