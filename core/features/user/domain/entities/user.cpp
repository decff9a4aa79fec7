#include "core/features/user/domain/entities/user.h"

#include "core/shared/utils/qz_format.h"

namespace velmar {

namespace {
using namespace velmar::json;

void read(const Json& map, QString& out, Keys keys) { out = readText(map, keys); }
void read(const Json& map, std::optional<QString>& out, Keys keys) { out = readOptText(map, keys); }
void read(const Json& map, std::optional<bool>& out, Keys keys) { out = readOptBool(map, keys); }

void apply(QString& field, const std::optional<QString>& change) {
    if (change) field = *change;
}
void apply(std::optional<QString>& field, const std::optional<QString>& change) {
    if (change) field = change;
}
void apply(std::optional<bool>& field, const std::optional<bool>& change) {
    if (change) field = change;
}

QString text(const QString& v) { return v; }
QString text(const std::optional<QString>& v) { return v ? *v : QStringLiteral("null"); }
QString text(const std::optional<bool>& v) {
    return v ? (*v ? QStringLiteral("true") : QStringLiteral("false")) : QStringLiteral("null");
}

size_t hashOf(const QString& v, size_t seed) { return ::qHash(v, seed); }
size_t hashOf(const std::optional<QString>& v, size_t seed) { return v ? ::qHash(*v, seed) : seed ^ 0x51u; }
size_t hashOf(const std::optional<bool>& v, size_t seed) { return v ? ::qHash(*v, seed) : seed ^ 0x52u; }
}  // namespace

User User::fromMap(const Json& map) {
    requireObject(map, "user");
    User user;
#define VELMAR_USER_READ(kind, field, ...) read(map, user.field, {__VA_ARGS__});
    VELMAR_USER_FIELDS(VELMAR_USER_READ)
#undef VELMAR_USER_READ
    return user;
}

Json User::toMap() const {
    Json map = Json::object();
#define VELMAR_USER_WRITE(kind, field, ...) map[#field] = json::write(field);
    VELMAR_USER_FIELDS(VELMAR_USER_WRITE)
#undef VELMAR_USER_WRITE
    return map;
}

QString User::toJson() const { return json::toQString(toMap().dump()); }

User User::copyWith(const Changes& changes) const {
    User copy = *this;
#define VELMAR_USER_APPLY(kind, field, ...) apply(copy.field, changes.field);
    VELMAR_USER_FIELDS(VELMAR_USER_APPLY)
#undef VELMAR_USER_APPLY
    return copy;
}

User User::withTokens(const std::optional<QString>& access, const std::optional<QString>& refresh) const {
    User copy = *this;
    copy.accessToken = access;
    copy.refreshToken = refresh;
    return copy;
}

QString User::toString() const {
    QStringList parts;
#define VELMAR_USER_TEXT(kind, field, ...) \
    if (qstrcmp(#field, "accessToken") != 0 && qstrcmp(#field, "refreshToken") != 0) \
        parts.append(QStringLiteral(#field ": ") + text(field));
    VELMAR_USER_FIELDS(VELMAR_USER_TEXT)
#undef VELMAR_USER_TEXT
    return QStringLiteral("User(") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

size_t qHash(const User& user, size_t seed) {
    size_t h = 0;
#define VELMAR_USER_HASH(kind, field, ...) h ^= hashOf(user.field, seed);
    VELMAR_USER_FIELDS(VELMAR_USER_HASH)
#undef VELMAR_USER_HASH
    return h;
}

QString User::toReadableString() const {
    QStringList parts{name};
    auto add = [&parts](const QString& label, const std::optional<QString>& value, auto format) {
        if (value && !value->isEmpty()) parts << label + format(*value);
    };
    const auto plain = [](const QString& v) { return v; };
    add(QStringLiteral("Apelido: "), nickname, plain);
    add(QStringLiteral("Email: "), email, plain);
    add(QStringLiteral("Telefone: \t"), phone, [](const QString& v) { return QzFormat::partnerPhoneNumber(v); });
    add(QStringLiteral("Documento: \t"), documentNumber, [](const QString& v) { return QzFormat::document(v); });
    add(QStringLiteral("Nascimento: \t"), birthday,
        [](const QString& v) { return QzFormat::convertDate(v, QStringLiteral("dd/MM/yyyy")); });
    add(QStringLiteral("Gênero: "), gender, plain);
    add(QStringLiteral("Estado civil: "), maritalStatus, plain);
    add(QStringLiteral("Escolaridade: "), schooling, plain);
    add(QStringLiteral("Ocupação: "), occupation, plain);
    return parts.join(QStringLiteral(" | "));
}

}  // namespace velmar
