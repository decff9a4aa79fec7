#pragma once

#include "core/features/_nerio/domain/entities/list_nerio_entity.h"

#include <QCoro/QCoroTask>

namespace velmar {

// The service's AI assistants: a conversation opened with a first message, further messages,
// and its message list, which the chats poll for the answer. `agent` chooses the assistant;
// `churchId` is the current church's id as text ("null" when there is none).
class NerioApi {
public:
    QCoro::Task<ListNerioEntity> create(QString agent, QString churchId, QString content);
    QCoro::Task<ListNerioEntity> insertMessage(QString agent, QString churchId, QString content, QString id);
    QCoro::Task<ListNerioEntity> list(QString agent, QString churchId, QString id);
};

}  // namespace velmar
