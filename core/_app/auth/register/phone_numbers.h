#pragma once

#include <QMap>
#include <QString>

#include <optional>

namespace velmar::auth {

// A phone number read by libphonenumber for a region.
struct ParsedPhone {
    QString international;  // "+5511987654321"
    QString countryCode;    // "55"
    QString nationalNumber; // "11987654321"
    bool mobile = false;
};

// The number when it is valid for the region ("BR" when none is given); nothing otherwise.
std::optional<ParsedPhone> parsePhone(const QString& text, const QString& region = QStringLiteral("BR"));
// The wizard's phoneNumber map: countryCode, number, areaCode "0", type.
QMap<QString, QString> phoneNumberMap(const ParsedPhone& phone);

}  // namespace velmar::auth
