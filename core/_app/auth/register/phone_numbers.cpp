/*
 * Turns typed phone text into its international, country and national parts with libphonenumber,
 * and turns those parts into the string map the wizard sends on.
 */
#include "phone_numbers.h"

#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumberutil.h>

namespace velmar::auth {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

std::optional<ParsedPhone> parsePhone(const QString& text, const QString& region) {
    const PhoneNumberUtil* util = PhoneNumberUtil::GetInstance();
    PhoneNumber number;
    // An empty region falls back to "BR". Region codes are upper case in the library, so "br"
    // becomes "BR".
    const std::string wanted = (region.isEmpty() ? QStringLiteral("BR") : region).toUpper().toStdString();
    if (util->Parse(text.toStdString(), wanted, &number) != PhoneNumberUtil::NO_PARSING_ERROR) return std::nullopt;
    // Parsing alone is not enough: a text starting with "+" and another country's code can parse,
    // and is refused here for the wanted region.
    if (!util->IsValidNumberForRegion(number, wanted)) return std::nullopt;
    ParsedPhone out;
    std::string formatted;
    util->Format(number, PhoneNumberUtil::E164, &formatted);
    out.international = QString::fromStdString(formatted);
    out.countryCode = QString::number(number.country_code());
    std::string national;
    util->GetNationalSignificantNumber(number, &national);
    out.nationalNumber = QString::fromStdString(national);
    const PhoneNumberUtil::PhoneNumberType type = util->GetNumberType(number);
    // Some numbering plans cannot tell mobile from fixed lines; such numbers count as mobile.
    out.mobile = type == PhoneNumberUtil::MOBILE || type == PhoneNumberUtil::FIXED_LINE_OR_MOBILE;
    return out;
}

QMap<QString, QString> phoneNumberMap(const ParsedPhone& phone) {
    // The area code is a fixed "0", since the national number already includes it, as in
    // "11987654321".
    return {{QStringLiteral("countryCode"), phone.countryCode},
            {QStringLiteral("number"), phone.nationalNumber},
            {QStringLiteral("areaCode"), QStringLiteral("0")},
            {QStringLiteral("type"), phone.mobile ? QStringLiteral("mobile_phone") : QStringLiteral("home_phone")}};
}

}  // namespace velmar::auth
