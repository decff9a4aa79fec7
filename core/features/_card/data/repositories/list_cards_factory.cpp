/*
 * Builds the use case that fetches a page of cards with a GET request.
 */
#include "core/features/_card/data/repositories/list_cards_factory.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteListCards makeRemoteListCards(const Json& query) {
    return apis::makeUseCase<RemoteListCards>(apis::kGet, "cards/v1/list", query);
}

}  // namespace velmar
