#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace velmar::phone {

// Where a number without its country code is read first: the members are Brazilian.
inline constexpr QStringView kHomeRegion = u"BR";

// A number that libphonenumber accepts as valid.
struct ParsedPhone {
    QString international;   // E.164: "+5511987654321"
    QString countryCode;     // "55"
    QString nationalNumber;  // "11987654321"
    QString region;          // "BR"; empty when the code is shared and no region owns the number
    bool mobile = false;
};

// The number as typed for a region (Brazil when none is given); nothing unless it is valid
// for that region (a "+" with another country's code is not).
std::optional<ParsedPhone> parse(const QString& text, const QString& region = kHomeRegion.toString());

// A phone as the service stores it ("11987654321", "5511987654321", "+1 415 555 2671"): read for
// Brazil first; a "+" is put in front only when that fails, so the leading digits count as a
// country code only for numbers that are not Brazilian as they stand.
std::optional<ParsedPhone> parseStored(const QString& text);

// The digits laid out as the region writes them while they are typed ("(415) 555-2671").
// Brazil uses the house masks instead (see masked::Kind::Phone).
QString formatTyping(const QString& region, const QString& digits);

// True when the digits are more than any number of the region can hold.
bool tooLong(const QString& region, const QString& digits);

struct Region {
    QString code;      // "BR"
    QString name;      // "Brasil"
    int callingCode;   // 55
    QString flag;      // the regional-indicator pair, drawn as a flag where the font has it
};
// Every region libphonenumber knows, named in Portuguese, in alphabetical order with Brazil first.
const QList<Region>& regions();
// 0 for an unknown region.
int callingCode(const QString& region);

}  // namespace velmar::phone
