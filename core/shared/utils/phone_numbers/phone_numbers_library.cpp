// libphonenumber (and the protobuf it brings) behind the functions of phone.h, as a library of
// its own: loading it costs start-up a noticeable time and memory, and only phone fields need it.
#include "core/shared/utils/phone_backend.h"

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

namespace velmar::phone::detail_phone_numbers {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

namespace {

// The instance is a singleton that libphonenumber owns, so nothing here frees it.
const PhoneNumberUtil& util() { return *PhoneNumberUtil::GetInstance(); }

// An empty region means Brazil. The upper case is needed because libphonenumber's region codes are
// written that way: "us" becomes "US".
std::string regionCode(const QString& region) {
    return (region.isEmpty() ? kHomeRegion.toString() : region).toUpper().toStdString();
}

// Does not check the number; both callers establish that it is valid first.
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
    // "ZZ" is libphonenumber's unknown region and "001" stands for non-geographic numbers; neither
    // is a country, so region stays empty.
    if (text != "ZZ" && text != "001") out.region = QString::fromStdString(text);
    const PhoneNumberUtil::PhoneNumberType type = util().GetNumberType(number);
    // Where fixed and mobile numbers share the same ranges, as in the United States, the type
    // cannot be told apart and counts as mobile.
    out.mobile = type == PhoneNumberUtil::MOBILE || type == PhoneNumberUtil::FIXED_LINE_OR_MOBILE;
    return out;
}

// Success only means that the text could be read as a number; whether such a number is valid is
// for the caller to ask.
std::optional<PhoneNumber> read(const QString& text, const std::string& region) {
    PhoneNumber number;
    if (util().Parse(text.trimmed().toStdString(), region, &number) != PhoneNumberUtil::NO_PARSING_ERROR)
        return std::nullopt;
    return number;
}

QString flagOf(const QString& code) {
    QString flag;
    for (QChar c : code) {
        // Shifts a letter into the regional indicators, which start at U+1F1E6 for A: "BR" gives
        // U+1F1E7 and U+1F1F7. The code must consist of the letters A to Z.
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
    // Falls back to the code itself, so a region is not listed without a name.
    return utf8.empty() ? QString::fromStdString(code) : QString::fromStdString(utf8);
}
}  // namespace

std::optional<ParsedPhone> parse(const QString& text, const QString& region) {
    const std::string wanted = regionCode(region);
    const auto number = read(text, wanted);
    // A leading "+" overrides the region while parsing, so "+1 415 555 2671" reads well even for
    // Brazil; the check against the wanted region is what turns it away.
    if (!number || !util().IsValidNumberForRegion(*number, wanted)) return std::nullopt;
    return describe(*number);
}

// The second attempt reads with "ZZ", that is, without a default region, which makes the country
// code compulsory. Its check accepts a valid number of any region, unlike the one in parse.
std::optional<ParsedPhone> parseStored(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    if (auto home = parse(trimmed, kHomeRegion.toString())) return home;
    // Not Brazilian: the text carries its country code, with or without the "+".
    const auto number = read(trimmed.startsWith(u'+') ? trimmed : u'+' + trimmed, "ZZ");
    if (!number || !util().IsValidNumber(*number)) return std::nullopt;
    return describe(*number);
}

QString formatTyping(const QString& region, const QString& digits) {
    // Each call starts a fresh formatter and feeds it the digits from the beginning. InputDigit
    // replaces result with the whole text so far, so the last digit leaves the complete layout; no
    // digits give an empty text.
    std::unique_ptr<i18n::phonenumbers::AsYouTypeFormatter> formatter(
        util().GetAsYouTypeFormatter(regionCode(region)));
    std::string result;
    for (QChar c : digits) {
        if (c.isDigit()) formatter->InputDigit(c.unicode(), &result);
    }
    return QString::fromStdString(result);
}

bool tooLong(const QString& region, const QString& digits) {
    PhoneNumber number;
    const auto error = util().Parse(digits.toStdString(), regionCode(region), &number);
    // Too long shows up in two ways: parsing itself gives up on a national number beyond the
    // library's overall limit, while a number that does parse is still measured against the
    // lengths its country allows. Other parsing errors, such as an empty text, count as not too
    // long.
    if (error == PhoneNumberUtil::TOO_LONG_NSN) return true;
    return error == PhoneNumberUtil::NO_PARSING_ERROR &&
        util().IsPossibleNumberWithReason(number) == PhoneNumberUtil::TOO_LONG;
}

const QList<Region>& regions() {
    // Built once on the first call, since naming and sorting all the regions is repeated work;
    // later calls return the same list.
    static const QList<Region> all = [] {
        std::set<std::string> codes;
        util().GetSupportedRegions(&codes);
        QList<Region> out;
        for (const std::string& code : codes) {
            const QString c = QString::fromStdString(code);
            out.append({c, portugueseName(code), util().GetCountryCodeForRegion(code),
                        flagOf(c)});
        }
        // Collating by Portuguese rules puts "Áustria" near "Austrália"; comparing character codes
        // would put it after "Zimbábue".
        QCollator collator(QLocale(QLocale::Portuguese, QLocale::Brazil));
        std::sort(out.begin(), out.end(), [&](const Region& a, const Region& b) {
            const bool aHome = a.code == kHomeRegion, bHome = b.code == kHomeRegion;
            // When exactly one of the two is Brazil, it goes first. Otherwise the names decide,
            // and equal names give false, as std::sort requires.
            if (aHome != bHome) return aHome;
            return collator.compare(a.name, b.name) < 0;
        });
        return out;
    }();
    return all;
}

int callingCode(const QString& region) {
    // regionCode would turn an empty region into Brazil and the answer into 55, so this case is
    // settled beforehand.
    if (region.isEmpty()) return 0;
    return util().GetCountryCodeForRegion(regionCode(region));
}

}  // namespace velmar::phone::detail_phone_numbers

extern "C" Q_DECL_EXPORT const void* velmar_phone_numbers_backend() {
    namespace impl = velmar::phone::detail_phone_numbers;
    // Filled by position: a change to Backend's fields has to be repeated here in the same order.
    static const velmar::phone::Backend backend{velmar::phone::kBackendAbi, impl::parse, impl::parseStored,
                                                impl::formatTyping, impl::tooLong, impl::regions, impl::callingCode};
    return &backend;
}
