#pragma once

#include "core/features/people/domain/entities/people.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// The CPF check: "message" is a signed token whose payload is the answer. A payload whose
// integrity block fails the shared offset fails with its document number, which the check
// page reads as "no user with this CPF".
class RemoteCheckIfPeopleExists : public RemoteEndpoint {
public:
    using RemoteEndpoint::RemoteEndpoint;
    QCoro::Task<CheckIfPeopleExistsParams> exec(Json body) const;
    // The reading of a reply, apart from the request (tests give it tokens directly).
    static CheckIfPeopleExistsParams read(const Json& reply, int offset);
};

}  // namespace velmar
