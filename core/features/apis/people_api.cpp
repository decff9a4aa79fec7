/*
 * Turns calls about a church's people into JSON requests, each handed to a remote use case through
 * run, whose task goes straight back to the caller. The people list and the spreadsheet export
 * share one helper for their filters, so a filter added there reaches both. The pending list and
 * the user's own connections build their smaller bodies themselves. Linking takes several calls:
 * the check by document number yields a token, generateToken invites with it, and link settles the
 * result.
 */
#include "core/features/apis/people_api.h"

#include "core/shared/data/use_case_factory.h"
#include "core/features/people/data/repositories/people_factories.h"
#include "core/features/people/data/repositories/people_report_factories.h"  // reports

namespace velmar {

using namespace apis;

namespace {
// The church and every list filter, in the order the people list and the export send them.
Json peopleFilterBody(const QString& church, const PeopleListFilters& f) {
    // Each key is present even when its filter is unset, in which case it holds null. With only
    // ageMin set to 18, the body has the church, "ageMin": 18 and null for the other filters.
    return Json{{"church", json::write(church)},
                {"roles", json::write(f.roles)},
                {"genders", json::write(f.genders)},
                {"maritalStatuses", json::write(f.maritalStatuses)},
                {"admissionTypes", json::write(f.admissionTypes)},
                {"schoolings", json::write(f.schoolings)},
                {"module", json::write(f.module)},
                {"search", json::write(f.search)},
                {"ageMin", json::write(f.ageMin)},
                {"ageMax", json::write(f.ageMax)},
                {"commemorativeDateTypes", json::write(f.commemorativeDateTypes)},
                {"dateDay", json::write(f.dateDay)},
                {"dateMonth", json::write(f.dateMonth)}};
}
}  // namespace

// Pages hold kPageSize people, so the third page is asked for with skip 60.
QCoro::Task<ListResponse<People>> PeopleApi::list(QString church, qint64 skip, PeopleListFilters f) {
    Json body{{"skip", skip}, {"limit", kPageSize}};
    // Merges the filters into the paging keys; the two sets share no key, so nothing is
    // overwritten.
    body.update(peopleFilterBody(church, f));
    return run(makeRemoteListPeoples(), body);
}

// The filter keys here are "role", "gender", "minAge" and "maxAge", not the "roles", "genders",
// "ageMin" and "ageMax" of the people list, so peopleFilterBody can't stand in for them.
QCoro::Task<ListResponse<People>> PeopleApi::listPendingsUsers(QString church, qint64 skip) {
    // The five filters always travel unset: the service reads them as "no filter".
    return run(makeRemoteListPendingsPeoplesInChurch(Json{{"skip", skip},
                                                          {"limit", kPageSize},
                                                          {"church", json::write(church)},
                                                          {"role", nullptr},
                                                          {"minAge", nullptr},
                                                          {"maxAge", nullptr},
                                                          {"gender", nullptr},
                                                          {"module", nullptr}}));
}

// The caller chooses the page size here, so skip has to advance by that same limit and not by
// kPageSize. No user id is sent.
QCoro::Task<ListResponse<People>> PeopleApi::connectionsByUser(qint64 limit, qint64 skip,
                                                               std::optional<bool> visibility) {
    return run(makeRemoteListConnectionsByUser(Json{{"skip", skip}, {"limit", limit}, {"visibility", json::write(visibility)}}));
}

// church
QCoro::Task<bool> PeopleApi::requestConnection(QString documentNumber, QString role) {
    return run(makeRemoteRequestConnection(),
               Json{{"documentNumber", json::write(documentNumber)}, {"role", json::write(role)}});
}

QCoro::Task<People> PeopleApi::insert(NewPeople p) {
    // The document type is fixed to "cpf", so documentNumber has to hold a CPF. The other values
    // go out as the form holds them, without a check here.
    const Json body{{"avatar", json::write(p.avatar)},
                    {"name", json::write(p.name)},
                    {"birthday", json::write(p.birthday)},
                    {"documentNumber", json::write(p.documentNumber)},
                    {"documentType", "cpf"},
                    {"maritalStatus", json::write(p.maritalStatus)},
                    {"gender", json::write(p.gender)},
                    {"email", json::write(p.email)},
                    {"phone", json::write(p.phone)},
                    {"church", json::write(p.church)},
                    {"role", json::write(p.role)},
                    {"note", json::write(p.note)},
                    {"registrationNumber", json::write(p.registrationNumber)},
                    {"address", json::write(p.address)}};
    return run(makeRemoteInsertPeople(), body);
}

QCoro::Task<People> PeopleApi::update(People people) {
    return run(makeRemoteUpdatePeople(), people.toMap());
}

QCoro::Task<People> PeopleApi::link(QString id, std::optional<QString> approvalCode) {
    // Without a code the key is still sent, as null, and that null is what marks the church's own
    // approval.
    return run(makeRemoteLinkPeople(), Json{{"id", json::write(id)}, {"approvalCode", json::write(approvalCode)}});
}

QCoro::Task<bool> PeopleApi::unlink(QString id) {
    return run(makeRemoteUnlinkPeople(id));
}

QCoro::Task<People> PeopleApi::find(QString id) {
    return run(makeRemoteFindPeople(Json{{"id", json::write(id)}}));
}

QCoro::Task<CheckIfPeopleExistsParams> PeopleApi::checkIfPeopleExists(QString church, QString documentNumber) {
    return run(makeRemoteCheckIfPeopleExists(),
               Json{{"documentNumber", json::write(documentNumber)}, {"church", json::write(church)}});
}

QCoro::Task<People> PeopleApi::generateToken(QString token, QString role) {
    return run(makeRemoteGenerateToken(), Json{{"token", json::write(token)}, {"role", json::write(role)}});
}

// reports
QCoro::Task<StatisticsPeopleChurch> PeopleApi::statistics(QString church) {
    return run(makeRemoteGetStatisticsPeopleChurch(), Json{{"church", json::write(church)}});
}

// The filters arrive by value, so the resets below change this copy and leave the caller's list
// filters as they were. They must come before peopleFilterBody reads the filters. With ageMin 18
// and dateMonth 5, the export sends 18 and null. No skip or limit is sent, as the answer is one
// link and not a page.
QCoro::Task<QString> PeopleApi::reports(QString church, QStringList selectedFields, PeopleListFilters f) {
    // The export has no module or commemorative-date filter: those keys always go as null.
    f.module.reset();
    f.commemorativeDateTypes.reset();
    f.dateDay.reset();
    f.dateMonth.reset();
    Json body{{"selectedFields", json::write(selectedFields)}};
    body.update(peopleFilterBody(church, f));
    return run(makeRemotePeopleReports(), body);
}

// records
QCoro::Task<PeopleImportsResultEntity> PeopleApi::import(QString church, QString fileUrl, bool allowInvalidData,
                                                         bool generateNewMemberNumber) {
    return run(makeRemoteImportPeopleChurch(), Json{{"church", json::write(church)},
                                                    {"fileUrl", json::write(fileUrl)},
                                                    {"allowInvalidData", allowInvalidData},
                                                    {"generateNewMemberNumber", generateNewMemberNumber}});
}

}  // namespace velmar
