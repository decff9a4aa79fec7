/*
 * Builds request addresses: a base, a question mark and a query that opens with origin=app and
 * continues with the caller's parameters. Both URL builders share query(), which turns each value
 * into text through parameterText and percent-encodes it. They differ in the base, taken from the
 * deployment settings in one and from the caller's address in the other.
 */
#include "core/main/factories/http/make_api_url.h"

#include "core/shared/configs/globals.h"

namespace velmar {

namespace {
bool unreserved(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
    case '-': case '_': case '.': case '!': case '~': case '*': case '\'': case '(': case ')': return true;
    default: return false;
    }
}

void appendEncoded(QByteArray& out, const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    // Unsigned bytes keep the shift below within 0 to 15, a valid index: é arrives as C3 A9 and
    // leaves as %C3%A9.
    for (const unsigned char c : text) {
        if (unreserved(c)) {
            out.append(static_cast<char>(c));
        } else {
            out.append('%');
            out.append(hex[c >> 4]);
            out.append(hex[c & 0x0F]);
        }
    }
}

QByteArray query(const Json& params) {
    QByteArray out("origin=app");
    if (params.is_null()) return out;
    for (const auto& [name, value] : params.items()) {
        // A list ids of 7 and 9 becomes &ids[0]=7&ids[1]=9; an empty list adds nothing.
        if (value.is_array()) {
            int i = 0;
            for (const Json& element : value) {
                out.append('&').append(name.data(), static_cast<qsizetype>(name.size()));
                out.append('[').append(QByteArray::number(i++)).append("]=");
                appendEncoded(out, parameterText(element));
            }
        } else {
            out.append('&').append(name.data(), static_cast<qsizetype>(name.size())).append('=');
            appendEncoded(out, parameterText(value));
        }
    }
    return out;
}
}  // namespace

QByteArray encodeUriComponent(const QByteArray& utf8) {
    QByteArray out;
    appendEncoded(out, utf8.toStdString());
    return out;
}

std::string parameterText(const Json& value) {
    if (value.is_null()) return "null";
    // Strings are taken raw, since dump() would put JSON quotes around them.
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

QString makeApiUrl(const QString& path, const Json& params) {
    return DeploymentSettings::gatewayBaseUrl(startup().devGateway) + path + QLatin1Char('?') +
           QString::fromLatin1(query(params));
}

QString makeApiUrlExternal(const QString& url, const Json& params) {
    QString base = url;
    QString fragment;
    // The fragment is cut first, so a question mark inside it isn't taken for the query: f?a=1#top
    // becomes f?a=1&origin=app#top.
    if (const qsizetype hash = base.indexOf(QLatin1Char('#')); hash >= 0) {
        fragment = base.mid(hash);
        base.truncate(hash);
    }
    QString existing;
    if (const qsizetype q = base.indexOf(QLatin1Char('?')); q >= 0) {
        existing = base.mid(q + 1);
        base.truncate(q);
    }
    QString out = base + QLatin1Char('?');
    if (!existing.isEmpty()) out += existing + QLatin1Char('&');
    return out + QString::fromLatin1(query(params)) + fragment;
}

}  // namespace velmar
