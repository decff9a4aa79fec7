/*
 * Turns the query of "/redirect" into a target location plus a record and replaces the current
 * page with it, at most once. The "extra" text is decoded, the target's fragments pick the record
 * type, and that type's codec builds the record from the JSON. Bad JSON or a rejected map costs
 * only the record; the target still opens. The controller reads its query when the timer begun by
 * start() fires, so later changes to it before then still count.
 */
#include "dashboard/settings/routers/custom_redirect.h"

#include "dashboard/settings/routers/router.h"

#include <QStringDecoder>
#include <QTimer>

namespace velmar::routers {

namespace {
std::optional<QString> strictUtf8(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end an error instead of input kept for a next
    // call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder works lazily: the conversion to QString does the decoding, so hasError() means
    // something only after it.
    QString text = decoder(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

std::optional<QString> fromBase64(const QString& text, QByteArray::Base64Options options) {
    // Base64 is plain ASCII; refusing the rest first keeps toLatin1() lossless.
    for (const QChar c : text)
        if (c.unicode() > 0x7f) return std::nullopt;
    // Without the abort flag Qt skips illegal characters, so nearly any text would pass as base64
    // and the later decoders would not get their turn.
    auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), options | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return strictUtf8(*decoded);
}

// Percent-decoding that refuses a "%" not followed by two hex digits.
std::optional<QString> fromPercentEncoding(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '%') continue;
        // "%2" at the end fails the length test (0 + 2 >= 2), while "%20" passes (2 < 3). The
        // uchar casts keep bytes above 0x7f from reaching isxdigit as negative values.
        if (i + 2 >= bytes.size() || !isxdigit(uchar(bytes[i + 1])) || !isxdigit(uchar(bytes[i + 2])))
            return std::nullopt;
        i += 2;
    }
    return strictUtf8(QByteArray::fromPercentEncoding(bytes));
}

// Last resort for text with a stray "%": %7B"a":"5%"%7D is refused by the strict decoder but
// becomes {"a":"5%"} here. No replacement yields a "%" or a hex digit, so one step cannot create
// an escape for the next.
QString replaceEscapes(QString text) {
    static const std::pair<const char*, const char*> escapes[] = {
        {"%20", " "}, {"%22", "\""}, {"%7B", "{"}, {"%7D", "}"}, {"%3A", ":"},
        {"%2C", ","}, {"%5B", "["},  {"%5D", "]"}, {"%5C", "\\"}, {"%2F", "/"},
    };
    for (const auto& [from, to] : escapes) text.replace(QLatin1String(from), QLatin1String(to));
    return text;
}

struct FragmentRule {
    QStringList fragments;
    QString type;
};
}  // namespace

// Strictest reading first, as each failure hands the text on. "eyJpZCI6MX0=" gives {"id":1} at the
// first step; raw JSON fails both base64 steps on its brace and, without a "%", passes the third
// unchanged.
QString decodeExtra(const QString& extra) {
    if (auto text = fromBase64(extra, QByteArray::Base64UrlEncoding)) return *text;
    if (auto text = fromBase64(extra, QByteArray::Base64Encoding)) return *text;
    if (auto text = fromPercentEncoding(extra)) return *text;
    return replaceEscapes(extra);
}

