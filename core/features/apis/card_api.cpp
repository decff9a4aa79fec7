/*
 * Requests one deck of cards by type, with skip fixed at 0, so a longer deck is cut at 60.
 */
#include "core/features/apis/card_api.h"

#include "core/features/_card/data/repositories/list_cards_factory.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

QCoro::Task<ListResponse<CardEntity>> CardApi::list(std::optional<QString> type) {
    return apis::run(makeRemoteListCards(Json{{"skip", 0}, {"limit", 60}, {"type", json::write(type)}}));
}

}  // namespace velmar
