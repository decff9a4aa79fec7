/*
 * Turns raw values into the Brazilian texts shown on screen: documents, postal codes, phones,
 * dates and money. The document and phone functions reduce their input to digits and choose a mask
 * by the digit count, with a fallback when none fits. convertDate has parseDate read the text,
 * moves the result to local time and passes it to formatDate. money goes through toRealCurrency,
 * which leaves the number itself to formatarValor.
 */
#include "core/shared/utils/qz_format.h"

#include "core/shared/utils/masks.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>

namespace velmar {

namespace {

// An absent value becomes the word "null", which holds no digits and so fits no mask. Callers that
// show unmatched text ask absent() first, so that this word does not reach the screen.
QString textForm(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QStringLiteral("null");
    return value.toString();
}

bool absent(const QVariant& value) { return !value.isValid() || value.isNull(); }

const QString kBullets = QStringLiteral("\u2022\u2022\u2022\u2022");

// "yyyy-MM-ddTHH:mm:ss[.SSS][Z|±hh[:]mm]", anything after ignored.
const QRegularExpression& isoInstant() {
    static const QRegularExpression re(QStringLiteral(
        R"(^(\d{4})-(\d{1,2})-(\d{1,2})T(\d{1,2}):(\d{1,2}):(\d{1,2})(?:\.(\d{1,9}))?\s*(Z|[+-]\d{2}(?::?\d{2})?)?)"));
    return re;
}

// Gives an invalid QDateTime when the text has another shape or a field is out of range, which
// sends parseDate on to its other forms.
QDateTime parseIsoInstant(const QString& text) {
    const auto m = isoInstant().match(text);
    if (!m.hasMatch()) return {};
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    int ms = 0;
    // The fraction is padded or cut to three digits, not rounded: ".5" is 500 ms and ".123987" is
    // 123 ms.
    if (m.hasCaptured(7)) ms = m.captured(7).left(3).leftJustified(3, u'0').toInt();
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
    if (!date.isValid() || !time.isValid()) return {};
    const QString zone = m.captured(8);
    int offsetSeconds = 0;
    if (!zone.isEmpty() && zone != u"Z") {
        // Taking only the digits covers "-03:00" and "-0300" alike: 3 hours and 0 minutes, negated
        // to -10800 seconds. "-03" has just two digits, so its minutes are 0.
        const QString digits = masks::digitsOf(zone);
        const int hours = digits.left(2).toInt();
        const int minutes = digits.size() >= 4 ? digits.mid(2, 2).toInt() : 0;
        if (hours > 23 || minutes > 59) return {};
        offsetSeconds = (hours * 3600 + minutes * 60) * (zone.startsWith(u'-') ? -1 : 1);
    }
    // No zone at all: a wall-clock time of this machine's zone.
    if (zone.isEmpty()) return QDateTime(date, time);
    // "Z" arrives here with the offset still at 0, which is UTC.
    return QDateTime(date, time, Qt::OffsetFromUTC, offsetSeconds);
}

// The capture numbers let one loop read every field order: a day-first pattern has 3, 2, 1. With
// withTime set, captures 4 to 6 must be hour, minute and second.
struct StrictPattern {
    QRegularExpression re;
    int year, month, day;  // capture numbers
    bool withTime;
};

// Whole-text matches, every field in range; day first before month first, so 05/06/2024
// is 5 June and only texts such as 06/13/2024 fall through to the month-first forms.
const std::vector<StrictPattern>& strictPatterns() {
    static const std::vector<StrictPattern> patterns = [] {
        auto re = [](const char* p) { return QRegularExpression(QString::fromLatin1(p)); };
        return std::vector<StrictPattern>{
            {re(R"(^(\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2}):(\d{2})$)"), 1, 2, 3, true},
            {re(R"(^(\d{4})/(\d{2})/(\d{2})$)"), 1, 2, 3, false},
            {re(R"(^(\d{4})-(\d{2})-(\d{2})$)"), 1, 2, 3, false},
            {re(R"(^(\d{2})/(\d{2})/(\d{4})$)"), 3, 2, 1, false},
            {re(R"(^(\d{2})-(\d{2})-(\d{4})$)"), 3, 2, 1, false},
            {re(R"(^(\d{2})/(\d{2})/(\d{4})$)"), 3, 1, 2, false},
            {re(R"(^(\d{2})-(\d{2})-(\d{4})$)"), 3, 1, 2, false},
        };
    }();
    return patterns;
}

QString twoDigits(int v) { return QString::number(v).rightJustified(2, u'0'); }

}  // namespace

const QLocale& QzFormat::locale() {
    static const QLocale ptBr(QLocale::Portuguese, QLocale::Brazil);
    return ptBr;
}

QString QzFormat::document(const QVariant& value) {
    const QString text = textForm(value);
    const QString digits = masks::digitsOf(text);
    if (digits.size() == 11) return masks::apply(masks::kCpf, digits);
    if (digits.size() == 14) return masks::apply(masks::kCnpj, digits);
    // Text with another digit count is shown as it came, and an absent value as an empty text.
    return absent(value) ? QString() : text;
}

QString QzFormat::cpf(const QString& text) {
    const QString digits = masks::digitsOf(text);
    return digits.size() == 11 ? masks::apply(masks::kCpf, digits) : QStringLiteral("Sem CPF");
}

QString QzFormat::cnpj(const QVariant& value) {
    const QString digits = masks::digitsOf(textForm(value));
    return digits.size() == 14 ? masks::apply(masks::kCnpj, digits) : QStringLiteral("Sem CNPJ");
}

// Unlike document, this does not show a text that fits neither mask but replaces it with a fixed
// label.
QString QzFormat::cpfCnpj(const QString& text) {
    const QString digits = masks::digitsOf(text);
    if (digits.size() == 11) return masks::apply(masks::kCpf, digits);
    if (digits.size() == 14) return masks::apply(masks::kCnpj, digits);
    return QStringLiteral("Sem CPF / CNPJ");
}

// Follows document's fallback rule: "01310-100" gives "01.310-100", while a text without exactly
// eight digits comes back unchanged.
QString QzFormat::cepNumber(const QVariant& value) {
    const QString text = textForm(value);
    const QString digits = masks::digitsOf(text);
    if (digits.size() == 8) return masks::apply(masks::kCep, digits);
    return absent(value) ? QString() : text;
}

QString QzFormat::partnerPhoneNumber(const QString& text) {
    static constexpr QStringView kMasks[] = {
        u"0000 0000", u"00000 0000", u"(00) 0000 0000", u"(00) 00000 0000",
        u"+00 (00) 0000 0000", u"+00 (00) 00000 0000"};
    const QString digits = masks::digitsOf(text);
    if (digits.size() < 8 || digits.size() > 13) return QStringLiteral("Sem telefone");
    // The masks run from 8 to 13 digits without a gap, so the count less 8 is the index:
    // "11987654321" has 11 digits, takes kMasks[3] and gives "(11) 98765 4321". The range check
    // above keeps the index inside the table.
    return masks::apply(kMasks[digits.size() - 8], digits);
}

QDateTime QzFormat::parseDate(const QString& text) {
    if (text.isEmpty()) return {};
    if (QDateTime instant = parseIsoInstant(text); instant.isValid()) return instant;
    for (const StrictPattern& p : strictPatterns()) {
        const auto m = p.re.match(text);
        if (!m.hasMatch()) continue;
        const QDate date(m.captured(p.year).toInt(), m.captured(p.month).toInt(), m.captured(p.day).toInt());
        // An impossible date moves on to the next pattern instead of failing, which is how the
        // month-first forms get their turn.
        if (!date.isValid()) continue;
        QTime time(0, 0);
        if (p.withTime) {
            time = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
            if (!time.isValid()) continue;
        }
        // Carries no zone, so it is a local time; a date alone means midnight.
        return QDateTime(date, time);
    }
    QDateTime iso = QDateTime::fromString(text, Qt::ISODateWithMs);
    return iso.isValid() ? iso : QDateTime();
}

// Walks the pattern in runs of one repeated character: the letter selects the field and the run's
// length its form, so "dd/MM/yyyy" gives "05/06/2024" for 5 June 2024. Characters without a
// meaning are copied. Converting to the wanted zone is up to the caller.
QString QzFormat::formatDate(const QDateTime& local, QStringView pattern) {
    const QLocale& l = locale();
    const QDate d = local.date();
    const QTime t = local.time();
    QString out;
    out.reserve(pattern.size() + 8);
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'\'') {  // quoted literal; '' is a quote
            qsizetype j = i + 1;
            if (j < pattern.size() && pattern[j] == u'\'') { out.append(u'\''); i += 2; continue; }
            while (j < pattern.size() && pattern[j] != u'\'') out.append(pattern[j++]);
            i = j + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        // A run of two or more sets the minimum width: 5 is "5" for d and "05" for dd.
        auto num = [&](int v) { out.append(run >= 2 ? QString::number(v).rightJustified(run, u'0') : QString::number(v)); };
        switch (c.unicode()) {
        // Only yy shortens the year, 2024 to "24"; other lengths print it whole.
        case 'y': out.append(run == 2 ? twoDigits(d.year() % 100) : QString::number(d.year())); break;
        case 'M':
            if (run >= 4) out.append(l.monthName(d.month(), QLocale::LongFormat));
            else if (run == 3) out.append(l.monthName(d.month(), QLocale::ShortFormat));
            else num(d.month());
            break;
        case 'd': num(d.day()); break;
        case 'E': out.append(l.dayName(d.dayOfWeek(), run >= 4 ? QLocale::LongFormat : QLocale::ShortFormat)); break;
        case 'H': num(t.hour()); break;
        // On the twelve-hour clock both 0 and 12 read 12, and 15 reads 3.
        case 'h': num(t.hour() % 12 == 0 ? 12 : t.hour() % 12); break;
        case 'm': num(t.minute()); break;
        case 's': num(t.second()); break;
        // Padding comes before cutting, so the letters are decimal places of a second: 45 ms is
        // "045", which gives "0" for S and "04" for SS.
        case 'S': out.append(QString::number(t.msec()).rightJustified(3, u'0').left(run)); break;
        case 'a': out.append(t.hour() < 12 ? l.amText() : l.pmText()); break;
        default: out.append(pattern.mid(i, run)); break;
        }
        i += run;
    }
    return out;
}

