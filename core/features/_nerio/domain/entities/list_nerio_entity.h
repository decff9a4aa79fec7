#pragma once

#include "core/features/_nerio/domain/entities/message_nerio.h"

namespace velmar {

// One reply of the assistant endpoints: the conversation's messages, oldest first, and the
// conversation's identifiers, which the service sends under "extra".
struct ListNerioEntity {
    QList<MessageNerio> message;
    QString firstId;
    QString lastId;
    QString id;  // the conversation
    bool hasMore = false;

    // The reply's "message" list and "extra" object; a missing identifier fails the read.
    static ListNerioEntity fromReply(const Json& messages, const Json& extra);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf("ListNerioEntity", record::field("message", &ListNerioEntity::message),
                                record::field("firstId", &ListNerioEntity::firstId),
                                record::field("lastId", &ListNerioEntity::lastId), record::field("id", &ListNerioEntity::id),
                                record::field("hasMore", &ListNerioEntity::hasMore));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const ListNerioEntity& o) const { return record::equal(*this, o); }
};
inline size_t qHash(const ListNerioEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
