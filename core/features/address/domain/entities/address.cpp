/*
 * Reads an address from JSON, writes it back and prints it in several text forms. The small
 * helpers decide what counts as blank: isValid ignores surrounding spaces and serves the joined
 * forms, while filled tests only for emptiness and serves toReadableString. toVariantMap builds on
 * toMap and adds two of the printed forms for QML.
 */
#include "core/features/address/domain/entities/address.h"

#include "core/shared/utils/qz_format.h"

#include <QStringList>

namespace velmar {

namespace {
using namespace velmar::json;

// Serves plain fields. With an optional field T would have to be two types at once, so the
// compiler picks the overload below.
template <typename T>
void apply(T& field, const std::optional<T>& change) {
    if (change) field = *change;
}
// An absent change means "keep", so copyWith can replace an optional text, even with an empty one,
// but cannot set it back to none.
template <typename T>
void apply(std::optional<T>& field, const std::optional<T>& change) {
    if (change) field = change;
}

bool isValid(const std::optional<QString>& v) { return v && !v->trimmed().isEmpty(); }
bool isValid(const QString& v) { return !v.trimmed().isEmpty(); }

// Blank parts are dropped before joining, so no stray comma appears: "Rua A", none and "10" give
// "Rua A, 10". Kept parts are not trimmed.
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
    Address a;
    a.postalCode = readText(map, {"postalCode"});
    a.road = readText(map, {"road"});
    a.neighborhood = readOptText(map, {"neighborhood"});
    a.city = readText(map, {"city"});
    a.state = readText(map, {"state"});
    a.country = readText(map, {"country"});
    a.number = readOptText(map, {"number"});
    // value_or leaves an empty but present text here, as it does for owner and both time stamps;
    // the other optional fields can stay none.
    a.nickname = readOptText(map, {"nickname"}).value_or(QString());
    a.type = readText(map, {"type"});
    a.value = readText(map, {"value"});
    // Either spelling of the key is accepted, while toMap writes only the plain one.
    a.id = readOptText(map, {"id", "_id"});
    a.owner = readOptText(map, {"owner", "_owner"}).value_or(QString());
    a.complement = readOptText(map, {"complement"});
    a.referencePoint = readOptText(map, {"referencePoint"});
    a.createdAt = readOptText(map, {"createdAt", "_createdAt", "_createdDate"}).value_or(QString());
    a.updatedAt = readOptText(map, {"updatedAt", "_updatedAt", "_updatedDate"}).value_or(QString());
    a.latitude = readOptText(map, {"latitude"});
    a.longitude = readOptText(map, {"longitude"});
    a.formattedAddress = readOptText(map, {"formattedAddress"});
    a.isAddressVisibleToChurch = readOptBool(map, {"isAddressVisibleToChurch"});
    return a;
}

Json Address::toMap() const {
    return Json{
                {"postalCode", write(postalCode)},
                {"road", write(road)},
                {"neighborhood", write(neighborhood)},
                {"city", write(city)},
                {"state", write(state)},
                {"country", write(country)},
                {"number", write(number)},
                {"nickname", write(nickname)},
                {"type", write(type)},
                {"value", write(value)},
                {"id", write(id)},
                {"owner", write(owner)},
                {"complement", write(complement)},
                {"referencePoint", write(referencePoint)},
                {"createdAt", write(createdAt)},
                {"updatedAt", write(updatedAt)},
                {"latitude", write(latitude)},
                {"longitude", write(longitude)},
                {"formattedAddress", write(formattedAddress)},
                {"isAddressVisibleToChurch", write(isAddressVisibleToChurch)}};
}

QString Address::toJson() const { return json::toQString(toMap().dump()); }

// Starts from a full copy, so whatever Changes does not list, such as id, type or
// formattedAddress, carries over untouched.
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

QString Address::getCity() const { return isValid(city) ? city : QString(); }

QString Address::toBasic() const { return joinNotEmpty({road, number}); }

// The dash belongs to the state's own part: "Centro", "Recife" and "PE" give "Centro, Recife, -
// PE", and a blank state takes its dash away with it.
QString Address::complementar() const {
    return joinNotEmpty({neighborhood, getCity(), isValid(state) ? QStringLiteral("- ") + state : QString()});
}

// City and state are joined first; when both are blank that inner text is empty and the outer join
// drops it as well.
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
    // City and state appear only as a pair: "Recife" and "PE" give "Recife/PE", but if either is
    // empty neither is printed.
    if (!city.isEmpty() && !state.isEmpty()) parts.append(city + QLatin1Char('/') + state);
    if (!postalCode.isEmpty()) parts.append(QStringLiteral("CEP: \t") + QzFormat::cepNumber(postalCode));
    return parts.join(QStringLiteral(", "));
}

QVariantMap Address::toVariantMap() const {
    QVariantMap map = json::toVariant(toMap()).toMap();
    // What is absent reads as undefined in QML, not as null.
    for (QVariant& value : map)
        if (value.isNull()) value = QVariant();
    // Added after the loop above, so these two remain texts even when the address has nothing to
    // print.
    map.insert(QStringLiteral("basic"), toBasic());
    map.insert(QStringLiteral("complementar"), complementar());
    return map;
}

}  // namespace velmar
