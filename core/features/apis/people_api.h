#pragma once

#include "core/features/people/domain/entities/people.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// People linked to churches.
class PeopleApi {
public:
    // The signed-in user's own links to churches, one page.
    QCoro::Task<ListResponse<People>> connectionsByUser(qint64 limit, qint64 skip,
                                                        std::optional<bool> visibility = std::nullopt);
    // church: asks to join the church of that document in a role ("member", "visitor",
    // "attendee"); the service's yes or no, which the caller judges.
    QCoro::Task<bool> requestConnection(QString documentNumber, QString role);
};

}  // namespace velmar
