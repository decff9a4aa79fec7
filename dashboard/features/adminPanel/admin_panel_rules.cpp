/*
 * Holds the dashboard's display rules as functions without state of their own: codes to Portuguese
 * names, counts to growth badges and chart data, and a feedback record to the fields its views
 * show. The chart builders take raw counts and return maps with ready texts, scales and
 * empty-state messages, so the view only draws. They separate "no input", where "show" is false,
 * from "input with nothing to draw", where the chart stays with no bars or slices; the line chart
 * has an "empty" flag instead. feedbackView relies on the colour, name and date rules and fills in
 * for missing JSON fields.
 */
#include "dashboard/features/adminPanel/admin_panel_rules.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace velmar::adminpanel {

// One table serves genders, statuses, document types, agents, feedback and price ranges, so a code
// has the same name wherever it appears. An unknown code comes back unchanged, which keeps a new
// value from the service visible. The range keys count cents: "100-199" reads "R$ 1,00 - R$ 1,99".
QString getDisplayName(const QString& code) {
    static const QHash<QString, QString> names{
        {"male", "Masculino"},        {"female", "Feminino"},       {"not_informed", "Não Informado"},
        {"active", "Ativo"},          {"inactive", "Inativo"},      {"pending", "Pendente"},
        {"registration", "Registro"}, {"affiliation", "Afiliação"}, {"refused", "Recusado"},
        {"suspended", "Suspenso"},    {"blocked", "Bloqueado"},     {"cancelled", "Cancelado"},
        {"expired", "Expirado"},      {"accepted", "Aceito"},       {"cnpj", "CNPJ"},
        {"cpf", "CPF"},               {"nerio", "Nerio"},           {"tobin", "Tobin"},
        {"corvel", "Corvel"},         {"lumenAi", "Lumen AI"},      {"bug", "Bug"},
        {"request", "Solicitação"},   {"suggestion", "Sugestão"},   {"underReview", "Em Análise"},
        {"resolved", "Resolvido"},    {"0-99", "R$ 0,00 - R$ 0,99"}, {"100-199", "R$ 1,00 - R$ 1,99"},
        {"200-299", "R$ 2,00 - R$ 2,99"}, {"300-399", "R$ 3,00 - R$ 3,99"}, {"400-499", "R$ 4,00 - R$ 4,99"},
        {"500+", "R$ 5,00+"}};
    return names.value(code, code);
}

// QString::number ignores the locale, so the separator is a point: 12.34 gives "12.3".
QString oneDecimal(double value) { return QString::number(value, 'f', 1); }

// The change in percent of the previous value: 8 after 10 is (8 - 10) / 10, or -20, giving "down"
// and "20.0%". Text that is not a whole number counts as 0.
std::optional<GrowthBadge> growthBadge(const QString& current, const std::optional<QString>& previous) {
    if (!previous) return std::nullopt;
    bool ok = false;
    qint64 now = current.toLongLong(&ok);
    if (!ok) now = 0;
    qint64 before = previous->toLongLong(&ok);
    if (!ok) before = 0;
    // Keeps the division below away from 0; growth from nothing has no percentage, so there is no
    // badge.
    if (before < 1) return std::nullopt;
    const double growth = double(now - before) / double(before) * 100.0;
    // The trend comes from the unrounded growth and carries the sign that fabs removes from the
    // text. 10001 after 10000 is therefore "up" with "0.0%".
    const QString trend = growth > 0 ? QStringLiteral("up") : growth < 0 ? QStringLiteral("down") : QStringLiteral("flat");
    return GrowthBadge{trend, oneDecimal(std::fabs(growth)) + QLatin1Char('%')};
}

