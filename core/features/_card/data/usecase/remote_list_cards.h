#pragma once

#include "core/features/_card/domain/entities/card_entity.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// GET; "message" is a page of cards. One malformed card fails the whole deck.
using RemoteListCards = RemotePage<CardEntity>;

}  // namespace velmar
