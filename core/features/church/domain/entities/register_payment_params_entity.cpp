#include "core/features/church/domain/entities/register_payment_params_entity.h"

#include "core/shared/domain/record_support.h"

namespace velmar {

using json::write;

#define VELMAR_REGISTER_PAYMENT_FIELDS(X) \
    X(email) X(address) X(document) X(type) X(name) X(birthdate) X(monthlyIncome) X(professionalOccupation) \
    X(companyName) X(tradingName) X(annualRevenue) X(bankAccountHolderName) X(bankAccountHolderType) \
    X(bankAccountHolderDocument) X(bankAccountBank) X(bankAccountBranchNumber) X(bankAccountAccountNumber) \
    X(bankAccountAccountCheckDigit) X(bankAccountType) X(church) X(selfDeclaredLegalRepresentative)

namespace {
template <typename T>
void take(std::optional<T>& field, const std::optional<T>& given) {
    if (given) field = given;
}
void take(QString& field, const std::optional<QString>& given) {
    if (given) field = *given;
}
}  // namespace

RegisterPaymentChurch RegisterPaymentChurch::copyWith(const Changes& c) const {
    RegisterPaymentChurch r = *this;
#define X(f) take(r.f, c.f);
    VELMAR_REGISTER_PAYMENT_FIELDS(X)
#undef X
    return r;
}

Json RegisterPaymentChurch::toMap() const {
    Json map = Json::object();
#define X(f) map[#f] = write(f);
    VELMAR_REGISTER_PAYMENT_FIELDS(X)
#undef X
    return map;
}

QString RegisterPaymentChurch::toJson() const { return json::toQString(toMap().dump()); }

QString RegisterPaymentChurch::toString() const {
    record::TextForm t("RegisterPaymentChurch");
#define X(f) t.add(#f, f);
    VELMAR_REGISTER_PAYMENT_FIELDS(X)
#undef X
    return t.done();
}

size_t qHash(const RegisterPaymentChurch& r, size_t seed) {
    record::Hasher h(seed);
#define X(f) h.add(r.f);
    VELMAR_REGISTER_PAYMENT_FIELDS(X)
#undef X
    return h.done();
}
#undef VELMAR_REGISTER_PAYMENT_FIELDS

}  // namespace velmar