namespace detail_admin_rules {
// Tries the key as a plain ISO date, then as a date with time, of which only the day is kept. A
// key that is neither gives nullopt, and the chart then leaves its label empty.
std::optional<QDate> dateOf(const QString& key) {
    QDate d = QDate::fromString(key, Qt::ISODate);
    if (!d.isValid()) {
        const QDateTime dt = QDateTime::fromString(key, Qt::ISODateWithMs);
        if (dt.isValid()) d = dt.date();
    }
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}
// Starts at 0, so an empty list gives 0 as well; barsResult relies on that. It reads the "value"
// key that bar() writes.
qint64 maxOf(const QVariantList& bars) {
    qint64 top = 0;
    for (const QVariant& b : bars) top = std::max(top, b.toMap().value(QStringLiteral("value")).toLongLong());
    return top;
}
QVariantMap bar(const QString& label, qint64 value, const QString& tooltip) {
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("tooltip"), tooltip}};
}
// Finishes both kinds of bar chart. When the tallest bar is 0 the bars are dropped and noEntryText
// takes their place, though "show" stays true. Otherwise the axis ends a fifth above the tallest
// bar: 50 gives 60.
QVariantMap barsResult(const QVariantList& bars, const QString& noEntryText) {
    const qint64 top = maxOf(bars);
    const bool none = bars.isEmpty() || top == 0;
    return {{QStringLiteral("show"), true},
            {QStringLiteral("bars"), none ? QVariantList() : bars},
            {QStringLiteral("yMax"), none ? 0.0 : 1.2 * double(top)},
            {QStringLiteral("noEntryText"), none ? noEntryText : QString()}};
}
}  // namespace detail_admin_rules

QVariantMap lineChartData(const IntMap& byDay, const QString& unit, bool fixedAxis) {
    IntMap sorted = byDay;
    // Compares the keys as text, which puts dates in order only because year-month-day keys of
    // fixed width sort that way.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QVariantList points, labels, tooltips;
    qint64 top = 0;
    const int n = int(sorted.size());
    // Aims at no more than five labels: 30 days give a step of 6 and labels at 0, 6, 12, 18 and
    // 24; 31 days give 7 and again five labels. Dividing by 5.0 keeps the fraction for ceil to
    // round up.
    const int step = n > 0 ? int(std::ceil(n / 5.0)) : 1;
    for (int i = 0; i < n; ++i) {
        const auto& [key, value] = sorted.at(i);
        top = std::max(top, value);
        points << value;
        const std::optional<QDate> day = detail_admin_rules::dateOf(key);
        const bool labelled = !fixedAxis || i % step == 0;
        // A point without a label still adds an empty string, so labels, points and tooltips stay
        // equal in length and share one index. Day and month are not padded: 3 May is "3/5".
        labels << (day && labelled ? QString::number(day->day()) + QLatin1Char('/') + QString::number(day->month()) : QString());
        const QString count = QString::number(value) + QLatin1Char(' ') + unit;
        // The date line is left out for a key that is no date, but the count remains.
        tooltips << (day ? QStringLiteral("%1/%2/%3\n").arg(day->day()).arg(day->month()).arg(day->year()) + count : count);
    }
    // With a fixed axis the top is one above the highest value, so a series of zeros still has a
    // height. Otherwise yMax is NaN, meaning that no maximum was chosen here.
    return {{QStringLiteral("empty"), n == 0},
            {QStringLiteral("points"), points},
            {QStringLiteral("labels"), labels},
            {QStringLiteral("tooltips"), tooltips},
            {QStringLiteral("labelStep"), fixedAxis ? step : 1},
            {QStringLiteral("yMax"), fixedAxis ? double(top + 1) : std::nan("")}};
}

// Builds bars from plain counts. Agents and subscription ranges drop counts of 0 or less, while
// ages keep them, so an empty age range holds its place on the axis, and use the key itself as the
// label.
QVariantMap barChartData(BarVariant variant, const IntMap& counts) {
    using detail_admin_rules::bar;
    if (counts.isEmpty()) return {{QStringLiteral("show"), false}};
    QVariantList bars;
    for (const auto& [key, value] : counts) {
        switch (variant) {
        case BarVariant::Agent:
            if (value > 0) bars << bar(getDisplayName(key), value, getDisplayName(key) + QLatin1Char('\n') + QString::number(value));
            break;
        case BarVariant::SubscriptionValue:
            if (value > 0)
                bars << bar(getDisplayName(key), value,
                            getDisplayName(key) + QLatin1Char('\n') + QString::number(value) + QStringLiteral(" assinaturas"));
            break;
        case BarVariant::Age:
            bars << bar(key, value, key + QStringLiteral(" anos\n") + QString::number(value) + QStringLiteral(" usuários"));
            break;
        // The two status variants take nested JSON and are built by statusBarChartData; here they
        // add no bars.
        case BarVariant::ChurchStatus:
        case BarVariant::PaymentStatus:
            break;
        }
    }
    const QString noEntry = variant == BarVariant::Agent               ? QStringLiteral("Nenhum dado disponível")
                            : variant == BarVariant::SubscriptionValue ? QStringLiteral("Nenhuma assinatura encontrada")
                                                                       : QString();
    return detail_admin_rules::barsResult(bars, noEntry);
}

