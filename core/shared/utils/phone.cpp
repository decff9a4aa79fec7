#include "core/shared/utils/phone.h"

#include <phonenumbers/asyoutypeformatter.h>
#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumberutil.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <memory>
#include <set>

namespace velmar::phone {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

namespace detail_phone {

const PhoneNumberUtil& util() { return *PhoneNumberUtil::GetInstance(); }

std::string regionCode(const QString& region) {
    return (region.isEmpty() ? kHomeRegion.toString() : region).toUpper().toStdString();
}

ParsedPhone describe(const PhoneNumber& number) {
    ParsedPhone out;
    std::string text;
    util().Format(number, PhoneNumberUtil::E164, &text);
    out.international = QString::fromStdString(text);
    out.countryCode = QString::number(number.country_code());
    text.clear();
    util().GetNationalSignificantNumber(number, &text);
    out.nationalNumber = QString::fromStdString(text);
    text.clear();
    util().GetRegionCodeForNumber(number, &text);
    if (text != "ZZ" && text != "001") out.region = QString::fromStdString(text);
    const PhoneNumberUtil::PhoneNumberType type = util().GetNumberType(number);
    out.mobile = type == PhoneNumberUtil::MOBILE || type == PhoneNumberUtil::FIXED_LINE_OR_MOBILE;
    return out;
}

std::optional<PhoneNumber> read(const QString& text, const std::string& region) {
    PhoneNumber number;
    if (util().Parse(text.trimmed().toStdString(), region, &number) != PhoneNumberUtil::NO_PARSING_ERROR)
        return std::nullopt;
    return number;
}

QString flagOf(const QString& code) {
    QString flag;
    for (QChar c : code) {
        const char32_t indicator = 0x1F1E6 + (c.toUpper().unicode() - u'A');
        flag += QString::fromUcs4(&indicator, 1);
    }
    return flag;
}

QString portugueseName(const std::string& code) {
    icu::UnicodeString name;
    icu::Locale("", code.c_str()).getDisplayCountry(icu::Locale("pt", "BR"), name);
    std::string utf8;
    name.toUTF8String(utf8);
    return utf8.empty() ? QString::fromStdString(code) : QString::fromStdString(utf8);
}
}  // namespace detail_phone

std::optional<ParsedPhone> parse(const QString& text, const QString& region) {
    const std::string wanted = detail_phone::regionCode(region);
    const auto number = detail_phone::read(text, wanted);
    if (!number || !detail_phone::util().IsValidNumberForRegion(*number, wanted)) return std::nullopt;
    return detail_phone::describe(*number);
}

std::optional<ParsedPhone> parseStored(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    if (auto home = parse(trimmed)) return home;
    // Not Brazilian: the text carries its country code, with or without the "+".
    const auto number = detail_phone::read(trimmed.startsWith(u'+') ? trimmed : u'+' + trimmed, "ZZ");
    if (!number || !detail_phone::util().IsValidNumber(*number)) return std::nullopt;
    return detail_phone::describe(*number);
}

QString formatTyping(const QString& region, const QString& digits) {
    std::unique_ptr<i18n::phonenumbers::AsYouTypeFormatter> formatter(
        detail_phone::util().GetAsYouTypeFormatter(detail_phone::regionCode(region)));
    std::string result;
    for (QChar c : digits) {
        if (c.isDigit()) formatter->InputDigit(c.unicode(), &result);
    }
    return QString::fromStdString(result);
}

bool tooLong(const QString& region, const QString& digits) {
    PhoneNumber number;
    const auto error = detail_phone::util().Parse(digits.toStdString(), detail_phone::regionCode(region), &number);
    if (error == PhoneNumberUtil::TOO_LONG_NSN) return true;
    return error == PhoneNumberUtil::NO_PARSING_ERROR &&
        detail_phone::util().IsPossibleNumberWithReason(number) == PhoneNumberUtil::TOO_LONG;
}

const QList<Region>& regions() {
    static const QList<Region> all = [] {
        std::set<std::string> codes;
        detail_phone::util().GetSupportedRegions(&codes);
        QList<Region> out;
        for (const std::string& code : codes) {
            const QString c = QString::fromStdString(code);
            out.append({c, detail_phone::portugueseName(code), detail_phone::util().GetCountryCodeForRegion(code),
                        detail_phone::flagOf(c)});
        }
        QCollator collator(QLocale(QLocale::Portuguese, QLocale::Brazil));
        std::sort(out.begin(), out.end(), [&](const Region& a, const Region& b) {
            const bool aHome = a.code == kHomeRegion, bHome = b.code == kHomeRegion;
            if (aHome != bHome) return aHome;
            return collator.compare(a.name, b.name) < 0;
        });
        return out;
    }();
    return all;
}

int callingCode(const QString& region) {
    if (region.isEmpty()) return 0;
    return detail_phone::util().GetCountryCodeForRegion(detail_phone::regionCode(region));
}

}  // namespace velmar::phone
