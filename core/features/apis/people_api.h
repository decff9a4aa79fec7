#pragma once

#include "core/features/address/domain/entities/address.h"
#include "core/features/people/domain/entities/people.h"
#include "core/features/people/domain/entities/statistics_people_church.h"  // reports
#include "core/features/people/domain/entities/people_imports_result.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// What the people list asks for; a filter not given goes as null.
struct PeopleListFilters {
    std::optional<QStringList> roles, genders, maritalStatuses, admissionTypes, schoolings;
    std::optional<QString> module;  // the module a picker lists people for
    std::optional<QString> search;  // name or member number
    std::optional<qint64> ageMin, ageMax;
    std::optional<QStringList> commemorativeDateTypes;
    std::optional<qint64> dateDay, dateMonth;
};

// A new person as the review sends it; texts as the form holds them.
struct NewPeople {
    std::optional<Address> address;
    std::optional<QString> avatar, birthday, church, documentNumber, email, gender, maritalStatus, name, note, phone,
        registrationNumber, role;
};

// People linked to churches.
class PeopleApi {
public:
    static constexpr int kPageSize = 30;

    // One page of the church's people; `skip` is the page number times 30.
    QCoro::Task<ListResponse<People>> list(QString church, qint64 skip, PeopleListFilters filters = {});
    // Links that wait for the church's approval or for the person's code.
    QCoro::Task<ListResponse<People>> listPendingsUsers(QString church, qint64 skip);
    // The signed-in user's own links to churches, one page.
    QCoro::Task<ListResponse<People>> connectionsByUser(qint64 limit, qint64 skip,
                                                        std::optional<bool> visibility = std::nullopt);
    // church: asks to join the church of that document in a role ("member", "visitor",
    // "attendee"); the service's yes or no, which the caller judges.
    QCoro::Task<bool> requestConnection(QString documentNumber, QString role);
    QCoro::Task<People> insert(NewPeople people);
    QCoro::Task<People> update(People people);
    // Settles a link; without a code, the church approves the person's own request.
    QCoro::Task<People> link(QString id, std::optional<QString> approvalCode = std::nullopt);
    // True when unlinked; a "no" of the service is a failure.
    QCoro::Task<bool> unlink(QString id);
    QCoro::Task<People> find(QString id);
    // The CPF check of the add flow; the CPF goes as typed, with its mask.
    QCoro::Task<CheckIfPeopleExistsParams> checkIfPeopleExists(QString church, QString documentNumber);
    // Invites a registered user with the check's token, for the chosen role.
    QCoro::Task<People> generateToken(QString token, QString role);

    // reports
    // The church's people figures for the reports page.
    QCoro::Task<StatisticsPeopleChurch> statistics(QString church);
    // The spreadsheet export: the chosen field keys and the list's filters (its module and
    // commemorative-date keys always go as null); the answer is the file's download link.
    QCoro::Task<QString> reports(QString church, QStringList selectedFields, PeopleListFilters filters);
    // records: the import of one stored spreadsheet; the service judges every line.
    QCoro::Task<PeopleImportsResultEntity> import(QString church, QString fileUrl, bool allowInvalidData,
                                                  bool generateNewMemberNumber);
};

}  // namespace velmar
