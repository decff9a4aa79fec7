#include "core/features/church/domain/entities/register_church_params.h"

#include "core/shared/domain/record_support.h"

namespace velmar {

using json::write;

#define VELMAR_REGISTER_CHURCH_OPTIONALS(X) \
    X(name) X(email) X(phone) X(postalCode) X(road) X(neighborhood) X(city) X(state) X(country) X(number) \
    X(complement) X(referencePoint)

RegisterChurchParams RegisterChurchParams::copyWith(const Changes& c) const {
    RegisterChurchParams r = *this;
    if (c.documentNumber) r.documentNumber = *c.documentNumber;
#define X(f) if (c.f) r.f = c.f;
    VELMAR_REGISTER_CHURCH_OPTIONALS(X) X(latitude) X(longitude)
#undef X
    r.phoneNumber.reset();
    return r;
}

Json RegisterChurchParams::toMap() const {
    Json map{{"documentNumber", write(documentNumber)}, {"documentType", write(documentType)}};
#define X(f) map[#f] = write(f);
    VELMAR_REGISTER_CHURCH_OPTIONALS(X) X(latitude) X(longitude) X(phoneNumber)
#undef X
    return map;
}

QString RegisterChurchParams::toJson() const { return json::toQString(toMap().dump()); }

// phoneNumber comes before the coordinates here, unlike the map.
QString RegisterChurchParams::toString() const {
    record::TextForm t("RegisterChurchParams");
    t.add("documentNumber", documentNumber).add("documentType", documentType);
#define X(f) t.add(#f, f);
    VELMAR_REGISTER_CHURCH_OPTIONALS(X) X(phoneNumber) X(latitude) X(longitude)
#undef X
    return t.done();
}

size_t qHash(const RegisterChurchParams& r, size_t seed) {
    record::Hasher h(seed);
    h.add(r.documentNumber).add(r.documentType);
#define X(f) h.add(r.f);
    VELMAR_REGISTER_CHURCH_OPTIONALS(X) X(latitude) X(longitude) X(phoneNumber)
#undef X
    return h.done();
}
#undef VELMAR_REGISTER_CHURCH_OPTIONALS

}  // namespace velmar