// Expects an object per status with its count under "total", such as {"active": {"total": 12}},
// which gives the bar "Ativo" with the tooltip "12 igrejas" on its second line.
QVariantMap statusBarChartData(BarVariant variant, const Json& byStatus) {
    using detail_admin_rules::bar;
    if (!byStatus.is_object() || byStatus.empty()) return {{QStringLiteral("show"), false}};
    QVariantList bars;
    for (auto it = byStatus.begin(); it != byStatus.end(); ++it) {
        // Skips malformed entries instead of failing the chart. The check must come before the
        // read below, since operator[] on a const JSON value requires the key to exist.
        if (!it.value().is_object() || !it.value().contains("total")) continue;
        const qint64 count = admin_stats::safeToInt(it.value()["total"]);
        // Payment statuses without a count disappear; church statuses keep a bar of 0 as long as
        // another status has a count.
        if (variant == BarVariant::PaymentStatus && count <= 0) continue;
        const QString label = getDisplayName(json::toQString(it.key()));
        bars << bar(label, count, label + QLatin1Char('\n') + QString::number(count) + QStringLiteral(" igrejas"));
    }
    return detail_admin_rules::barsResult(
        bars, variant == BarVariant::PaymentStatus ? QStringLiteral("Nenhum pagamento encontrado") : QString());
}

// Shares are taken of the sum of the counts. With male 3, female 1 and not_informed 0 the total is
// 4, the slices read "75.0%" and "25.0%", and the third gets neither slice nor legend line. Each
// share is rounded by itself, so they need not add up to exactly 100.
QVariantMap pieChartData(const IntMap& counts, int paletteSize) {
    if (counts.isEmpty()) return {{QStringLiteral("show"), false}};
    qint64 total = 0;
    for (const auto& entry : counts) total += entry.second;
    QVariantList slices, legend;
    for (const auto& [key, value] : counts) {
        if (value <= 0) continue;
        // Counts the slices made so far, not the position in the input, so a skipped entry uses up
        // no colour.
        const int index = int(slices.size());
        // The guard covers a total below 1, possible when negative counts outweigh the positive
        // ones.
        const QString title = total < 1 ? QStringLiteral("0.0%") : oneDecimal(double(value) / double(total) * 100.0) + QLatin1Char('%');
        slices << QVariantMap{{QStringLiteral("label"), getDisplayName(key)},
                              {QStringLiteral("value"), value},
                              {QStringLiteral("title"), title},
                              {QStringLiteral("colorIndex"), paletteSize > 0 ? index % paletteSize : 0}};
        legend << getDisplayName(key) + QStringLiteral(": ") + QString::number(value);
    }
    return {{QStringLiteral("show"), true},
            {QStringLiteral("slices"), slices},
            {QStringLiteral("legend"), legend},
            {QStringLiteral("noDataText"), slices.isEmpty() ? QStringLiteral("Nenhum dado disponível") : QString()}};
}

// Returns the name of a colour role, not a colour. An unknown or missing type gets the neutral
// "primary".
QString feedbackTypeColorRole(const QString& type) {
    if (type == QLatin1String("bug")) return QStringLiteral("red");
    if (type == QLatin1String("request")) return QStringLiteral("blue");
    if (type == QLatin1String("suggestion")) return QStringLiteral("green");
    return QStringLiteral("primary");
}

QString feedbackStatusColorRole(const QString& status) {
    if (status == QLatin1String("pending")) return QStringLiteral("orange");
    if (status == QLatin1String("underReview")) return QStringLiteral("blue");
    if (status == QLatin1String("resolved")) return QStringLiteral("green");
    return QStringLiteral("secondary");
}

// Goes through text, so the number 3 and the string " 3 " both give "orange", the third of the
// list. Priorities run from 1 to 5; 0, 6 or a word gives "tertiary", and the range check also
// keeps at() inside the list.
QString priorityColorRole(const QVariant& priority) {
    bool ok = false;
    const int p = priority.toString().trimmed().toInt(&ok);
    static const QStringList colours{"green", "blue", "orange", "red", "purple"};
    return ok && p >= 1 && p <= 5 ? colours.at(p - 1) : QStringLiteral("tertiary");
}

