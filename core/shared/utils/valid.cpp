/*
 * Judges single pieces of form input and answers true or false, keeping no state between calls.
 * Text checks measure the trimmed length, names pass a shared shape test before their own pattern,
 * and Brazilian tax numbers are reduced to digits and then checked by weighted sums. Dates and
 * card validity combine a pattern with a range or calendar test. The patterns are function-local
 * statics, so each is built on first use and reused afterwards.
 */
#include "core/shared/utils/valid.h"

#include "core/shared/utils/masks.h"

#include <QDate>
#include <QRegularExpression>
#include <QUrl>

namespace velmar {

namespace {

bool matches(const QRegularExpression& re, const QString& text) { return re.match(text).hasMatch(); }

// Length, line and spacing rules shared by person and church names.
bool nameShape(const QString& text) {
    // The size bounds include surrounding spaces, since nothing is trimmed here. The space test
    // means at least two words, and the newline and double-space tests matter because `\s` in the
    // callers' patterns would let those through.
    if (text.size() < 6 || text.size() > 255) return false;
    return !text.contains(u'\n') && !text.contains(QStringLiteral("  ")) && text.contains(u' ');
}

// Needs a non-empty string because of front(); both callers test the length first.
bool allSame(const QString& digits) { return digits.count(digits.front()) == digits.size(); }

// 11 minus the weighted sum modulo 11, or 0 when the remainder is below 2.
int checkDigit(QStringView digits, const int* weights) {
    // Each character must be 0 to 9 and weights must hold at least as many entries as digits. For
    // 111444777 with the weights 10 to 2 the sum is 162, the remainder 8 and the digit 3.
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) sum += (digits[i].unicode() - u'0') * weights[i];
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

bool cpfDigits(const QString& d) {
    // These numbers are refused by hand because the arithmetic accepts them: eleven ones give the
    // check digits 1 and 1, and 123456789 gives 0 and 9.
    if (d.size() != 11 || allSame(d) || d == u"12345678909") return false;
    static constexpr int w1[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int w2[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    // The second sum includes the first check digit, so the order matters. 111444777 gives 3, then
    // 1114447773 sums to 204, remainder 6, digit 5: 11144477735 passes.
    return checkDigit(QStringView(d).left(9), w1) == d[9].unicode() - u'0' &&
           checkDigit(QStringView(d).left(10), w2) == d[10].unicode() - u'0';
}

bool cnpjDigits(const QString& d) {
    // Fourteen zeros would satisfy both sums, hence the allSame test.
    if (d.size() != 14 || allSame(d)) return false;
    static constexpr int w1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int w2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    // For 112223330001 the sum is 102, remainder 3, digit 8; with that 8 appended it is 120,
    // remainder 10, digit 1, so 11222333000181 passes.
    return checkDigit(QStringView(d).left(12), w1) == d[12].unicode() - u'0' &&
           checkDigit(QStringView(d).left(13), w2) == d[13].unicode() - u'0';
}

}  // namespace

bool Valid::text(const QVariant& value, int length, std::optional<int> maxLegth) {
    if (!value.isValid() || value.isNull()) return false;
    const QString form = value.toString();
    if (form == u"null") return false;
    const QString trimmed = form.trimmed();
    // The isEmpty test is what refuses blank text when length is left at 0.
    if (trimmed.size() < length || trimmed.isEmpty()) return false;
    if (maxLegth && form.size() > *maxLegth) return false;
    return true;
}

bool Valid::content(const QString& text) { return text.trimmed().size() >= 6; }

bool Valid::title(const QString& text) {
    const auto n = text.trimmed().size();
    return n >= 3 && n <= 100;
}

bool Valid::subtitle(const QString& text) {
    const auto n = text.trimmed().size();
    return n >= 2 && n <= 32;
}

bool Valid::name(const QString& text) {
    static const QRegularExpression re(QString::fromUtf8(
        R"(^(?:\d+[ªº]?\s)?([a-zA-ZÀ-ÿ]{2,}|\d+[ªº]?)((\s[a-zA-ZÀ-ÿ]{2,}|\s\d+[ªº]?)+)$)"));
    return nameShape(text) && matches(re, text);
}

bool Valid::churchName(const QString& text) {
    static const QRegularExpression re(QStringLiteral(R"(^\S+\s+\S+(\s+\S+)*$)"));
    return nameShape(text) && matches(re, text);
}

bool Valid::email(const QString& text) {
    static const QRegularExpression re(QStringLiteral(
        R"(^(([^<>()[\]\\.,;:\s@"]+(\.[^<>()[\]\\.,;:\s@"]+)*)|(".+"))@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|(([a-zA-Z\-0-9]+\.)+[a-zA-Z]{2,}))$)"));
    return text.size() <= 255 && matches(re, text);
}

bool Valid::validateEmail(const QString& text) {
    static const QRegularExpression re(QStringLiteral(R"(^([a-zA-Z0-9._-]+)@([a-zA-Z0-9-]+\.)+([a-zA-Z]{2,})$)"));
    return matches(re, text);
}

bool Valid::cpf(const QString& text) { return cpfDigits(masks::digitsOf(text)); }

bool Valid::cnpj(const QString& text) { return cnpjDigits(masks::digitsOf(text)); }

// The required lengths, 11 and 14 digits, differ, so one input can never pass as both.
bool Valid::document(const QString& text) { return cpf(text) || cnpj(text); }

bool Valid::date(const QString& text) {
    static const QRegularExpression yearFirst(QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})$)"));
    static const QRegularExpression dayFirst(QStringLiteral(R"(^(\d{2})-(\d{2})-(\d{4})$)"));
    QString t = text;
    t.replace(u'/', u'-');
    // With slashes already turned into dashes, the position of the four-digit group picks the
    // order: 01/03/2024 is 1 March. QDate then refuses days such as 29-02-2023.
    if (auto m = yearFirst.match(t); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()).isValid();
    if (auto m = dayFirst.match(t); m.hasMatch())
        return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()).isValid();
    return false;
}

bool Valid::cardNumber(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^([0-9]{14,16})$"));
    QString t = text;
    t.remove(u' ');
    return matches(re, t);
}

bool Valid::cardCvv(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^([0-9]{3,4})$"));
    return matches(re, text);
}

bool Valid::cardValidity(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^([0-9]{4}|[0-9]{6})$"));
    if (text.size() < 2) return false;
    bool ok = false;
    const int month = text.left(2).toInt(&ok);
    // The month is read before slashes are removed, so it needs two digits: 12/2030 passes, while
    // 1/2030 fails because "1/" is no number.
    if (!ok || month < 1 || month > 12) return false;
    QString t = text;
    t.remove(u'/');
    return matches(re, t);
}

bool Valid::isValidUrl(const QString& text) {
    // StrictMode makes malformed text invalid instead of having QUrl repair it.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) return false;
    const QString scheme = url.scheme();
    return (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

bool Valid::isValidImageURL(const QString& text) {
    static const QRegularExpression re(QStringLiteral(R"(\.(jpeg|jpg|gif|png|bmp|webp)$)"),
                                       QRegularExpression::CaseInsensitiveOption);
    // Only the ending counts: photo.PNG passes, photo.png?x=1 does not.
    return matches(re, text);
}

}  // namespace velmar
