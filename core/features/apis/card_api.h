#pragma once

#include "core/features/_card/domain/entities/card_entity.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// Training decks, read one deck at a time.
class CardApi {
public:
    // The first 60 cards of a deck; no type is sent as the text null.
    QCoro::Task<ListResponse<CardEntity>> list(std::optional<QString> type);
};

}  // namespace velmar