QString QzFormat::convertDate(const QString& text, const QString& pattern) {
    const QDateTime parsed = parseDate(text);
    if (!parsed.isValid()) return {};
    // An instant with an offset moves to this machine's zone, which can change the day: three
    // hours behind UTC, 02:00Z on the 5th shows as 23:00 on the 4th.
    return formatDate(parsed.toLocalTime(), pattern);
}

// With isInt the amount is a count of cents and must have an integer type; otherwise it is a
// decimal amount, as a number or a text. Whatever cannot be read leaves value empty and ends as
// "0", without the currency sign.
QString QzFormat::toRealCurrency(const QVariant& amount, bool hideValue, bool isInt) {
    std::optional<double> value;
    if (!absent(amount)) {
        if (isInt) {
            const int type = amount.typeId();
            if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt ||
                type == QMetaType::ULongLong || type == QMetaType::Long || type == QMetaType::Short)
                value = double(amount.toLongLong()) / 100.0;
        } else {
            QString text = amount.toString();
            text.replace(u',', u'.');
            text.remove(u' ');
            bool ok = false;
            const double v = text.toDouble(&ok);
            if (ok && std::isfinite(v)) value = v;
        }
    }
    // Comes before the test for a missing value, so the bullets do not reveal whether there is an
    // amount.
    if (hideValue) return kBullets;
    if (!value) return QStringLiteral("0");
    return QStringLiteral("R$") + formatarValor(*value);
}

