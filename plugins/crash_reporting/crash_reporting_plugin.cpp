/*
 * Turns a reported error into one masked line on standard error. recordError passes the message
 * and the optional stack to reportLine, which masks each, joins its lines and limits the length;
 * handle() then prints the result if collection is on. The switch m_enabled starts off and lives
 * only in memory, so setCollectionEnabled has to come first in each run.
 */
#include "plugins/crash_reporting/crash_reporting_plugin.h"

#include "plugins/plugin_names.h"

#include <QRegularExpression>

#include <cstdio>

namespace velmar::plugins {

namespace {
constexpr int kMaxLength = 4000;

// Errors may quote a request or a header; none of that may reach the report.
QString masked(QString text) {
    static const QRegularExpression bearer(QStringLiteral("(Bearer|Basic)\\s+[^\\s\"',;]+"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression jwt(QStringLiteral("eyJ[A-Za-z0-9_-]*\\.[A-Za-z0-9_-]+\\.[A-Za-z0-9_-]*"));
    // The first group keeps the field name and separator, and the value goes: access_token=abc&x=1
    // becomes access_token=***&x=1.
    static const QRegularExpression secretField(
        QStringLiteral("(\"?\\b(?:[A-Za-z_]*token|password|senha|authorization|x-api-key|api[_-]?key|cvv|"
                       "card_?number|cardNumber|secret)\"?\\s*[:=]\\s*)(\"[^\"]*\"|[^\\s,;&}]+)"),
        QRegularExpression::CaseInsensitiveOption);
    // A JSON object is a request or reply body: keep only that one was there.
    static const QRegularExpression body(QStringLiteral("\\{[^{}]*\\}"));
    // Runs before secretField, whose unquoted value ends at a space. Authorization: Bearer abc
    // becomes Authorization: Bearer *** and then Authorization: *** ***; the other way round, abc
    // would remain.
    text.replace(bearer, QStringLiteral("\\1 ***"));
    text.replace(jwt, QStringLiteral("***"));
    text.replace(secretField, QStringLiteral("\\1***"));
    for (int guard = 0; guard < 16 && text.contains(body); ++guard) text.replace(body, QStringLiteral("{…}"));
    return text;
}

QString oneLine(QString text) {
    // The pair goes first, or a Windows line end would give two separators.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
    text.replace(QLatin1Char('\n'), QStringLiteral(" | "));
    text.replace(QLatin1Char('\r'), QStringLiteral(" | "));
    return text.trimmed();
}
}  // namespace

void CrashReportingPlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<CrashReportingPlugin>());
}

QString CrashReportingPlugin::reportLine(const QString& message, const QString& stack, bool fatal) {
    QString line = QStringLiteral("velmar crash report (%1): %2")
                       .arg(fatal ? QStringLiteral("fatal") : QStringLiteral("non-fatal"), oneLine(masked(message)));
    const QString trace = oneLine(masked(stack));
    if (!trace.isEmpty()) line += QStringLiteral(" | stack: ") + trace;
    // Cut after masking, as half a token might no longer match a pattern. A line of 4010
    // characters becomes 4000 plus the ellipsis.
    if (line.size() > kMaxLength) line = line.left(kMaxLength) + QStringLiteral("…");
    return line;
}

QCoro::Task<QVariant> CrashReportingPlugin::handle(QString method, QVariant args) {
    const QVariantMap a = args.toMap();
    if (method == QLatin1String("setCollectionEnabled")) {
        m_enabled = requireArg(args, "enabled").toBool();
        co_return true;
    }
    if (method == QLatin1String("isCollectionEnabled")) co_return m_enabled;
    if (method == QLatin1String("recordError")) {
        // A missing message fails even while collection is off.
        const QString message = requireArg(args, "message").toString();
        if (!m_enabled) co_return false;
        const QByteArray line =
            reportLine(message, a.value(QStringLiteral("stack")).toString(), a.value(QStringLiteral("fatal")).toBool())
                .toUtf8();
        std::fprintf(stderr, "%s\n", line.constData());
        std::fflush(stderr);
        co_return true;
    }
    unknownMethod(QLatin1String(names::kCrashReporting), method);
}

}  // namespace velmar::plugins
