/*
 * Manages a church's donation options, turning each call into one request run through a use case.
 * Creating sends separate fields, while update sends the whole record from toMap, so the caller
 * should start from a complete Donation.
 */
#include "core/features/apis/donation_api.h"

#include "core/features/donation/data/repositories/donation_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

namespace {
constexpr qint64 kDonationPage = 30;
}  // namespace

QCoro::Task<ListResponse<Donation>> DonationApi::listDashboard(QString id, qint64 skip, std::optional<bool> visibility) {
    // skip is the offset of the first option wanted: with pages of 30, the third page is skip 60.
    return run(makeRemoteListDonationsDashboard(Json{
        {"skip", skip}, {"limit", kDonationPage}, {"id", json::write(id)}, {"visibility", json::write(visibility)}}));
}

QCoro::Task<Donation> DonationApi::insert(QString church, QString cover, QString description, QStringList paymentMethods,
                                          QString title, bool visibility) {
    // Four of the arguments are plain QStrings, so a mix-up at the call site compiles; check their
    // order there.
    return run(makeRemoteInsertDonation(),
               Json{{"title", json::write(title)}, {"description", json::write(description)},
                    {"church", json::write(church)}, {"paymentMethods", json::write(paymentMethods)},
                    {"cover", json::write(cover)}, {"visibility", visibility}});
}

QCoro::Task<Donation> DonationApi::update(Donation donation) { return run(makeRemoteUpdateDonation(), donation.toMap()); }

QCoro::Task<bool> DonationApi::remove(QString id) { return run(makeRemoteDeleteDonation(id)); }

}  // namespace velmar
