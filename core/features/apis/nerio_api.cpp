/*
 * Opens a conversation with an AI assistant, adds messages to it and reads its message list. All
 * three calls return a ListNerioEntity, and the two that write text send it as a body through
 * apis::run, while list puts its query into the factory. The conversation's id isn't stored here,
 * so the caller passes it to insertMessage and list.
 */
#include "core/features/apis/nerio_api.h"

#include "core/features/_nerio/data/repositories/insert_message_nerio_factory.h"
#include "core/features/_nerio/data/repositories/list_message_nerio_factory.h"
#include "core/features/_nerio/data/repositories/list_nerio_factory.h"
#include "core/shared/data/use_case_factory.h"
#include "core/shared/utils/valid.h"

namespace velmar {

using apis::run;

QCoro::Task<ListNerioEntity> NerioApi::create(QString agent, QString churchId, QString content) {
    // Only the first message turns a missing church into JSON null; the others send the text.
    const Json church = Valid::text(churchId) ? json::write(churchId) : Json(nullptr);
    return run(makeRemoteCreateNerio(),
               Json{{"churchId", church}, {"content", json::write(content)}, {"agent", json::write(agent)}});
}

QCoro::Task<ListNerioEntity> NerioApi::insertMessage(QString agent, QString churchId, QString content, QString id) {
    // All four parameters are QStrings in alphabetical order, with id last, so a swapped pair
    // compiles unnoticed.
    return run(makeRemoteInsertMessageNerio(), Json{{"id", json::write(id)},
                                                    {"content", json::write(content)},
                                                    {"agent", json::write(agent)},
                                                    {"churchId", json::write(churchId)}});
}

QCoro::Task<ListNerioEntity> NerioApi::list(QString agent, QString churchId, QString id) {
    return run(makeRemoteListMessageNerio(
        Json{{"id", json::write(id)}, {"agent", json::write(agent)}, {"churchId", json::write(churchId)}}));
}

}  // namespace velmar
