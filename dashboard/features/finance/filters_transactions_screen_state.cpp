/*
 * Holds the working copy of the transaction filters while the user edits them, and hands them back
 * as one map when they are applied. The first half is free helpers for date text, cents text and
 * range checks; the second half is the page state that uses them. initState must run after the
 * caller has set values, because it normalises that map, derives the field texts from it and then
 * loads the church's options. From then on each edit writes into the same map, refreshes any
 * derived text or error message, and emits the single changed signal that every notifying property
 * shares.
 */
#include "dashboard/features/finance/filters_transactions_screen_state.h"

#include "dashboard/features/finance/current_church_id.h"
#include "dashboard/features/finance/transactions_finance_home_controller.h"

#include "core/features/apis/api.h"
#include "core/features/finance/domain/rules/transaction_presentation.h"
#include "core/shared/presenter/masked_input.h"
#include "core/shared/stores/church_sm_store.h"

#include <QDateTime>

namespace velmar::finance {

namespace detail_filters_screen {
// Keys whose value is a list of chosen ids; the other filter keys hold one value or null.
// initState, toggle and clearFilters rely on this split to pick an empty list rather than null as
// the blank value.
const QStringList kListKeys{"type", "status", "costCenters", "categories", "accounts", "paymentMethods", "tags"};

// The hideable section each working value belongs to.
QString sectionOf(const QString& key) {
    // Several keys can share one section, so hiding "dates" protects startDate, endDate and
    // dateField together in clearFilters. Section names are not always the key: the key "type"
    // belongs to the section "types".
    static const QHash<QString, QString> sections{
        {"startDate", "dates"},       {"endDate", "dates"},         {"dateField", "dates"},
        {"minAmount", "amount"},      {"maxAmount", "amount"},      {"search", "search"},
        {"isRecurring", "recurring"}, {"isReconciled", "reconciled"}, {"type", "types"},
        {"status", "status"},         {"costCenters", "costCenters"}, {"categories", "categories"},
        {"accounts", "accounts"},     {"paymentMethods", "paymentMethods"}, {"tags", "tags"}};
    return sections.value(key);
}

// The first text of each pair is what the filter map stores, the second is the label the user
// reads.
const QList<Choice>& dateFields() {
    static const QList<Choice> fields{{"competenceDate", "Data da Transação"},
                                      {"dueDate", "Data de Vencimento"},
                                      {"paymentDate", "Data de Pagamento"}};
    return fields;
}

const QList<Choice>& statusTable() {
    // These values are matched as plain text against the stored "status" list, so changing one
    // here would leave already chosen filters without a selected chip.
    static const QList<Choice> statuses{{"open", "Em aberto"},  {"paid", "Pago"},        {"canceled", "Cancelado"},
                                        {"failed", "Falha"},    {"reversal", "Estorno"}, {"adjusted", "Estornado"},
                                        {"adjustedPaid", "Pagamento Estornado"}};
    return statuses;
}

// An invalid QVariant, as a missing key gives, and a null one both count as not set.
bool present(const QVariant& v) { return v.isValid() && !v.isNull(); }

// An unset amount gives an empty field instead of a formatted zero, so "no limit" and "limit of 0"
// look different.
QString amountField(const QVariant& cents) {
    const QString text = present(cents) ? cents.toString() : QString();
    return text.isEmpty() ? QString() : presenter::masked::display(presenter::masked::Kind::Money, text);
}

// Selection is worked out by value, not by label or position, so a chip stays selected when its
// table is reordered.
QVariantMap chip(const QString& label, const QString& value, const QStringList& selected) {
    return {{"label", label}, {"value", value}, {"selected", selected.contains(value)}};
}
}  // namespace detail_filters_screen

namespace filter_screen {
// A new section needs its name here to appear in shownFields, and its keys in sectionOf so that
// hiding it also shields them from clearFilters.
const QStringList& fieldNames() {
    static const QStringList names{"dates",  "amount",      "search",     "recurring", "reconciled",     "types",
                                   "status", "costCenters", "categories", "accounts",  "paymentMethods", "tags"};
    return names;
}

QString formatDate(const QString& iso) {
    QDateTime at = QDateTime::fromString(iso, Qt::ISODateWithMs);
    // Second attempt for text that the format with milliseconds does not accept; only when both
    // fail is the result empty.
    if (!at.isValid()) at = QDateTime::fromString(iso, Qt::ISODate);
    if (!at.isValid()) return {};
    const QDate d = at.date();
    // Day and month are padded to two digits: 2026-03-01 gives "01/03/2026", the same shape
    // pickDate writes into the field.
    return QStringLiteral("%1/%2/%3").arg(d.day(), 2, 10, QLatin1Char('0')).arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.year());
}

QString isoDay(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00.000"); }

// The blank test comes before the conversion so that an emptied field means no limit rather than a
// limit of zero cents.
QString centsText(const QString& fieldText) {
    if (fieldText.trimmed().isEmpty()) return {};
    return QString::number(presenter::masked::cents(fieldText));
}

// Only a start strictly after the end is an error. Picking the same day twice gives two equal
// midnights and passes, and a period with one open side, or with a date that does not parse, is
// not reported.
QString periodError(const QVariant& start, const QVariant& end) {
    using detail_filters_screen::present;
    if (!present(start) || !present(end)) return {};
    const QDateTime from = QDateTime::fromString(start.toString(), Qt::ISODateWithMs);
    const QDateTime to = QDateTime::fromString(end.toString(), Qt::ISODateWithMs);
    if (from.isValid() && to.isValid() && from > to) return QStringLiteral("A data inicial não pode ser posterior à data final.");
    return {};
}

// Null and "" both mean no limit on that side, since initState stores null for an unset amount and
// centsText stores "" for a cleared field. The comparison is numeric because the values are text:
// as strings "900" would sort after "1000" and a valid range would be refused.
QString amountError(const QVariant& min, const QVariant& max) {
    const QString low = detail_filters_screen::present(min) ? min.toString() : QString();
    const QString high = detail_filters_screen::present(max) ? max.toString() : QString();
    if (low.isEmpty() || high.isEmpty()) return {};
    // A text that is no number counts as 0.
    if (low.toDouble() > high.toDouble()) return QStringLiteral("O valor mínimo não pode ser maior que o valor máximo.");
    return {};
}
}  // namespace filter_screen

FiltersTransactionsScreenState::FiltersTransactionsScreenState(QObject* parent) : PageController(parent) {}

void FiltersTransactionsScreenState::setValues(const QVariantMap& values) {
    m_values = values;
    emit changed();
}

void FiltersTransactionsScreenState::setHiddenFields(const QStringList& fields) {
    m_hidden = fields;
    emit changed();
}

// The signal is emitted once before the request, so the normalised values and the spinner show at
// once, and again when the options arrive or the failure dialog closes.
void FiltersTransactionsScreenState::initState() {
    using namespace detail_filters_screen;
    // The working copy: every key present, lists copied so the caller's stay as they are.
    QVariantMap working;
    // Walking the known keys instead of the caller's map drops unknown entries and guarantees that
    // apply returns a complete map.
    for (const QString& key : transactionFilterKeys()) {
        const QVariant v = m_values.value(key);
        if (kListKeys.contains(key)) working.insert(key, present(v) ? v.toStringList() : QStringList());
        else working.insert(key, present(v) ? v : QVariant());
    }
    m_values = working;
    // The four field texts are kept apart from the values because they hold display formats; they
    // have to be derived after m_values has been replaced.
    m_startText = filter_screen::formatDate(m_values.value("startDate").toString());
    m_endText = filter_screen::formatDate(m_values.value("endDate").toString());
    m_minText = amountField(m_values.value("minAmount"));
    m_maxText = amountField(m_values.value("maxAmount"));
    m_loading = true;
    emit changed();
    const QString church = currentChurchId();
    run(
        [this, church](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto pending = Api::finance().filters(church);
            // The page counts as loaded only after this await returns, so hasOptions stays false
            // for the three option lists until then.
            m_options = co_await guard(std::move(pending));
            m_loading = false;
            emit changed();
        },
        // The failed page shows once the "Erro" dialog has been closed.
        {.onError = [this](const QString& message) { m_loadError = message; },
         .dialog = {.title = QStringLiteral("Erro"),
                    .onClosed =
                        [this] {
                            // Loading stays true while the dialog is open. This changed() also
                            // announces the loadError text, which onError stored without a signal.
                            m_loading = false;
                            m_loadFailed = true;
                            emit changed();
                        },
                    .owner = this}});
}

QVariantMap FiltersTransactionsScreenState::shownFields() const {
    QVariantMap shown;
    for (const QString& field : filter_screen::fieldNames()) shown.insert(field, shouldShowField(field));
    return shown;
}

QVariantList FiltersTransactionsScreenState::dateFieldItems() const {
    QVariantList items;
    for (const Choice& c : detail_filters_screen::dateFields()) items.append(QVariantMap{{"label", c.label}, {"value", c.value}});
    return items;
}

// Only these three lists come from the request; the fixed tables are available from the start.
bool FiltersTransactionsScreenState::hasOptions(const QString& list) const {
    if (list == QLatin1String("costCenters") || list == QLatin1String("categories") || list == QLatin1String("accounts"))
        return m_options.has_value();
    return true;
}

// An unknown list name, or an option list asked for before the options are loaded, gives an empty
// result.
QVariantList FiltersTransactionsScreenState::chips(const QString& list) const {
    using detail_filters_screen::chip;
    const QStringList selected = m_values.value(list).toStringList();
    QVariantList out;
    const auto fromTable = [&](const QList<Choice>& table) {
        for (const Choice& c : table) out.append(chip(c.label, c.value, selected));
    };
    if (list == QLatin1String("type")) fromTable(transactionTypes());
    else if (list == QLatin1String("status")) fromTable(detail_filters_screen::statusTable());
    else if (list == QLatin1String("paymentMethods")) fromTable(paymentMethods());
    else if (m_options && list == QLatin1String("costCenters"))
        for (const auto& c : m_options->costCenters) out.append(chip(c.title, c.id.value_or(QString()), selected));
    else if (m_options && list == QLatin1String("categories"))
        for (const auto& c : m_options->categories) out.append(chip(c.name, c.id, selected));
    else if (m_options && list == QLatin1String("accounts"))
        for (const auto& a : m_options->accounts) out.append(chip(a.nickname, a.id.value_or(QString()), selected));
    return out;
}

// The first tap appends the key and the next one removes it, so ["a"] becomes ["a", "b"] and then
// ["a"] again for two taps on "b". Names outside kListKeys are ignored, which keeps single values
// from being overwritten with a list.
void FiltersTransactionsScreenState::toggle(const QString& list, const QString& key) {
    if (!detail_filters_screen::kListKeys.contains(list)) return;
    QStringList keys = m_values.value(list).toStringList();
    if (keys.contains(key)) keys.removeOne(key);
    else keys.append(key);
    m_values.insert(list, keys);
    emit changed();
}

// An empty key is stored as null, the same blank value initState and clearFilters use.
void FiltersTransactionsScreenState::setDateField(const QString& key) {
    m_values.insert(QStringLiteral("dateField"), key.isEmpty() ? QVariant() : QVariant(key));
    emit changed();
}

QDate FiltersTransactionsScreenState::pickerDate(const QString& which) const {
    const QString key = which == QLatin1String("start") ? QStringLiteral("startDate") : QStringLiteral("endDate");
    const QDateTime at = QDateTime::fromString(m_values.value(key).toString(), Qt::ISODateWithMs);
    // With no usable date stored, the picker opens on today.
    return at.isValid() ? at.date() : QDate::currentDate();
}

void FiltersTransactionsScreenState::pickDate(const QString& which, const QDate& day) {
    if (!day.isValid()) return;
    const bool start = which == QLatin1String("start");
    // The value and its text must change together: the value is what gets checked and returned,
    // the text is only what the field shows.
    m_values.insert(start ? QStringLiteral("startDate") : QStringLiteral("endDate"), filter_screen::isoDay(day));
    (start ? m_startText : m_endText) = day.toString(QStringLiteral("dd/MM/yyyy"));
    validateDates();
    emit changed();
}

// The typed text is kept as it stands for the field, while the map receives its cents form. Both
// amount setters check the pair again, because moving either limit can create or resolve the
// error.
void FiltersTransactionsScreenState::setMinAmountText(const QString& text) {
    m_minText = text;
    m_values.insert(QStringLiteral("minAmount"), filter_screen::centsText(text));
    validateAmounts();
    emit changed();
}

void FiltersTransactionsScreenState::setMaxAmountText(const QString& text) {
    m_maxText = text;
    m_values.insert(QStringLiteral("maxAmount"), filter_screen::centsText(text));
    validateAmounts();
    emit changed();
}

void FiltersTransactionsScreenState::setSearch(const QString& text) {
    m_values.insert(QStringLiteral("search"), text);
    emit changed();
}

// Three states travel as text: an unset flag reads "null", which is different from an explicit
// false.
QString FiltersTransactionsScreenState::flagText(const QString& key) const {
    const QVariant v = m_values.value(key);
    if (!detail_filters_screen::present(v)) return QStringLiteral("null");
    return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
}

void FiltersTransactionsScreenState::setFlag(const QString& key, const QString& text) {
    if (text == QLatin1String("true")) m_values.insert(key, true);
    else if (text == QLatin1String("false")) m_values.insert(key, false);
    else m_values.insert(key, QVariant());
    // Text other than "true" or "false" has just been stored as null, so the filter no longer
    // restricts on this flag.
    emit changed();
}

void FiltersTransactionsScreenState::validateDates() {
    m_periodError = filter_screen::periodError(m_values.value("startDate"), m_values.value("endDate"));
}

void FiltersTransactionsScreenState::validateAmounts() {
    m_amountError = filter_screen::amountError(m_values.value("minAmount"), m_values.value("maxAmount"));
}

void FiltersTransactionsScreenState::clearFilters() {
    for (const QString& key : transactionFilterKeys()) {
        // Values of hidden sections survive, so whatever the caller fixed there is still part of
        // the result of apply.
        if (!shouldShowField(detail_filters_screen::sectionOf(key))) continue;
        m_values.insert(key, detail_filters_screen::kListKeys.contains(key) ? QVariant(QStringList()) : QVariant());
    }
    // The texts follow the same rule as their values; clearing them for a hidden section would
    // leave the two out of step.
    if (shouldShowField(QStringLiteral("dates"))) m_startText = m_endText = QString();
    if (shouldShowField(QStringLiteral("amount"))) m_minText = m_maxText = QString();
    m_periodError.clear();
    m_amountError.clear();
    emit changed();
}

// Both checks run again here because values handed in by the caller have not passed through the
// setters. The signal goes out before the result is decided, so the page's messages are current
// either way. When both ranges are wrong, the dialog shows the period message only.
QVariant FiltersTransactionsScreenState::apply() {
    validateDates();
    validateAmounts();
    emit changed();
    if (m_periodError.isEmpty() && m_amountError.isEmpty()) return m_values;
    presenter::ErrorSink::instance()->showError(m_periodError.isEmpty() ? m_amountError : m_periodError,
                                                {.title = QStringLiteral("Erro de Validação"), .owner = this});
    return {};
}

}  // namespace velmar::finance

#include "moc_filters_transactions_screen_state.cpp"
