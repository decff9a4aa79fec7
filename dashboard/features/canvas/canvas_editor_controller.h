#pragma once

#include "dashboard/features/canvas/canvas_layer_model.h"

#include "core/shared/presenter/state/page_controller.h"

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace velmar::canvas {

// The canvas editor: layers of text and images on a canvas of given proportions, edited on the
// user's machine and saved as a layout file or a JPEG picture where the user chooses.
class CanvasEditorController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmar::canvas::CanvasLayerModel* layers READ layers CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    // The selected layer as a map (id, kind, imageUrl, x, y, width, height, rotation, flips,
    // overlay, segments); empty when none is selected.
    Q_PROPERTY(QVariantMap selectedLayer READ selectedLayer NOTIFY selectionChanged)
    Q_PROPERTY(int segmentCount READ segmentCount NOTIFY segmentCountChanged)
    Q_PROPERTY(double canvasWidth READ canvasWidth NOTIFY canvasChanged)
    Q_PROPERTY(double canvasHeight READ canvasHeight NOTIFY canvasChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY canvasChanged)
    Q_PROPERTY(QVariantList backgroundColors READ backgroundColors CONSTANT)
    Q_PROPERTY(QVariantList overlayColors READ overlayColors CONSTANT)

public:
    explicit CanvasEditorController(QObject* parent = nullptr);

    CanvasLayerModel* layers() const { return m_layers; }
    int selectedIndex() const { return m_selected; }
    QVariantMap selectedLayer() const;
    int segmentCount() const;
    double canvasWidth() const { return m_canvasWidth; }
    double canvasHeight() const { return m_canvasHeight; }
    QColor backgroundColor() const { return QColor::fromRgba(m_background); }
    static QVariantList backgroundColors();
    static QVariantList overlayColors();

    Q_INVOKABLE void selectElement(int index);
    Q_INVOKABLE void deselectAll();
    Q_INVOKABLE void addTextElement();
    Q_INVOKABLE void addImageElement();
    Q_INVOKABLE void moveUp();
    Q_INVOKABLE void moveDown();

    // Canvas and layer settings. Size texts count only as finite numbers above 0.
    Q_INVOKABLE void setCanvasWidthText(const QString& text);
    Q_INVOKABLE void setCanvasHeightText(const QString& text);
    Q_INVOKABLE void setBackground(const QColor& colour);
    Q_INVOKABLE void setLayerWidthText(const QString& text);
    Q_INVOKABLE void setLayerHeightText(const QString& text);
    Q_INVOKABLE void toggleFlipHorizontal();
    Q_INVOKABLE void toggleFlipVertical();
    Q_INVOKABLE void setRotation(double degrees);
    Q_INVOKABLE void setOverlay(const QColor& colour);

    // Runs of the selected text layer. `changes` holds any of the run's keys (text, bold, italic,
    // underline, hasOutline, textColor, backgroundColor, outlineColor).
    Q_INVOKABLE void updateSegment(int index, const QVariantMap& changes);
    Q_INVOKABLE void addSegment();

    // Pointer on the canvas area, in its coordinates. A press that is released without
    // becoming a drag is a tap.
    Q_INVOKABLE void onCanvasTapDown(QPointF point);
    Q_INVOKABLE void beginDrag(QPointF point);
    Q_INVOKABLE void dragBy(QPointF delta);
    Q_INVOKABLE void endDrag();

    // The file operations ask where through the file dialogs; each ends in a message bar.
    Q_INVOKABLE void exportLayout();
    Q_INVOKABLE void importLayout();
    // `canvasArea`: the item that draws the canvas; captured at three pixels a point.
    Q_INVOKABLE void exportAsJpeg(QQuickItem* canvasArea);

    // Tests.
    void setLayersForTest(const QList<CanvasElement>& layers);

signals:
    void selectionChanged();
    void segmentCountChanged();
    void canvasChanged();

private:
    void replaceSelected(const CanvasElement& layer);
    void setSelection(int index);
    void appendSelected(const CanvasElement& layer);
    void showMessage(const QString& text);
    RunOptions fileRun();

    CanvasLayerModel* m_layers;
    int m_selected = -1;
    double m_canvasWidth = 800;
    double m_canvasHeight = 600;
    quint32 m_background = 0xFFFFFFFFu;
    enum class DragKind { None, Move, Resize };
    DragKind m_drag = DragKind::None;
    int m_dragLayer = -1;
};

}  // namespace velmar::canvas
