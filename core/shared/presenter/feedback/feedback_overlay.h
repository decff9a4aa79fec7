#pragma once

#include "core/shared/presenter/feedback/feedback_drawing.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSharedPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QQuickItemGrabResult;

namespace velmar::feedback {

// The feedback overlay around the application: open() takes a screenshot of the wrapped
// content, the user draws on it and writes a text, and "Enviar" hands back
// submitted({"text": the text, "screenshot": PNG bytes of the drawn-on screenshot}).
// The screenshot is taken at pixelRatio times the content's size.
class FeedbackOverlay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // True from the moment the screenshot is shown until submit or close.
    Q_PROPERTY(bool opened READ opened NOTIFY openedChanged)
    // The content the screenshot is taken of; the overlay's scope sets it.
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QVariantList colors READ colorList CONSTANT)
    // Index into colors of the pen in use (0 = red).
    Q_PROPERTY(int colorIndex READ colorIndex WRITE setColorIndex NOTIFY colorIndexChanged)
    Q_PROPERTY(int strokeCount READ strokeCount NOTIFY drawingChanged)
    // Width / height of the screenshot; 0 while there is none.
    Q_PROPERTY(qreal aspectRatio READ aspectRatio NOTIFY screenshotChanged)
    Q_PROPERTY(qreal pixelRatio READ pixelRatio CONSTANT)
    // The overlay's own dark theme, seeded with orange.
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor sheetColor READ sheetColor CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    Q_PROPERTY(QColor accentColor READ accentColor CONSTANT)

public:
    static constexpr qreal kPixelRatio = 3.0;
    // Pen width in the content's own units.
    static constexpr qreal kPenWidth = 4.0;

    static FeedbackOverlay* instance();
    static FeedbackOverlay* create(QQmlEngine*, QJSEngine*);

    bool opened() const { return m_opened; }
    QQuickItem* target() const { return m_target; }
    void setTarget(QQuickItem* target);
    QVariantList colorList() const;
    int colorIndex() const { return m_colorIndex; }
    void setColorIndex(int index);
    int strokeCount() const { return int(m_drawing.strokes().size()); }
    qreal aspectRatio() const;
    qreal pixelRatio() const { return kPixelRatio; }
    QColor backgroundColor() const { return m_background; }
    QColor sheetColor() const { return m_sheet; }
    QColor textColor() const { return m_text; }
    QColor accentColor() const { return m_accent; }

    const QImage& screenshot() const { return m_screenshot; }
    const FeedbackDrawing& drawing() const { return m_drawing; }

    // Takes the screenshot and shows the overlay (nothing while one is open or being taken).
    Q_INVOKABLE void open();
    // Leaves without handing anything back; the drawing is dropped.
    Q_INVOKABLE void close();
    // Points are fractions of the screenshot (0..1 across, 0..1 down).
    Q_INVOKABLE void beginStroke(qreal x, qreal y);
    Q_INVOKABLE void extendStroke(qreal x, qreal y);
    Q_INVOKABLE void undo();
    // "Enviar": closes the overlay, then hands back the text and the drawn-on screenshot.
    Q_INVOKABLE void submit(const QString& text);

    // Tests: shows the overlay over a given screenshot, as open() does once it has one.
    void showScreenshot(const QImage& screenshot);

signals:
    void openedChanged();
    void targetChanged();
    void colorIndexChanged();
    void drawingChanged();
    void screenshotChanged();
    void submitted(const QVariantMap& feedback);

private:
    explicit FeedbackOverlay(QObject* parent = nullptr);

    QPointer<QQuickItem> m_target;
    QSharedPointer<QQuickItemGrabResult> m_grab;
    QImage m_screenshot;
    FeedbackDrawing m_drawing;
    bool m_opened = false;
    int m_colorIndex = 0;
    QColor m_background, m_sheet, m_text, m_accent;
};

}  // namespace velmar::feedback
