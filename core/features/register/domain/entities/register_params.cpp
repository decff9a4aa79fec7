#include "core/features/register/domain/entities/register_params.h"

#include <QStringList>

namespace velmar {

namespace {
// The service reads the phone's keys in this order; other keys follow in map order.
Json writeMap(const QMap<QString, QString>& map) {
    Json out = Json::object();
    for (const char* key : {"countryCode", "number", "areaCode", "type"}) {
        const auto it = map.constFind(QLatin1String(key));
        if (it != map.cend()) out[key] = json::toStd(it.value());
    }
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const std::string key = json::toStd(it.key());
        if (!out.contains(key)) out[key] = json::toStd(it.value());
    }
    return out;
}

QMap<QString, QString> readMap(const Json& map, const char* key) {
    QMap<QString, QString> out;
    const auto it = map.find(key);
    if (it == map.end() || !it->is_object()) return out;
    for (const auto& [k, v] : it->items()) {
        out.insert(json::toQString(k), v.is_string() ? json::toQString(v.get<std::string>())
                                                    : (v.is_null() ? QString() : json::toQString(v.dump())));
    }
    return out;
}

QString show(const QString& v) { return v; }
QString show(const std::optional<QString>& v) { return v ? *v : QStringLiteral("null"); }
QString show(const QMap<QString, QString>& v) {
    QStringList parts;
    for (auto it = v.cbegin(); it != v.cend(); ++it) parts << it.key() + QStringLiteral(": ") + it.value();
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}
}  // namespace

RegisterParams RegisterParams::fromMap(const Json& map) {
    const Json& m = map.is_object() ? map : Json::object();
    RegisterParams p;
#define VELMAR_READ_REQ(field) p.field = json::readText(m, {#field});
#define VELMAR_READ_OPT(field) p.field = json::readOptText(m, {#field});
#define VELMAR_READ_MAP(field) p.field = readMap(m, #field);
#define VELMAR_READ(kind, field) VELMAR_READ_##kind(field)
    VELMAR_REGISTER_FIELDS(VELMAR_READ)
#undef VELMAR_READ
#undef VELMAR_READ_REQ
#undef VELMAR_READ_OPT
#undef VELMAR_READ_MAP
    return p;
}

Json RegisterParams::toMap() const {
    Json out = Json::object();
#define VELMAR_WRITE_REQ(field) out[#field] = json::write(field);
#define VELMAR_WRITE_OPT(field) out[#field] = json::write(field);
#define VELMAR_WRITE_MAP(field) out[#field] = writeMap(field);
#define VELMAR_WRITE(kind, field) VELMAR_WRITE_##kind(field)
    VELMAR_REGISTER_FIELDS(VELMAR_WRITE)
#undef VELMAR_WRITE
#undef VELMAR_WRITE_REQ
#undef VELMAR_WRITE_OPT
#undef VELMAR_WRITE_MAP
    return out;
}

QString RegisterParams::toJson() const { return json::toQString(toMap().dump()); }

QString RegisterParams::toString() const {
    QStringList parts;
#define VELMAR_SHOW(kind, field)                                                                         \
    parts << QStringLiteral(#field ": ") + (QStringLiteral(#field) == QLatin1String("password") ? QStringLiteral("***") \
                                                                                               : show(field));
    VELMAR_REGISTER_FIELDS(VELMAR_SHOW)
#undef VELMAR_SHOW
    return QStringLiteral("RegisterParams(") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

size_t qHash(const RegisterParams& p, size_t seed) {
    size_t h = seed;
#define VELMAR_HASH_REQ(field) h ^= ::qHash(p.field, seed) + 0x9e3779b9 + (h << 6) + (h >> 2);
#define VELMAR_HASH_OPT(field) h ^= ::qHash(p.field.value_or(QStringLiteral("\x01null")), seed) + 0x9e3779b9 + (h << 6) + (h >> 2);
#define VELMAR_HASH_MAP(field) \
    for (auto it = p.field.cbegin(); it != p.field.cend(); ++it) h ^= ::qHash(it.key(), seed) ^ ::qHash(it.value(), seed + 1);
#define VELMAR_HASH(kind, field) VELMAR_HASH_##kind(field)
    VELMAR_REGISTER_FIELDS(VELMAR_HASH)
#undef VELMAR_HASH
#undef VELMAR_HASH_REQ
#undef VELMAR_HASH_OPT
#undef VELMAR_HASH_MAP
    return h;
}

namespace {
std::optional<RegisterParams>& state() {
    static std::optional<RegisterParams> value;
    return value;
}
}  // namespace

const std::optional<RegisterParams>& registerUserState() { return state(); }
void updateRegisterUserState(const RegisterParams& params) { state() = params; }
void clearRegisterUserState() { state().reset(); }

}  // namespace velmar
