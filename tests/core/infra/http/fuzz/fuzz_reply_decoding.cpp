// Arbitrary reply bytes through what a use case does with them: the charset rule, the status
// table (a 403's code among them), the JSON parse, the envelope, a page of users and a single
// user. Failures must be exceptions the page can show; anything else (crash, sanitizer report)
// is a fault.
#include "core/features/user/domain/entities/user.h"
// care
#include "core/features/pastoralCare/domain/entities/report_pastoral_care_entity.h"
#include "core/features/prayer/domain/entities/report_prayer_entity.h"
#include "core/features/testimony/domain/entities/testimony_statistics.h"
// donations
#include "core/features/donation/domain/entities/donation.h"
#include "core/features/donationDetail/domain/entities/donation_detail.h"
#include "core/features/donationDetail/domain/entities/statistics_donation_church.h"
#include "core/infra/http/http_adapter.h"
#include "core/shared/data/list_response.h"
#include "core/shared/data/remote_use_case.h"

#include <cstddef>
#include <cstdint>
#include <exception>

using namespace velmar;

namespace {
// care: a report tree read, written and read back.
template <typename Report>
void fuzzReportTree(const Json& reply) {
    try {
        const Report report = RecordOf<Report>::convert(reply);
        (void)report.toString();
        (void)Report::fromMap(report.toMap());
    } catch (const std::exception&) {
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const QByteArray types[] = {"application/json", "application/json; charset=utf-8",
                                       "text/plain; charset=iso-8859-1", "text/html", "application/json; charset=x"};
    const QByteArray type = types[data[0] % 5];
    const QByteArray body(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    // The status table over the same bytes: a 403's code and message are read there.
    static const int statuses[] = {200, 403, 400, 404};
    try {
        (void)HttpAdapter::handleResponse(statuses[(data[0] / 5) % 4], body, type);
    } catch (const std::exception&) {
    }
    const QString text = HttpAdapter::decodeText(body, type);
    const Json reply = Json::parse(text.toStdString(), nullptr, false);
    if (reply.is_discarded()) return 0;
    try {
        envelope::throwIfError(reply);
    } catch (const std::exception&) {
    }
    try {
        (void)PageOf<User>::convert(reply);
    } catch (const std::exception&) {
    }
    try {
        (void)RecordOf<User>::convert(reply);
    } catch (const std::exception&) {
    }
    try {
        const User user = User::fromMap(reply);
        (void)user.toJson();
        (void)user.toString();
        (void)User::fromMap(user.toMap());
    } catch (const std::exception&) {
    }
    // care
    fuzzReportTree<ReportPastoralCareEntity>(reply);
    fuzzReportTree<ReportPrayerEntity>(reply);
    fuzzReportTree<TestimonyStatistics>(reply);
    // donations: a page of options, a page of donations made, the statistics
    try {
        for (const Donation& d : PageOf<Donation>::convert(reply).items) (void)Donation::fromMap(d.toMap());
    } catch (const std::exception&) {
    }
    try {
        for (const DonationDetail& d : PageOf<DonationDetail>::convert(reply).items) {
            (void)d.toReadableString();
            (void)d.netCents();
            (void)DonationDetail::fromMap(d.toMap());
        }
    } catch (const std::exception&) {
    }
    fuzzReportTree<StatisticsDonationChurch>(reply);
    return 0;
}
