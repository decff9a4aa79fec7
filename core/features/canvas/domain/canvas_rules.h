#pragma once

#include "core/features/canvas/domain/entities/canvas_element.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

namespace velmar::canvas {

// Colours the editor offers (ARGB).
inline constexpr quint32 kTransparent = 0x00000000u;
inline constexpr quint32 kBlack = 0xFF000000u;
inline constexpr quint32 kWhite = 0xFFFFFFFFu;
inline constexpr quint32 kGrey = 0xFF9E9E9Eu;
inline constexpr quint32 kRed = 0xFFF44336u;
inline constexpr quint32 kGreen = 0xFF4CAF50u;
inline constexpr quint32 kBlue = 0xFF2196F3u;
inline constexpr quint32 kBlack12 = 0x1F000000u;
inline constexpr quint32 kBlack54 = 0x8A000000u;
inline constexpr quint32 kRed30 = 0x4DF44336u;
inline constexpr quint32 kBlue30 = 0x4D2196F3u;

// The bottom-right square of a layer's box that resizes it, and the smallest size a drag
// of it may leave (exclusive).
inline constexpr double kHandleSize = 20;

// "[#" five lower-case hexadecimal digits "]".
QString newLayerId();
TextSegment newTextSegment(const QString& text = QStringLiteral("Texto Exemplo"));
CanvasElement newTextElement(const QString& id);
CanvasElement newImageElement(const QString& id, const QString& imageUrl);

// What a size field accepts: a finite number greater than 0 ("1e3" included).
std::optional<double> readSize(const QString& text);

// The top-most layer whose box, taken without rotation or mirroring, holds the point; -1 for none.
int hitIndex(const QList<CanvasElement>& layers, QPointF point);

// A point of the canvas in the layer's own frame (0..width, 0..height before it is turned
// and mirrored), and back. Layers turn `rotation` degrees clockwise about the box's centre,
// then mirror.
QPointF toLayer(const CanvasElement& layer, QPointF canvasPoint);
QPointF fromLayer(const CanvasElement& layer, QPointF layerPoint);
// A movement on the canvas as the layer's own frame sees it.
QPointF deltaToLayer(const CanvasElement& layer, QPointF canvasDelta);

// The top-most layer whose drawn (turned and mirrored) box holds the point; -1 for none.
int drawnIndex(const QList<CanvasElement>& layers, QPointF point);
// True in the bottom-right handle square of the box (in the layer's own frame).
bool inResizeCorner(const CanvasElement& layer, QPointF layerPoint);
// The layer grown by the movement, or unchanged when either side would be 20 or less.
CanvasElement resizedBy(const CanvasElement& layer, QPointF delta);

// Every layer marked as selected only at `index` (-1: none).
QList<CanvasElement> selectOnly(const QList<CanvasElement>& layers, int index);

}  // namespace velmar::canvas