QString QzFormat::money(qint64 cents, bool hidden) {
    return toRealCurrency(QVariant::fromValue(cents), hidden, true);
}

QString QzFormat::count(qint64 n, const QString& one, const QString& many) {
    // Only exactly 1 takes the singular; 0 takes the plural form.
    return QString::number(n) + u' ' + (n == 1 ? one : many);
}

QString QzFormat::formatarValor(double amount) {
    // The sign is taken from the rounded cents, so -0.004 rounds to zero and shows no minus. For
    // -12.5 the cents are -1250, and the result is a minus, a no-break space and "12,50"; that
    // space keeps the sign and the number on one line.
    const double cents = std::round(amount * 100.0);
    const double rounded = cents / 100.0;
    const QString digits = locale().toString(std::fabs(rounded), 'f', 2);
    return (cents < 0 ? QStringLiteral("-\u00A0") : QStringLiteral("\u00A0")) + digits;
}

QString QzFormat::removeAccentAndPonctuation(const QString& text, const QString& remove) {
    if (text.isNull()) return {};
    static const std::pair<QStringView, QChar> kFolds[] = {
        {u"áàãâä", u'a'}, {u"éèêë", u'e'}, {u"íìîï", u'i'}, {u"óòôõö", u'o'},
        {u"úùûü", u'u'}, {u"ýÿ", u'y'}, {u"ç", u'c'}, {u"ñ", u'n'}};
    // Lower case comes first because the fold table lists only lower-case letters: "São" becomes
    // "são" and then "sao".
    QString out = text.trimmed().toLower();
    for (QChar& c : out) {
        for (const auto& [from, to] : kFolds)
            if (from.contains(c)) { c = to; break; }
    }
    // Works on the folded text, so remove is compared with lower-case, unaccented letters. Taking
    // characters out can leave double spaces, hence the collapsing afterwards: "a - b" without "-"
    // ends as "a b". It repeats because one pass only halves a longer run.
    for (QChar c : remove) out.remove(c);
    while (out.contains(QStringLiteral("  "))) out.replace(QStringLiteral("  "), QStringLiteral(" "));
    return out;
}

}  // namespace velmar
