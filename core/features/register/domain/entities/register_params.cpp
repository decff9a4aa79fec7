/*
 * Turns the registration record into JSON and back, and owns the process-wide copy of it. fromMap
 * and toMap use the same key for each member, so the two must change together. The phone's parts
 * go through their own pair of helpers, because they form a nested object with free keys. The
 * holder at the end is one optional, reached only through state(): empty at first, replaced whole
 * by an update, emptied by a clear.
 */
#include "core/features/register/domain/entities/register_params.h"

#include <QStringList>

namespace velmar {

namespace {
// The service reads the phone's keys in this order; other keys follow in map order.
Json writeMap(const QMap<QString, QString>& map) {
    // Starts as an object, so an empty phone map is written as {} and not as null.
    Json out = Json::object();
    // A key the map lacks is left out, not written as empty text. With areaCode, number and zone
    // in the map, this loop sets number and then areaCode, and the next loop adds zone.
    for (const char* key : {"countryCode", "number", "areaCode", "type"}) {
        const auto it = map.constFind(QLatin1String(key));
        if (it != map.cend()) out[key] = json::toStd(it.value());
    }
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const std::string key = json::toStd(it.key());
        // Skips the keys already set above.
        if (!out.contains(key)) out[key] = json::toStd(it.value());
    }
    return out;
}

// Tolerant by design of its result: a missing key, or a value that is not an object, gives an
// empty map instead of an error.
QMap<QString, QString> readMap(const Json& map, const char* key) {
    QMap<QString, QString> out;
    const auto it = map.find(key);
    if (it == map.end() || !it->is_object()) return out;
    for (const auto& [k, v] : it->items()) {
        // Values that are not text are kept as their JSON text: 11 becomes "11" and true becomes
        // "true". A null becomes an empty string, so its key still shows up in the map.
        out.insert(json::toQString(k), v.is_string() ? json::toQString(v.get<std::string>())
                                                    : (v.is_null() ? QString() : json::toQString(v.dump())));
    }
    return out;
}

}  // namespace

RegisterParams RegisterParams::fromMap(const Json& map) {
    // Anything but an object is read as an empty one, so the lookups below have an object to
    // search. The conditional yields a temporary copy, and binding it to the const reference keeps
    // it alive to the end of the function.
    const Json& m = map.is_object() ? map : Json::object();
    RegisterParams p;
    p.documentNumber = json::readText(m, {"documentNumber"});
    p.documentType = json::readText(m, {"documentType"});
    p.name = json::readText(m, {"name"});
    p.email = json::readText(m, {"email"});
    p.password = json::readText(m, {"password"});
    p.birthday = json::readText(m, {"birthday"});
    p.phone = json::readText(m, {"phone"});
    p.phoneNumber = readMap(m, "phoneNumber");
    p.did = json::readText(m, {"did"});
    p.userAgent = json::readText(m, {"userAgent"});
    p.postalCode = json::readOptText(m, {"postalCode"});
    p.road = json::readOptText(m, {"road"});
    p.neighborhood = json::readOptText(m, {"neighborhood"});
    p.city = json::readOptText(m, {"city"});
    p.state = json::readOptText(m, {"state"});
    p.country = json::readOptText(m, {"country"});
    p.number = json::readOptText(m, {"number"});
    p.complement = json::readOptText(m, {"complement"});
    p.referencePoint = json::readOptText(m, {"referencePoint"});
    p.latitude = json::readOptText(m, {"latitude"});
    p.longitude = json::readOptText(m, {"longitude"});
    return p;
}

// Writes all 21 keys, also for optionals that are unset. The top-level "number" is separate from
// the "number" inside "phoneNumber". The password is included as it stands, so this form is for
// the request and not for logs.
Json RegisterParams::toMap() const {
    return Json{
                {"documentNumber", json::write(documentNumber)},
                {"documentType", json::write(documentType)},
                {"name", json::write(name)},
                {"email", json::write(email)},
                {"password", json::write(password)},
                {"birthday", json::write(birthday)},
                {"phone", json::write(phone)},
                {"phoneNumber", writeMap(phoneNumber)},
                {"did", json::write(did)},
                {"userAgent", json::write(userAgent)},
                {"postalCode", json::write(postalCode)},
                {"road", json::write(road)},
                {"neighborhood", json::write(neighborhood)},
                {"city", json::write(city)},
                {"state", json::write(state)},
                {"country", json::write(country)},
                {"number", json::write(number)},
                {"complement", json::write(complement)},
                {"referencePoint", json::write(referencePoint)},
                {"latitude", json::write(latitude)},
                {"longitude", json::write(longitude)}};
}

QString RegisterParams::toJson() const { return json::toQString(toMap().dump()); }

namespace {
// A function-local static is built on the first call, so it is ready whatever the order in which
// other globals start up. Access takes no lock: keep the calls on one thread.
std::optional<RegisterParams>& state() {
    static std::optional<RegisterParams> value;
    return value;
}
}  // namespace

// Hands out the holder itself, not a copy, so a later update or clear shows through a reference
// kept from here.
const std::optional<RegisterParams>& registerUserState() { return state(); }
void updateRegisterUserState(const RegisterParams& params) { state() = params; }
void clearRegisterUserState() { state().reset(); }

}  // namespace velmar
