/*
 * Makes changed copies of the payment-account data and writes the request body from it. copyWith
 * passes each member through a take helper, whose overloads cover optional members and the one
 * plain string. toMap then puts every key in the map, whether or not its member holds a value, and
 * toJson dumps that map.
 */
#include "core/features/church/domain/entities/register_payment_params_entity.h"

#include "core/shared/domain/record_support.h"

namespace velmar {

using json::write;


namespace {
// Serves the optional members, whatever type they hold. With monthlyIncome at 500000, a missing
// change leaves 500000, while a given 0 replaces it, because only presence is tested.
template <typename T>
void take(std::optional<T>& field, const std::optional<T>& given) {
    if (given) field = given;
}
// Chosen for `type`, the one member that is a plain QString: the template above cannot deduce its
// T from a string. The given value is unwrapped, so the member can become empty but never absent.
void take(QString& field, const std::optional<QString>& given) {
    if (given) field = *given;
}
}  // namespace

RegisterPaymentChurch RegisterPaymentChurch::copyWith(const Changes& c) const {
    // Work happens on a copy, so the record this is called on keeps its values and earlier wizard
    // states stay valid.
    RegisterPaymentChurch r = *this;
    take(r.email, c.email);
    take(r.address, c.address);
    take(r.document, c.document);
    take(r.type, c.type);
    take(r.name, c.name);
    take(r.birthdate, c.birthdate);
    take(r.monthlyIncome, c.monthlyIncome);
    take(r.professionalOccupation, c.professionalOccupation);
    take(r.companyName, c.companyName);
    take(r.tradingName, c.tradingName);
    take(r.annualRevenue, c.annualRevenue);
    take(r.bankAccountHolderName, c.bankAccountHolderName);
    take(r.bankAccountHolderType, c.bankAccountHolderType);
    take(r.bankAccountHolderDocument, c.bankAccountHolderDocument);
    take(r.bankAccountBank, c.bankAccountBank);
    take(r.bankAccountBranchNumber, c.bankAccountBranchNumber);
    take(r.bankAccountAccountNumber, c.bankAccountAccountNumber);
    take(r.bankAccountAccountCheckDigit, c.bankAccountAccountCheckDigit);
    take(r.bankAccountType, c.bankAccountType);
    take(r.church, c.church);
    take(r.selfDeclaredLegalRepresentative, c.selfDeclaredLegalRepresentative);
    return r;
}

Json RegisterPaymentChurch::toMap() const {
    Json map = Json::object();
    map["email"] = write(email);
    map["address"] = write(address);
    map["document"] = write(document);
    map["type"] = write(type);
    map["name"] = write(name);
    map["birthdate"] = write(birthdate);
    // The amount is handed on in cents as stored, with no scaling: 500000 is not turned into 5000.
    map["monthlyIncome"] = write(monthlyIncome);
    map["professionalOccupation"] = write(professionalOccupation);
    map["companyName"] = write(companyName);
    map["tradingName"] = write(tradingName);
    map["annualRevenue"] = write(annualRevenue);
    map["bankAccountHolderName"] = write(bankAccountHolderName);
    map["bankAccountHolderType"] = write(bankAccountHolderType);
    map["bankAccountHolderDocument"] = write(bankAccountHolderDocument);
    map["bankAccountBank"] = write(bankAccountBank);
    map["bankAccountBranchNumber"] = write(bankAccountBranchNumber);
    map["bankAccountAccountNumber"] = write(bankAccountAccountNumber);
    map["bankAccountAccountCheckDigit"] = write(bankAccountAccountCheckDigit);
    map["bankAccountType"] = write(bankAccountType);
    map["church"] = write(church);
    map["selfDeclaredLegalRepresentative"] = write(selfDeclaredLegalRepresentative);
    return map;
}

QString RegisterPaymentChurch::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
