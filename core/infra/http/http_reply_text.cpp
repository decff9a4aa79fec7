/*
 * Turns a reply's raw bytes into text, choosing the decoder from the content type's charset
 * parameter or, without one, from its media type.
 */
#include "core/infra/http/http_adapter.h"

#include <QStringDecoder>

namespace velmar {

QString HttpAdapter::decodeText(const QByteArray& body, const QByteArray& contentType) {
    QByteArray charset;
    const QList<QByteArray> parts = contentType.split(';');
    // Part 0 is the media type, so the search starts at 1; if charset appears twice, the last one
    // wins.
    for (int i = 1; i < parts.size(); ++i) {
        const QByteArray p = parts.at(i).trimmed();
        if (p.toLower().startsWith("charset=")) {
            charset = p.mid(8).trimmed();
            if (charset.startsWith('"') && charset.endsWith('"') && charset.size() >= 2)
                charset = charset.mid(1, charset.size() - 2);
        }
    }
    const QByteArray mime = parts.value(0).trimmed().toLower();
    if (charset.isEmpty()) {
        const bool isJson = mime == "application/json" || mime.endsWith("+json");
        return isJson ? QString::fromUtf8(body) : QString::fromLatin1(body);
    }
    QStringDecoder decoder(charset.constData());
    // An unknown charset name is read as UTF-8.
    if (!decoder.isValid()) return QString::fromUtf8(body);
    return decoder.decode(body);
}

}  // namespace velmar
