/*
 * Turns each donation query into a JSON map and hands it to a remote use case through run, whose
 * task goes straight back to the caller; no state is kept between calls.
 */
#include "core/features/apis/donation_details_api.h"

#include "core/features/donationDetail/data/repositories/donation_detail_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

namespace {
// Both lists step by this: skip 0 asks for the first 30 donations, skip 30 for the next 30.
constexpr qint64 kDonationDetailPage = 30;
}  // namespace

QCoro::Task<ListResponse<DonationDetail>> DonationDetailsApi::listByChurch(QString id, qint64 skip) {
    return run(makeRemoteListDonationDetailsByChurch(
        Json{{"skip", skip}, {"limit", kDonationDetailPage}, {"id", json::write(id)}}));
}

QCoro::Task<ListResponse<DonationDetail>> DonationDetailsApi::listByUser(qint64 skip, QString userId) {
    return run(makeRemoteListDonationDetailsByUser(
        Json{{"skip", skip}, {"limit", kDonationDetailPage}, {"id", json::write(userId)}, {"visibility", nullptr}}));
}

QCoro::Task<DonationDetail> DonationDetailsApi::find(QString id) {
    return run(makeRemoteFindDonationDetail(Json{{"id", json::write(id)}}));
}

QCoro::Task<StatisticsDonationChurch> DonationDetailsApi::statistics(QString church) {
    // Here the body goes to run beside the use case, while the look-ups above give theirs to the
    // factory.
    return run(makeRemoteGetStatisticsDonationChurch(), Json{{"church", json::write(church)}});
}

}  // namespace velmar
