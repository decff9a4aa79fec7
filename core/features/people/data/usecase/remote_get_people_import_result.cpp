/*
 * Turns an import reply into its result entity, or throws the reply's own text.
 */
#include "core/features/people/data/usecase/remote_get_people_import_result.h"

namespace velmar {

PeopleImportsResultEntity PeopleImportReplyOf::convert(const Json& reply) {
    const Json& message = envelope::message(reply);
    // An absent "success" is an empty optional, which never equals false.
    if (message.is_object() && json::readOptBool(message, {"success"}) == false)
        throw Failure(json::readText(message, {"message"}));
    return PeopleImportsResultEntity::fromMap(message);
}

}  // namespace velmar