QString recordTypeForTarget(const QString& target) {
    static const QList<FragmentRule> rules = {
        {{QStringLiteral("/albums/detalhes/")}, QStringLiteral("Album")},
        {{QStringLiteral("/events/detalhes/"), QStringLiteral("/eventos/detalhes/")}, QStringLiteral("Event")},
        {{QStringLiteral("/news/detalhes/")}, QStringLiteral("News")},
        {{QStringLiteral("/ministries/detalhes/")}, QStringLiteral("Ministry")},
        {{QStringLiteral("/billboard/detalhes/")}, QStringLiteral("Billboard")},
        {{QStringLiteral("/downloads/detalhes/")}, QStringLiteral("Download")},
        {{QStringLiteral("/schedule/detalhes/")}, QStringLiteral("Schedule")},
        {{QStringLiteral("/online-worship/detalhes/")}, QStringLiteral("OnlineWorship")},
        {{QStringLiteral("/channels/detalhes/")}, QStringLiteral("Channel")},
        {{QStringLiteral("/online-radio/detalhes/")}, QStringLiteral("OnlineRadio")},
        {{QStringLiteral("/testimonials/detalhes/")}, QStringLiteral("Testimony")},
        {{QStringLiteral("/pastoral-care/detalhes/")}, QStringLiteral("PastoralCare")},
        {{QStringLiteral("/devotionals/detalhes/"), QStringLiteral("/devocionais/detalhes/"),
          QStringLiteral("/posts/detalhes/"), QStringLiteral("/notes/detalhes/")},
         QStringLiteral("PostEntity")},
        {{QStringLiteral("/peoples/detalhes/")}, QStringLiteral("People")},  // people
    };
    static const QList<FragmentRule> afterProfile = {
        {{QStringLiteral("/donations/detalhes/")}, QStringLiteral("DonationDetail")},
        {{QStringLiteral("/tickets/detalhes/")}, QStringLiteral("TicketDetail")},
        // The member's address routes are singular; the plural form is kept for old links.
        {{QStringLiteral("/addresses/detalhes/"), QStringLiteral("/address/detalhes/")}, QStringLiteral("Address")},
        {{QStringLiteral("/connections/detalhes/")}, QStringLiteral("People")},
    };
    // List order decides, not the position of the fragment in the target.
    const auto first = [&](const QList<FragmentRule>& list) -> QString {
        for (const FragmentRule& rule : list)
            for (const QString& fragment : rule.fragments)
                if (target.contains(fragment)) return rule.type;
        return {};
    };
    // These rules come before the profile test, so "/perfil/7/events/detalhes/3" is an Event, not
    // a User. A "/profile" target with "/detalhes/" is no User either and goes on to the second
    // list: "/profile/donations/detalhes/9" is a DonationDetail.
    if (QString type = first(rules); !type.isEmpty()) return type;
    if (target.contains(QLatin1String("/perfil/")) ||
        (target.contains(QLatin1String("/profile")) && !target.contains(QLatin1String("/detalhes/"))))
        return QStringLiteral("User");
    return first(afterProfile);
}

QVariant rebuildRecord(const QString& target, const QString& json, const RecordTypes& types) {
    const RecordTypes::Codec* codec = types.byName(recordTypeForTarget(target));
    if (!codec) return {};
    // With exceptions off, a syntax error gives a discarded value, tested below.
    const auto map = RecordTypes::Json::parse(json.toStdString(), nullptr, false);
    if (map.is_discarded() || !map.is_object()) return {};
    // A codec may throw on a map it cannot read.
    try {
        return codec->fromMap(map);
    } catch (...) {
        return {};
    }
}

RedirectPlan planRedirect(const QueryParams& query, const RecordTypes& types) {
    if (!query.contains(QStringLiteral("r"))) return {QStringLiteral("/"), {}};
    const QString target = query.value(QStringLiteral("r"));
    if (!query.contains(QStringLiteral("extra"))) return {target, {}};
    return {target, rebuildRecord(target, decodeExtra(query.value(QStringLiteral("extra"))), types)};
}

CustomRedirectController::CustomRedirectController(QObject* parent)
    : QObject(parent), m_router(Router::instance()) {}

void CustomRedirectController::setRouter(Router* router) {
    m_router = router;
}

void CustomRedirectController::setQuery(const QVariantMap& query) {
    if (query == m_query) return;
    m_query = query;
    emit queryChanged();
}

void CustomRedirectController::setShown(bool shown) {
    if (shown == m_shown) return;
    m_shown = shown;
    emit shownChanged();
}

// Only the first call starts the timer. With this object as its context, the timer does not fire
// once the controller is destroyed.
void CustomRedirectController::start() {
    if (m_started) return;
    m_started = true;
    QTimer::singleShot(kDelayMs, this, &CustomRedirectController::navigate);
}

void CustomRedirectController::navigate() {
    // The router is held by a QPointer, so one destroyed during the wait reads as null here.
    if (!m_shown || m_navigated || !m_router) return;
    m_navigated = true;
    emit navigatedChanged();
    // The plan starts as the root location, and a throw while planning puts it back, so the page
    // does not stay on "/redirect".
    RedirectPlan plan{QStringLiteral("/"), {}};
    try {
        QueryParams query;
        for (auto it = m_query.cbegin(); it != m_query.cend(); ++it) query.insert(it.key(), it.value().toString());
        plan = planRedirect(query);
    } catch (...) {
        plan = {QStringLiteral("/"), {}};
    }
    m_router->replace(plan.target, plan.record);
}

}  // namespace velmar::routers

#include "moc_custom_redirect.cpp"
