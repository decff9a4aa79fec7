#pragma once

#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

namespace velmar {

// The kind of a canvas layer; written as "text" or "image".
enum class ElementType { text, image };
QString elementTypeText(ElementType type);  // "ElementType.text"

// One run of text with one style. Colours are 32-bit ARGB.
struct TextSegment {
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    quint32 textColor = 0xFF000000u;
    quint32 backgroundColor = 0;
    bool hasOutline = false;
    quint32 outlineColor = 0xFFFFFFFFu;

    // Every key is required with its kind; a missing or mistyped one throws.
    static TextSegment fromJson(const Json& map);
    Json toJson() const;

    struct Changes {
        std::optional<QString> text;
        std::optional<bool> bold, italic, underline;
        std::optional<quint32> textColor, backgroundColor;
        std::optional<bool> hasOutline;
        std::optional<quint32> outlineColor;
    };
    TextSegment copyWith(const Changes& changes) const;
};

// One layer of the canvas: a box at `position` (top-left, logical pixels) of width × height,
// turned `rotation` degrees clockwise about its centre, then mirrored by the flips. A layer
// is the same layer only as the same object: there is no value equality.
struct CanvasElement {
    QString id;
    ElementType type = ElementType::text;
    std::optional<QList<TextSegment>> textSegments;  // text layers
    std::optional<QString> imageUrl;                 // image layers
    QPointF position;
    double width = 0;
    double height = 0;
    double rotation = 0;
    bool flipHorizontal = false;
    bool flipVertical = false;
    bool isSelected = false;
    quint32 color = 0;  // an image layer's overlay; fully transparent black draws nothing

    // Positions must be real literals ("50.0"); an integer there is refused. A text layer
    // without runs gets one empty run, so it can be drawn and edited.
    static CanvasElement fromJson(const Json& map);
    Json toJson() const;

    struct Changes {
        std::optional<QList<TextSegment>> textSegments;
        std::optional<QPointF> position;
        std::optional<double> width, height, rotation;
        std::optional<bool> flipHorizontal, flipVertical, isSelected;
        std::optional<quint32> color;
    };
    CanvasElement copyWith(const Changes& changes) const;
};

namespace canvas {
// A layout file: one compact JSON array of layers, bottom first.
QByteArray writeLayout(const QList<CanvasElement>& layers);
// The layers of a layout file with none selected; none when the text is not a JSON array of
// valid layers.
std::optional<QList<CanvasElement>> readLayout(const QByteArray& text);
}  // namespace canvas

}  // namespace velmar
