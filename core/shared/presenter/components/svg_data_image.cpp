/*
 * Base64 text is decoded and checked once, when it is set, and the accepted bytes are kept in
 * m_document. Each paint renders those bytes into an off-screen image, tints it and draws it
 * centred. An empty m_document means there is nothing to draw, both for paint and for the valid
 * property.
 */
#include "core/shared/presenter/components/svg_data_image.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace velmar::presenter {

SvgDataImage::SvgDataImage(QQuickItem* parent) : QQuickPaintedItem(parent) {}

QByteArray SvgDataImage::selfContainedSvg(const QString& base64) {
    // Decoding is strict: blanks around the text are trimmed, but a stray character or line break
    // inside it refuses the whole text.
    const auto decoded = QByteArray::fromBase64Encoding(base64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) return {};
    // The renderer would fetch linked images and styles; only inline data and in-document
    // references ("#id") may stay.
    QXmlStreamReader xml(decoded.decoded);
    bool root = false;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::DTD) return {};
        if (!xml.isStartElement()) continue;
        if (!root && xml.name() != QLatin1String("svg")) return {};
        root = true;
        for (const QXmlStreamAttribute& a : xml.attributes()) {
            // name() leaves out the namespace prefix, so href and xlink:href are both checked.
            if (a.name() != QLatin1String("href")) continue;
            const QStringView target = a.value();
            if (!target.startsWith(u'#') && !target.startsWith(QLatin1String("data:"))) return {};
        }
        if (xml.name() == QLatin1String("style") || xml.name() == QLatin1String("script")) {
            // Reads on past the element's end tag, children included, so the loop resumes after
            // it.
            const QString body = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (body.contains(QLatin1String("url(")) && !body.contains(QLatin1String("url(#"))) return {};
        }
    }
    if (xml.hasError() || !root) return {};
    // Well-formed XML is not enough; the renderer must also be able to load it.
    QSvgRenderer check(decoded.decoded);
    return check.isValid() ? decoded.decoded : QByteArray();
}

void SvgDataImage::setBase64(const QString& text) {
    if (text == m_base64) return;
    m_base64 = text;
    // Must be set before the signal, because valid is read again on base64Changed.
    m_document = selfContainedSvg(text);
    emit base64Changed();
    update();
}

void SvgDataImage::setColor(const QColor& color) {
    if (color == m_color) return;
    m_color = color;
    emit colorChanged();
    update();
}

void SvgDataImage::paint(QPainter* painter) {
    if (m_document.isEmpty() || width() <= 0 || height() <= 0) return;
    QSvgRenderer renderer(m_document);
    if (!renderer.isValid()) return;
    // Scaled to fit, centred, every drawn pixel in the one colour.
    QSizeF size = renderer.defaultSize();
    if (size.isEmpty()) size = QSizeF(width(), height());
    size.scale(width(), height(), Qt::KeepAspectRatio);
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // The image is sized in device pixels: 100x100 at ratio 2 gives 200x200, while the painter
    // below still works in 100x100 units.
    QImage image((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        renderer.render(&p, QRectF(QPointF(0, 0), size));
        // SourceIn keeps the alpha already drawn and replaces the colour, so transparent areas
        // stay transparent.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(QRectF(QPointF(0, 0), size), m_color);
    }
    const QPointF at((width() - size.width()) / 2, (height() - size.height()) / 2);
    painter->drawImage(QRectF(at, size), image);
}

}  // namespace velmar::presenter

#include "moc_svg_data_image.cpp"
