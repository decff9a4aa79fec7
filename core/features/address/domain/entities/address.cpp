#include "core/features/address/domain/entities/address.h"

#include "core/shared/utils/qz_format.h"

#include <QStringList>

namespace velmar {

namespace {
using namespace velmar::json;

template <int Kind>
void read(const Json& map, QString& out, Keys keys) { out = readText(map, keys); }
template <int Kind>
void read(const Json& map, std::optional<QString>& out, Keys keys) {
    out = readOptText(map, keys);
    if (Kind == VELMAR_ADDRESS_KIND_OPTE && !out) out = QString();
}
template <int Kind>
void read(const Json& map, std::optional<bool>& out, Keys keys) { out = readOptBool(map, keys); }

template <typename T>
void apply(T& field, const std::optional<T>& change) {
    if (change) field = *change;
}
template <typename T>
void apply(std::optional<T>& field, const std::optional<T>& change) {
    if (change) field = change;
}

QString text(const QString& v) { return v; }
QString text(const std::optional<QString>& v) { return v ? *v : QStringLiteral("null"); }
QString text(const std::optional<bool>& v) {
    return v ? (*v ? QStringLiteral("true") : QStringLiteral("false")) : QStringLiteral("null");
}

QVariant variant(const QString& v) { return v; }
QVariant variant(const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); }
QVariant variant(const std::optional<bool>& v) { return v ? QVariant(*v) : QVariant(); }

size_t hashOf(const QString& v, size_t seed) { return ::qHash(v, seed); }
size_t hashOf(const std::optional<QString>& v, size_t seed) { return v ? ::qHash(*v, seed) : seed ^ 0x61u; }
size_t hashOf(const std::optional<bool>& v, size_t seed) { return v ? ::qHash(*v, seed) : seed ^ 0x62u; }

bool isValid(const std::optional<QString>& v) { return v && !v->trimmed().isEmpty(); }
bool isValid(const QString& v) { return !v.trimmed().isEmpty(); }

QString joinNotEmpty(const QList<std::optional<QString>>& parts) {
    QStringList kept;
    for (const auto& part : parts)
        if (isValid(part)) kept.append(*part);
    return kept.join(QStringLiteral(", "));
}

bool filled(const std::optional<QString>& v) { return v && !v->isEmpty(); }
}  // namespace

Address Address::fromMap(const Json& map) {
    requireObject(map, "address");
    Address address;
#define VELMAR_ADDRESS_READ(kind, field, ...) \
    read<VELMAR_ADDRESS_KIND_##kind>(map, address.field, {__VA_ARGS__});
    VELMAR_ADDRESS_FIELDS(VELMAR_ADDRESS_READ)
#undef VELMAR_ADDRESS_READ
    return address;
}

Json Address::toMap() const {
    Json map = Json::object();
#define VELMAR_ADDRESS_WRITE(kind, field, ...) map[#field] = json::write(field);
    VELMAR_ADDRESS_FIELDS(VELMAR_ADDRESS_WRITE)
#undef VELMAR_ADDRESS_WRITE
    return map;
}

QString Address::toJson() const { return json::toQString(toMap().dump()); }

Address Address::copyWith(const Changes& c) const {
    Address copy = *this;
    apply(copy.postalCode, c.postalCode);
    apply(copy.road, c.road);
    apply(copy.neighborhood, c.neighborhood);
    apply(copy.city, c.city);
    apply(copy.state, c.state);
    apply(copy.country, c.country);
    apply(copy.number, c.number);
    apply(copy.nickname, c.nickname);
    apply(copy.complement, c.complement);
    apply(copy.referencePoint, c.referencePoint);
    apply(copy.latitude, c.latitude);
    apply(copy.longitude, c.longitude);
    apply(copy.isAddressVisibleToChurch, c.isAddressVisibleToChurch);
    return copy;
}

QString Address::toString() const {
    QStringList parts;
#define VELMAR_ADDRESS_TEXT(kind, field, ...) parts.append(QStringLiteral(#field ": ") + text(field));
    VELMAR_ADDRESS_FIELDS(VELMAR_ADDRESS_TEXT)
#undef VELMAR_ADDRESS_TEXT
    return QStringLiteral("Address(") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString Address::getCity() const { return isValid(city) ? city : QString(); }

QString Address::toBasic() const { return joinNotEmpty({road, number}); }

QString Address::complementar() const {
    return joinNotEmpty({neighborhood, getCity(), isValid(state) ? QStringLiteral("- ") + state : QString()});
}

QString Address::full() const {
    return joinNotEmpty({isValid(postalCode) ? postalCode : QString(), road, number, neighborhood,
                         joinNotEmpty({getCity(), isValid(state) ? state : QString()})});
}

QString Address::toReadableString() const {
    QStringList parts;
    if (!road.isEmpty()) parts.append(road);
    if (filled(number)) parts.append(QStringLiteral("Nº ") + *number);
    if (filled(complement)) parts.append(*complement);
    if (filled(neighborhood)) parts.append(*neighborhood);
    if (!city.isEmpty() && !state.isEmpty()) parts.append(city + QLatin1Char('/') + state);
    if (!postalCode.isEmpty()) parts.append(QStringLiteral("CEP: \t") + QzFormat::cepNumber(postalCode));
    return parts.join(QStringLiteral(", "));
}

QVariantMap Address::toVariantMap() const {
    QVariantMap map;
#define VELMAR_ADDRESS_VARIANT(kind, field, ...) map.insert(QStringLiteral(#field), variant(field));
    VELMAR_ADDRESS_FIELDS(VELMAR_ADDRESS_VARIANT)
#undef VELMAR_ADDRESS_VARIANT
    map.insert(QStringLiteral("basic"), toBasic());
    map.insert(QStringLiteral("complementar"), complementar());
    return map;
}

size_t qHash(const Address& address, size_t seed) {
    size_t h = 0;
#define VELMAR_ADDRESS_HASH(kind, field, ...) h ^= hashOf(address.field, seed);
    VELMAR_ADDRESS_FIELDS(VELMAR_ADDRESS_HASH)
#undef VELMAR_ADDRESS_HASH
    return h;
}

}  // namespace velmar
