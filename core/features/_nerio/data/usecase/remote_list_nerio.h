#pragma once

#include "core/features/_nerio/domain/entities/list_nerio_entity.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// The assistant endpoints answer the conversation's messages under "message" and its
// identifiers under "extra".
struct NerioConversationOf {
    using Result = ListNerioEntity;
    static ListNerioEntity convert(const Json& reply) {
        const Json& messages = envelope::message(reply);
        const auto extra = reply.find("extra");
        return ListNerioEntity::fromReply(messages, extra == reply.end() ? Json() : *extra);
    }
};

// create, insert-message (POST, with a body) and list-messages (GET, the query in the URL).
using RemoteListNerio = RemoteUseCase<NerioConversationOf>;

}  // namespace velmar
