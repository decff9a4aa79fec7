#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace velmar::presenter {

// How much of a code may be damaged and still read: about 7, 15, 25 and 30 %.
enum class QrErrorCorrection { Low, Medium, Quartile, High };

// The modules of a QR code for a UTF-8 text (byte mode, smallest version that fits), without
// quiet zone.
struct QrMatrix {
    int size = 0;  // modules per side; 0 when the text cannot be encoded (empty or too long)
    std::vector<bool> dark;
    bool at(int x, int y) const { return dark[static_cast<size_t>(y) * size + x]; }
    // True inside one of the three 7 × 7 finder patterns (the "eyes").
    bool inEye(int x, int y) const;
    static QrMatrix encode(const QString& text, QrErrorCorrection level = QrErrorCorrection::Medium);
};

// How a code is drawn.
struct QrStyle {
    QrErrorCorrection level = QrErrorCorrection::Medium;
    int margin = -1;            // light border in pixels; below 0, the 4-module quiet zone
    bool roundModules = false;  // data modules as dots
    bool roundEyes = false;     // finder patterns as a ring around a dot
    QColor dark = Qt::black;
    QColor light = Qt::white;
};

// The code drawn on a square image of `side` pixels, each module a whole number of pixels where
// the side allows it.
QImage renderQrImage(const QString& text, int side, const QrStyle& style = {});
QImage renderQrImage(const QString& text, int side, const QColor& dark, const QColor& light = Qt::white);

// A QR code view: sharp at any size, since it is painted from the modules rather than scaled.
class QrCodeView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY styleChanged)
    Q_PROPERTY(QColor background READ background WRITE setBackground NOTIFY styleChanged)
    // QrCodeView.Low ... QrCodeView.High; Medium at first.
    Q_PROPERTY(ErrorCorrection errorCorrection READ errorCorrection WRITE setErrorCorrection NOTIFY textChanged)
    // Light border in pixels; -1 (the default) for the 4-module quiet zone.
    Q_PROPERTY(int margin READ margin WRITE setMargin NOTIFY styleChanged)
    Q_PROPERTY(bool roundModules READ roundModules WRITE setRoundModules NOTIFY styleChanged)
    Q_PROPERTY(bool roundEyes READ roundEyes WRITE setRoundEyes NOTIFY styleChanged)
    // False when the text is empty or too long for a QR code.
    Q_PROPERTY(bool valid READ valid NOTIFY textChanged)
public:
    enum ErrorCorrection { Low, Medium, Quartile, High };
    Q_ENUM(ErrorCorrection)

    explicit QrCodeView(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QColor color() const { return m_style.dark; }
    void setColor(const QColor& c);
    QColor background() const { return m_style.light; }
    void setBackground(const QColor& c);
    ErrorCorrection errorCorrection() const { return static_cast<ErrorCorrection>(m_style.level); }
    void setErrorCorrection(ErrorCorrection level);
    int margin() const { return m_style.margin; }
    void setMargin(int pixels);
    bool roundModules() const { return m_style.roundModules; }
    void setRoundModules(bool on);
    bool roundEyes() const { return m_style.roundEyes; }
    void setRoundEyes(bool on);
    bool valid() const { return m_matrix.size > 0; }

    void paint(QPainter* painter) override;

signals:
    void textChanged();
    void styleChanged();

private:
    void encode();
    template <typename T>
    void restyle(T& field, const T& value);

    QString m_text;
    QrMatrix m_matrix;
    QrStyle m_style;
};

}  // namespace velmar::presenter
