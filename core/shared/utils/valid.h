#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace velmar {

// Input and value checks: each answers true or false and never throws; forms own the messages.
class Valid {
public:
    Valid() = delete;

    // Present and not blank; trimmed length >= length; untrimmed length <= maxLegth when given.
    static bool text(const QVariant& value, int length = 0, std::optional<int> maxLegth = std::nullopt);
    static bool content(const QString& text);
    static bool title(const QString& text);
    static bool subtitle(const QString& text);
    static bool name(const QString& text);
    static bool churchName(const QString& text);
    static bool email(const QString& text);
    static bool validateEmail(const QString& text);
    static bool cpf(const QString& text);
    static bool cnpj(const QString& text);
    static bool document(const QString& text);
    // yyyy-MM-dd or dd-MM-yyyy ("/" or "-"), and the day must exist (31/02 is refused).
    static bool date(const QString& text);
    static bool cardNumber(const QString& text);
    static bool cardCvv(const QString& text);
    // MM/yyyy or MM/yy with a month of 01 to 12.
    static bool cardValidity(const QString& text);
    static bool isValidUrl(const QString& text);
    static bool isValidImageURL(const QString& text);
};

}  // namespace velmar
