#include "core/features/people/domain/entities/people.h"

#include "core/features/module/domain/entities/record_support.h"
#include "core/shared/domain/linked_records.h"
#include "core/shared/domain/readable_line.h"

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
                {"user", user ? user->toMap() : Json(nullptr)},
                {"church", church ? church->toMap() : Json(nullptr)},
                {"role", write(role)},
                {"status", write(status)},
                {"visibility", write(visibility)},
                {"memberSince", write(memberSince)},
                {"shutdownDate", write(shutdownDate)}};
}

QString People::toJson() const { return toQString(toMap().dump()); }

QString People::toString() const {
    return record::TextForm("People").add("id", id).add("name", name).add("user", user ? user->toString() : QStringLiteral("null"))
        .add("church", church ? church->toString() : QStringLiteral("null")).add("role", role)
        .add("status", status).add("visibility", visibility).add("memberSince", memberSince)
        .add("shutdownDate", shutdownDate).done();
}

QString People::toReadableString() const {
    return record::ReadableLine().always(user ? user->name : QString()).add(QStringLiteral("Função: "), role)
        .add(QStringLiteral("Igreja: "), church ? church->name : QString()).add(QStringLiteral("Status: "), status)
        .date(QStringLiteral("Membro desde: \t"), memberSince).date(QStringLiteral("Desligamento: \t"), shutdownDate)
        .done();
}

size_t qHash(const People& p, size_t seed) {
    return record::Hasher(seed).add(p.id).add(p.name).add(p.user).add(p.church ? qint64(qHash(*p.church)) : qint64(0))
        .add(p.role).add(p.status).add(p.visibility).add(p.memberSince).add(p.shutdownDate).done();
}

}  // namespace velmar
