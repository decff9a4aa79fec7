#include "core/features/people/domain/entities/people.h"

#include "core/shared/domain/linked_records.h"
#include "core/shared/domain/readable_line.h"
#include "core/shared/domain/record_support.h"

namespace velmar {

using namespace velmar::json;

People People::fromMap(const Json& map) {
    requireObject(map, "message");
    People p;
    p.id = readText(map, {"id", "_id"});
    p.name = readOptText(map, {"name"});
    p.user = record::readOptLinked<User>(map, "user");
    if (const Json* c = find(map, {"church"})) {
        p.church = c->is_object() ? Church::fromMap(*c) : Church::fromMap(Json{{"id", *c}});
    }
    p.role = readOptText(map, {"role"});
    p.status = readOptText(map, {"status"});
    p.visibility = readOptBool(map, {"visibility"});
    p.memberSince = readOptText(map, {"memberSince"});
    p.shutdownDate = readOptText(map, {"shutdownDate"});
    return p;
}

Json People::toMap() const {
    return Json{{"id", write(id)},
                {"name", write(name)},
                {"user", write(user)},
                {"church", json::write(church)},
                {"role", write(role)},
                {"status", write(status)},
                {"visibility", write(visibility)},
                {"memberSince", write(memberSince)},
                {"shutdownDate", write(shutdownDate)}};
}

QString People::toJson() const { return toQString(toMap().dump()); }

QString People::toReadableString() const {
    return record::ReadableLine().always(user ? user->name : QString()).add(QStringLiteral("Função: "), role)
        .add(QStringLiteral("Igreja: "), church ? church->name : QString()).add(QStringLiteral("Status: "), status)
        .date(QStringLiteral("Membro desde: \t"), memberSince).date(QStringLiteral("Desligamento: \t"), shutdownDate)
        .done();
}

}  // namespace velmar
