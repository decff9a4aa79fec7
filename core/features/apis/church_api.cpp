/*
 * Translates church and payment-account calls into Json requests and returns the task that run
 * makes of the matching use case. Reads give their parameters to the factory; inserts, updates and
 * withdrawals give a body to run. The methods are plain functions, not coroutines, so parameters
 * are built at the moment of the call, before the task is awaited. Updating is the one path with
 * shared state: it fills unchanged fields from the church held in ChurchSMStore.
 */
#include "core/features/apis/church_api.h"

#include "core/features/church/data/repositories/church_account_factories.h"
#include "core/features/church/data/repositories/church_factories.h"
#include "core/shared/data/use_case_factory.h"
#include "core/shared/stores/church_sm_store.h"

namespace velmar {

using namespace apis;

QCoro::Task<BalanceEntity> ChurchApi::balance(QString id) {
    return run(makeRemoteGetBalance(Json{{"id", json::write(id)}}));
}

QCoro::Task<QList<OperationPaymentEntity>> ChurchApi::operations(QString id, OperationsFilter f) {
    // size and page go out as null, so this call offers no paging of its own; narrowing the list
    // is left to the status and the two creation dates.
    return run(makeRemoteOperations(Json{{"id", json::write(id)},
                                         {"status", json::write(f.status)},
                                         {"createdSince", json::write(f.createdSince)},
                                         {"createdUntil", json::write(f.createdUntil)},
                                         {"size", nullptr},
                                         {"page", nullptr}}));
}

QCoro::Task<OperationDayEntity> ChurchApi::operationInDay(QString id, QString startDate, QString endDate) {
    // The dates are forwarded as the caller wrote them, without parsing or an order check, and the
    // answer is one summary, where operationInDayRange with the same arguments yields a list of
    // them.
    return run(makeRemoteGetOperationDay(
        Json{{"id", json::write(id)}, {"startDate", json::write(startDate)}, {"endDate", json::write(endDate)}}));
}

QCoro::Task<QList<OperationDayEntity>> ChurchApi::operationInDayRange(QString id, QString startDate, QString endDate) {
    return run(makeRemoteGetOperationDayRange(
        Json{{"id", json::write(id)}, {"startDate", json::write(startDate)}, {"endDate", json::write(endDate)}}));
}

QCoro::Task<QList<PayablePaymentEntity>> ChurchApi::payables(QString id, qint64 skip, std::optional<QString> status,
                                                             std::optional<QString> paymentDateSince) {
    // Filters this method doesn't offer are sent as null instead of being left out. With a page
    // size of 200, the second page is skip 200 and the third skip 400.
    return run(makeRemotePayables(Json{{"id", json::write(id)},
                                       {"amount", nullptr},
                                       {"status", json::write(status)},
                                       {"createdSince", nullptr},
                                       {"createdUntil", nullptr},
                                       {"paymentDateSince", json::write(paymentDateSince)},
                                       {"type", nullptr},
                                       {"limit", kPayablesPageSize},
                                       {"skip", skip}}));
}

QCoro::Task<QList<WithdrawalsEntity>> ChurchApi::listWithdrawals(QString id, qint64 page) {
    // Paging differs from payables: page is a page number, not an offset, so the next page is page
    // + 1 and not page + 30.
    return run(makeRemoteListWithdrawals(Json{{"id", json::write(id)},
                                              {"status", nullptr},
                                              {"createdSince", nullptr},
                                              {"createdUntil", nullptr},
                                              {"count", kWithdrawalsPageSize},
                                              {"page", page}}));
}

QCoro::Task<WithdrawalsEntity> ChurchApi::createWithdrawals(qint64 amount, QString id) {
    // The amount is sent as the integer received, with no conversion or range check here, so the
    // caller must already hold it in the unit the service expects.
    return run(makeRemoteCreateWithdrawals(), Json{{"id", json::write(id)}, {"amount", amount}});
}

QCoro::Task<KycDetails> ChurchApi::generateValidateAccount(QString id) {
    return run(makeRemoteGenerateValidateChurch(), Json{{"id", json::write(id)}});
}

QCoro::Task<QList<Church>> ChurchApi::dashboard(qint64 skip) {
    // Offsets move in steps of kDashboardPageSize: skip 0 covers the first 24 churches, skip 24
    // the next ones.
    return run(makeRemoteListDashboardChurch(Json{{"skip", skip}, {"limit", kDashboardPageSize}}));
}

QCoro::Task<QList<Church>> ChurchApi::list() {
    // One fixed request for up to 80 churches with no city or search filter; use dashboard when
    // paging is needed.
    return run(makeRemoteListChurch(Json{{"skip", 0}, {"limit", 80}, {"city", nullptr}, {"search", nullptr}}));
}

QCoro::Task<Church> ChurchApi::findByUsernameOrId(QString church) {
    return run(makeRemoteFindChurchByUsernameOrId(Json{{"church", json::write(church)}}));
}

QCoro::Task<Church> ChurchApi::insert(RegisterChurchParams params) {
    return run(makeRemoteInsertChurch(), params.toMap());
}

QCoro::Task<Church> ChurchApi::registerToPayments(RegisterPaymentChurch params) {
    // The parameters are handed over as the typed object, not as Json as in insert, and moved
    // because this by-value copy isn't used again.
    return run(makeRemoteRegisterPayments(), std::move(params));
}

namespace {
// The change when the caller gave one, else the value the held church has, else null.
template <typename T, typename Held>
Json changedOrHeld(const std::optional<T>& change, const Church* held, Held value) {
    // Presence decides, not content: a change holding "" or false is still a change and overrides
    // the held value. That is how a caller clears a text.
    if (change) return json::write(*change);
    // The accessor is called only when a held church exists, so the lambdas passed in may
    // dereference it freely.
    return held ? value(*held) : Json(nullptr);
}

// Gives the held form sections the same shape as a change to them: a list of texts, each one a
// section serialized by toJson. Null means the church has no settings or no form; a form without
// sections still yields a list, an empty one.
Json churchSectionTexts(const Church& c) {
    if (!c.settings || !c.settings->membershipFormSettings) return nullptr;
    QStringList texts;
    for (const FormSectionModel& section : *c.settings->membershipFormSettings) texts.append(section.toJson());
    return json::write(texts);
}

template <typename Flag>
Json churchSettingOf(const Church& c, Flag flag) {
    // flag is a pointer to a ChurchSettings member, so one helper serves the three automatic
    // flags. Missing settings give null and not false, which keeps "unknown" apart from "switched
    // off".
    return c.settings ? Json((*c.settings).*flag) : Json(nullptr);
}
}  // namespace

// Writes the same full set of keys on each call and fills each one through changedOrHeld. For
// example, with church "a" held and only name changed to "New", name is "New" and the other fields
// repeat what "a" has now. A field added to UpdateValues needs its own entry here, or its change
// is never sent.
Json ChurchApi::updateBody(const QString& id, const UpdateValues& v, const std::optional<Church>& current) {
    // The id check keeps one church's data out of another's update: changing "b" while "a" is
    // current leaves held null, so unset fields go out as null instead of with the values of "a".
    // The pointer refers into current and must not outlive this call.
    const Church* held = current && current->id == id ? &*current : nullptr;
    using C = const Church&;
    return Json{
        {"id", json::write(id)},
        {"name", changedOrHeld(v.name, held, [](C c) { return json::write(c.name); })},
        {"description", changedOrHeld(v.description, held, [](C c) { return json::write(c.description); })},
        {"logo", changedOrHeld(v.logo, held, [](C c) { return json::write(c.logo); })},
        {"cover", changedOrHeld(v.cover, held, [](C c) { return json::write(c.cover); })},
        {"username", changedOrHeld(v.username, held, [](C c) { return json::write(c.username); })},
        {"phone", changedOrHeld(v.phone, held, [](C c) { return json::write(c.phone); })},
        {"institutionalVideo",
         changedOrHeld(v.institutionalVideo, held, [](C c) { return json::write(c.institutionalVideo); })},
        {"color", changedOrHeld(v.color, held, [](C c) { return json::write(c.color); })},
        {"category", changedOrHeld(v.category, held, [](C c) { return json::write(c.category); })},
        {"tags", changedOrHeld(v.tags, held, [](C c) { return json::write(c.tags); })},
        {"characteristics", changedOrHeld(v.characteristics, held, [](C c) { return json::write(c.characteristics); })},
        {"membershipFormSettings", changedOrHeld(v.membershipFormSettings, held, churchSectionTexts)},
        {"creditCardFee", changedOrHeld(v.creditCardFee, held, [](C c) { return json::write(c.creditCardFee); })},
        {"visibility", changedOrHeld(v.visibility, held, [](C c) { return Json(c.visibility); })},
        {"isVisitorAutomatic",
         changedOrHeld(v.isVisitorAutomatic, held, [](C c) { return churchSettingOf(c, &ChurchSettings::isVisitorAutomatic); })},
        {"isMemberAutomatic",
         changedOrHeld(v.isMemberAutomatic, held, [](C c) { return churchSettingOf(c, &ChurchSettings::isMemberAutomatic); })},
        {"isAttendeeAutomatic", changedOrHeld(v.isAttendeeAutomatic, held, [](C c) {
             return churchSettingOf(c, &ChurchSettings::isAttendeeAutomatic);
         })}};
}

QCoro::Task<Church> ChurchApi::update(QString id, UpdateValues v) {
    // The store is read when update is called, not when the task is awaited, so a later change of
    // the current church doesn't alter this body.
    return run(makeRemoteUpdateChurch(), updateBody(id, v, ChurchSMStore::instance()->current()));
}

QCoro::Task<bool> ChurchApi::exists(QString documentNumber) {
    return run(makeRemoteExistsChurch(documentNumber));
}

QCoro::Task<bool> ChurchApi::remove(QString id) { return run(makeRemoteDeleteChurch(id)); }

}  // namespace velmar
