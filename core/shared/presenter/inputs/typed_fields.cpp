/*
 * Holds the state behind the phone and date fields. In both, edit() only computes the new text and
 * caret, while the setters store a value and call judge(), which derives the international number
 * or the date from the text and emits changed(). Text that does not pass is kept as typed and only
 * the derived value is emptied. Phone numbers of the home region use the app's own mask, and those
 * of other regions the phone module's formatting.
 */
#include "core/shared/presenter/inputs/typed_fields.h"

#include "core/shared/presenter/components/date_rules.h"
#include "core/shared/presenter/input_mask.h"
#include "core/shared/presenter/masked_input.h"
#include "core/shared/utils/phone.h"

namespace velmar::presenter {

namespace detail_typed_fields {
bool isHome(const QString& region) { return region.compare(phone::kHomeRegion, Qt::CaseInsensitive) == 0; }

QVariantMap countryMap(const phone::Region& r) {
    return {{QStringLiteral("code"), r.code},
            {QStringLiteral("name"), r.name},
            {QStringLiteral("callingCode"), r.callingCode},
            {QStringLiteral("flag"), r.flag}};
}

// Lower case without accents, for the country search.
QString folded(const QString& text) {
    QString out;
    // Decomposition splits an accented letter into its base and a combining mark, and the mark is
    // skipped: "São" becomes "sao".
    for (QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) out += c.toLower();
    return out;
}
}  // namespace detail_typed_fields

QString PhoneFieldState::layout(const QString& region, const QString& digits) {
    if (detail_typed_fields::isHome(region)) return masked::display(masked::Kind::Phone, digits);
    return phone::formatTyping(region, digits);
}

void PhoneFieldState::setRegion(const QString& region) {
    const QString wanted = region.toUpper();
    // A region without a calling code is ignored and the current one stays. The comparison works
    // because the wanted code is already in upper case.
    if (wanted.isEmpty() || wanted == m_region || phone::callingCode(wanted) == 0) return;
    m_region = wanted;
    // The digits stay; only their layout and validity follow the new country.
    m_text = layout(m_region, mask::digitsOf(m_text)).left(kMaxLength);
    judge();
}

void PhoneFieldState::setText(const QString& text) {
    // Setting the same text again emits nothing.
    if (text == m_text) return;
    m_text = text;
    judge();
}

QVariantMap PhoneFieldState::country() const {
    for (const phone::Region& r : phone::regions())
        if (r.code == m_region) return detail_typed_fields::countryMap(r);
    // An empty map when no listed region has the current code.
    return {};
}

QVariantMap PhoneFieldState::edit(const QString& previous, const QString& typed, int cursor) const {
    if (detail_typed_fields::isHome(m_region))
        return mask::toMap(masked::edit(masked::Kind::Phone, previous, typed, cursor));
    // A local copy lets the layout capture the region by value instead of reaching through this.
    const QString region = m_region;
    const mask::Layout lay = [region](const QString& digits) -> std::optional<QString> {
        const QString shown = layout(region, digits);
        // The length limit applies to the laid-out text, separators included, while tooLong()
        // looks at the digits. On refusal mask::edit() returns the previous text.
        if (shown.size() > kMaxLength || phone::tooLong(region, digits)) return std::nullopt;
        return shown;
    };
    return mask::toMap(mask::edit(previous, typed, cursor, lay));
}

void PhoneFieldState::setPhone(const QString& stored) {
    const auto parsed = phone::parseStored(stored);
    // A stored value that does not parse, or has no region, leaves the field empty on the home
    // region.
    m_region = parsed && !parsed->region.isEmpty() ? parsed->region : phone::kHomeRegion.toString();
    m_text = parsed && !parsed->region.isEmpty() ? layout(m_region, parsed->nationalNumber) : QString();
    judge();
}

QVariantList PhoneFieldState::searchCountries(const QString& query) const {
    const QString wanted = detail_typed_fields::folded(query.trimmed());
    const QString number = wanted.startsWith(u'+') ? wanted.mid(1) : wanted;
    // Digits, with or without a leading "+", search by calling code from its start, so "+5" finds
    // 55 as well as 54. Other text matches any part of the name, accents ignored, or the whole
    // region code.
    const bool numeric = !number.isEmpty() && mask::digitsOf(number) == number;
    QVariantList out;
    for (const phone::Region& r : phone::regions()) {
        const bool match = wanted.isEmpty() ||
            (numeric ? QString::number(r.callingCode).startsWith(number)
                     : detail_typed_fields::folded(r.name).contains(wanted) || r.code.compare(wanted, Qt::CaseInsensitive) == 0);
        if (match) out.append(detail_typed_fields::countryMap(r));
    }
    return out;
}

void PhoneFieldState::judge() {
    const auto parsed = phone::parse(m_text, m_region);
    // An empty international number tells that the text does not parse for this region, so it must
    // be recomputed whenever either of them changes.
    m_international = parsed ? parsed->international : QString();
    emit changed();
}

void DateFieldState::setText(const QString& text) {
    if (text == m_text) return;
    m_text = text;
    judge();
}

void DateFieldState::setMinimumDate(const QDate& d) {
    if (d == m_min) return;
    m_min = d;
    // The text stays as it is, but a moved limit can make its date acceptable or not.
    judge();
}

void DateFieldState::setMaximumDate(const QDate& d) {
    if (d == m_max) return;
    m_max = d;
    judge();
}

QVariantMap DateFieldState::edit(const QString& previous, const QString& typed, int cursor) const {
    return mask::toMap(mask::edit(QStringLiteral("##/##/####"), previous, typed, cursor));
}

void DateFieldState::pick(const QDate& date) {
    if (!date.isValid()) return;
    // Goes through setText(), so a picked date meets the same limits as a typed one.
    setText(dates::formatDay(date));
}

void DateFieldState::judge() {
    const std::optional<QDate> typed = dates::parseTyped(m_text);
    // A null date stands both for text that is not a date and for one outside the limits.
    m_date = typed && dates::inRange(*typed, m_min, m_max) ? *typed : QDate();
    emit changed();
}

}  // namespace velmar::presenter

#include "moc_typed_fields.cpp"
