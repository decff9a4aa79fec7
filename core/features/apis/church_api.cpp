#include "core/features/apis/church_api.h"

#include "core/features/apis/use_case_factory.h"
#include "core/features/church/data/repositories/church_factories.h"

namespace velmar {

using namespace apis;

QCoro::Task<KycDetails> ChurchApi::generateValidateAccount(QString id) {
    return run(makeRemoteGenerateValidateChurch(), Json{{"id", value(id)}});
}

QCoro::Task<QList<Church>> ChurchApi::dashboard(qint64 skip) {
    return run(makeRemoteListDashboardChurch(Json{{"skip", skip}, {"limit", kDashboardPageSize}}));
}

QCoro::Task<QList<Church>> ChurchApi::list() {
    return run(makeRemoteListChurch(Json{{"skip", 0}, {"limit", 80}, {"city", nullptr}, {"search", nullptr}}));
}

QCoro::Task<Church> ChurchApi::findByUsernameOrId(QString church) {
    return run(makeRemoteFindChurchByUsernameOrId(Json{{"church", value(church)}}));
}

QCoro::Task<Church> ChurchApi::update(QString id, UpdateValues v) {
    const Json body{{"id", value(id)},
                    {"name", value(v.name)},
                    {"description", value(v.description)},
                    {"logo", value(v.logo)},
                    {"cover", value(v.cover)},
                    {"username", value(v.username)},
                    {"phone", value(v.phone)},
                    {"institutionalVideo", value(v.institutionalVideo)},
                    {"color", value(v.color)},
                    {"category", value(v.category)},
                    {"tags", value(v.tags)},
                    {"characteristics", value(v.characteristics)},
                    {"membershipFormSettings", value(v.membershipFormSettings)},
                    {"creditCardFee", value(v.creditCardFee)},
                    {"visibility", value(v.visibility)},
                    {"isVisitorAutomatic", value(v.isVisitorAutomatic)},
                    {"isMemberAutomatic", value(v.isMemberAutomatic)},
                    {"isAttendeeAutomatic", value(v.isAttendeeAutomatic)}};
    return run(makeRemoteUpdateChurch(), body);
}

QCoro::Task<bool> ChurchApi::exists(QString documentNumber) {
    return run(makeRemoteExistsChurch(documentNumber), Json(nullptr), kGet);
}

QCoro::Task<bool> ChurchApi::remove(QString id) { return run(makeRemoteDeleteChurch(id)); }

}  // namespace velmar
