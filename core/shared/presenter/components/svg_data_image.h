#pragma once

#include <QByteArray>
#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// An SVG document that arrives as base64 text (a QR code from the service), drawn scaled to fit
// and painted in one colour. Nothing is loaded from outside: a document that refers to another
// file or address, or that does not read, draws nothing.
class SvgDataImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString base64 READ base64 WRITE setBase64 NOTIFY base64Changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // The document read and will be drawn.
    Q_PROPERTY(bool valid READ valid NOTIFY base64Changed)
public:
    explicit SvgDataImage(QQuickItem* parent = nullptr);

    QString base64() const { return m_base64; }
    void setBase64(const QString& text);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    bool valid() const { return !m_document.isEmpty(); }

    void paint(QPainter* painter) override;

    // The SVG bytes of base64 text when they are a self-contained document; empty otherwise.
    static QByteArray selfContainedSvg(const QString& base64);

signals:
    void base64Changed();
    void colorChanged();

private:
    QString m_base64;
    QByteArray m_document;
    QColor m_color = Qt::black;
};

}  // namespace velmar::presenter
