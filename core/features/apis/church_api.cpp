#include "core/features/apis/church_api.h"

#include "core/shared/data/use_case_factory.h"
#include "core/features/church/data/repositories/church_account_factories.h"
#include "core/features/church/data/repositories/church_factories.h"

namespace velmar {

using namespace apis;

QCoro::Task<BalanceEntity> ChurchApi::balance(QString id) {
    return run(makeRemoteGetBalance(Json{{"id", value(id)}}));
}

QCoro::Task<QList<OperationPaymentEntity>> ChurchApi::operations(QString id, OperationsFilter f) {
    return run(makeRemoteOperations(Json{{"id", value(id)},
                                         {"status", value(f.status)},
                                         {"createdSince", value(f.createdSince)},
                                         {"createdUntil", value(f.createdUntil)},
                                         {"size", nullptr},
                                         {"page", nullptr}}));
}

QCoro::Task<OperationDayEntity> ChurchApi::operationInDay(QString id, QString startDate, QString endDate) {
    return run(makeRemoteGetOperationDay(
        Json{{"id", value(id)}, {"startDate", value(startDate)}, {"endDate", value(endDate)}}));
}

QCoro::Task<QList<OperationDayEntity>> ChurchApi::operationInDayRange(QString id, QString startDate, QString endDate) {
    return run(makeRemoteGetOperationDayRange(
        Json{{"id", value(id)}, {"startDate", value(startDate)}, {"endDate", value(endDate)}}));
}

QCoro::Task<QList<PayablePaymentEntity>> ChurchApi::payables(QString id, qint64 skip, std::optional<QString> status,
                                                             std::optional<QString> paymentDateSince) {
    return run(makeRemotePayables(Json{{"id", value(id)},
                                       {"amount", nullptr},
                                       {"status", value(status)},
                                       {"createdSince", nullptr},
                                       {"createdUntil", nullptr},
                                       {"paymentDateSince", value(paymentDateSince)},
                                       {"type", nullptr},
                                       {"limit", kPayablesPageSize},
                                       {"skip", skip}}));
}

QCoro::Task<QList<WithdrawalsEntity>> ChurchApi::listWithdrawals(QString id, qint64 page) {
    return run(makeRemoteListWithdrawals(Json{{"id", value(id)},
                                              {"status", nullptr},
                                              {"createdSince", nullptr},
                                              {"createdUntil", nullptr},
                                              {"count", kWithdrawalsPageSize},
                                              {"page", page}}));
}

QCoro::Task<WithdrawalsEntity> ChurchApi::createWithdrawals(qint64 amount, QString id) {
    return run(makeRemoteCreateWithdrawals(), Json{{"id", value(id)}, {"amount", amount}});
}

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

QCoro::Task<Church> ChurchApi::insert(RegisterChurchParams params) {
    return run(makeRemoteInsertChurch(), params.toMap());
}

QCoro::Task<Church> ChurchApi::registerToPayments(RegisterPaymentChurch params) {
    return run(makeRemoteRegisterPayments(), std::move(params));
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
