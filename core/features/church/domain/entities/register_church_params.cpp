/*
 * Makes changed copies of the registration data and turns the result into the request body. Each
 * wizard step can pass only what it gathered to copyWith, and toMap later writes the whole record,
 * with toJson giving the same content as text.
 */
#include "core/features/church/domain/entities/register_church_params.h"

#include "core/shared/domain/record_support.h"

namespace velmar {

using json::write;

// Starts from a full copy and overwrites what was given, leaving the source record untouched. The
// test is on presence, not content: an empty string in Changes replaces the current text, while a
// missing one keeps it.
RegisterChurchParams RegisterChurchParams::copyWith(const Changes& c) const {
    RegisterChurchParams r = *this;
    // This member is a plain string, so the optional is unwrapped; the ones below are optionals
    // and take it whole.
    if (c.documentNumber) r.documentNumber = *c.documentNumber;
    if (c.name) r.name = c.name;
    if (c.email) r.email = c.email;
    if (c.phone) r.phone = c.phone;
    if (c.postalCode) r.postalCode = c.postalCode;
    if (c.road) r.road = c.road;
    if (c.neighborhood) r.neighborhood = c.neighborhood;
    if (c.city) r.city = c.city;
    if (c.state) r.state = c.state;
    if (c.country) r.country = c.country;
    if (c.number) r.number = c.number;
    if (c.complement) r.complement = c.complement;
    if (c.referencePoint) r.referencePoint = c.referencePoint;
    if (c.latitude) r.latitude = c.latitude;
    if (c.longitude) r.longitude = c.longitude;
    // Changes has no entry for this member, and every copy leaves it without a value, even if the
    // source had one.
    r.phoneNumber.reset();
    return r;
}

Json RegisterChurchParams::toMap() const {
    return Json{{"documentNumber", write(documentNumber)},
                {"documentType", write(documentType)},
                {"name", write(name)},
                {"email", write(email)},
                {"phone", write(phone)},
                {"postalCode", write(postalCode)},
                {"road", write(road)},
                {"neighborhood", write(neighborhood)},
                {"city", write(city)},
                {"state", write(state)},
                {"country", write(country)},
                {"number", write(number)},
                {"complement", write(complement)},
                {"referencePoint", write(referencePoint)},
                {"latitude", write(latitude)},
                {"longitude", write(longitude)},
                {"phoneNumber", write(phoneNumber)}};
}

QString RegisterChurchParams::toJson() const { return json::toQString(toMap().dump()); }


}  // namespace velmar
