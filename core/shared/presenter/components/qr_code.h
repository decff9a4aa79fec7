#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace velmar::presenter {

// The modules of a QR code for a UTF-8 text (byte mode, error correction M), without quiet zone.
struct QrMatrix {
    int size = 0;  // modules per side; 0 when the text cannot be encoded (empty or too long)
    std::vector<bool> dark;
    bool at(int x, int y) const { return dark[static_cast<size_t>(y) * size + x]; }
    static QrMatrix encode(const QString& text);
};

// The code drawn on a square image of `side` pixels, each module a whole number of pixels where
// the side allows it, with the 4-module quiet zone readers need.
QImage renderQrImage(const QString& text, int side, const QColor& dark = Qt::black, const QColor& light = Qt::white);

// A QR code view: sharp at any size, since it is painted from the modules rather than scaled.
class QrCodeView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor background READ background WRITE setBackground NOTIFY backgroundChanged)
    // False when the text is empty or too long for a QR code.
    Q_PROPERTY(bool valid READ valid NOTIFY textChanged)
public:
    explicit QrCodeView(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QColor color() const { return m_color; }
    void setColor(const QColor& c);
    QColor background() const { return m_background; }
    void setBackground(const QColor& c);
    bool valid() const { return m_matrix.size > 0; }

    void paint(QPainter* painter) override;

signals:
    void textChanged();
    void colorChanged();
    void backgroundChanged();

private:
    QString m_text;
    QrMatrix m_matrix;
    QColor m_color = Qt::black;
    QColor m_background = Qt::white;
};

}  // namespace velmar::presenter