// Text that is no ISO date is shown as it came rather than lost, and a value that is not a string
// is only converted to text. "2024-05-03T14:07:00" gives "03/05/2024 14:07"; with a trailing Z it
// would read 11:07 on a machine at UTC-3.
QString formatDate(const QVariant& value) {
    if (value.typeId() != QMetaType::QString) return value.toString();
    const QString text = value.toString();
    QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!dt.isValid()) dt = QDateTime::fromString(text, Qt::ISODate);
    if (!dt.isValid()) return text;
    // A time with a zone shows in local time; one without stays as written.
    if (dt.timeSpec() != Qt::LocalTime) dt = dt.toLocalTime();
    return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

namespace detail_admin_rules {
// Strings are read directly because dump() would put them in quotes. Other values use dump(), so
// the number 3 becomes "3". A missing or null field gives an empty text.
QString textOf(const Json& item, const char* key) {
    const auto it = item.find(key);
    if (it == item.end() || it->is_null()) return {};
    if (it->is_string()) return json::toQString(it->get_ref<const std::string&>());
    return json::toQString(it->dump());
}
bool present(const Json& item, const char* key) {
    const auto it = item.find(key);
    return it != item.end() && !it->is_null();
}
// The first key wins whenever it holds a value; null counts as missing and lets the fallback in.
// With neither, the result is an invalid QVariant, which feedbackView tests before it adds a row.
QVariant dateValue(const Json& item, const char* key, const char* fallback) {
    const char* k = present(item, key) ? key : fallback;
    if (!present(item, k)) return {};
    return json::toVariant(item[k]);
}
}  // namespace detail_admin_rules

// Flattens one feedback record for both the short list and the details page. The placeholders for
// title and description replace only a missing or null field; an empty string stays empty.
QVariantMap feedbackView(const Json& item) {
    using detail_admin_rules::present;
    using detail_admin_rules::textOf;
    const QString type = textOf(item, "type");
    const QString status = textOf(item, "status");
    QVariantMap v;
    v[QStringLiteral("title")] = present(item, "title") ? textOf(item, "title") : QStringLiteral("Sem título");
    v[QStringLiteral("description")] = present(item, "description") ? textOf(item, "description") : QStringLiteral("Sem descrição");
    v[QStringLiteral("typeLabel")] = getDisplayName(type);
    v[QStringLiteral("typeColor")] = feedbackTypeColorRole(type);
    v[QStringLiteral("statusLabel")] = getDisplayName(status);
    v[QStringLiteral("statusColor")] = feedbackStatusColorRole(status);
    // Separates no priority, which leaves label and colour empty, from an unusual one: 9 still
    // reads "Prioridade 9" and takes the "tertiary" colour.
    const bool hasPriority = present(item, "priority");
    v[QStringLiteral("priorityLabel")] = hasPriority ? QStringLiteral("Prioridade ") + textOf(item, "priority") : QString();
    v[QStringLiteral("priorityColor")] = hasPriority ? priorityColorRole(textOf(item, "priority")) : QString();
    v[QStringLiteral("observation")] = textOf(item, "observation");
    v[QStringLiteral("comments")] = textOf(item, "comments");
    v[QStringLiteral("image")] = textOf(item, "image");
    QVariantList rows;
    const QVariant created = detail_admin_rules::dateValue(item, "_createdDate", "createdAt");
    const QVariant updated = detail_admin_rules::dateValue(item, "_updatedDate", "updatedAt");
    const auto row = [&rows](const QString& label, const QString& value) {
        rows << QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
    };
    if (created.isValid()) row(QStringLiteral("Criado em"), formatDate(created));
    // A record never changed since its creation shows one date. The raw values are compared, not
    // the formatted texts, so a change within the same minute still gets its row.
    if (updated.isValid() && updated != created) row(QStringLiteral("Atualizado em"), formatDate(updated));
    if (present(item, "user")) row(QStringLiteral("Usuário"), textOf(item, "user"));
    if (present(item, "_id")) row(QStringLiteral("ID"), textOf(item, "_id"));
    v[QStringLiteral("infoRows")] = rows;
    return v;
}

}  // namespace velmar::adminpanel
