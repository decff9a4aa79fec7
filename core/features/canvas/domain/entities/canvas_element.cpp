/*
 * Saves canvas layers as JSON text and reads them back. writeLayout and readLayout handle the
 * whole list and pass each layer through toJson and fromJson, which do the same for its text
 * segments. Reading is strict: the small helpers throw DataFormatError with the key's name when a
 * value is absent, null or of the wrong kind. The list order is kept, which matters because the
 * layer rules treat the last one as top-most.
 */
#include "core/features/canvas/domain/entities/canvas_element.h"

#include "core/shared/domain/failure.h"

namespace velmar {

namespace detail_canvas_element {
// An absent key and an explicit null are treated alike. The result refers into the given map, so
// it must not outlive it.
const Json& required(const Json& map, const char* key) {
    const auto it = map.find(key);
    if (it == map.end() || it->is_null()) throw DataFormatError(QString::fromLatin1(key));
    return *it;
}
bool boolAt(const Json& map, const char* key) {
    const Json& v = required(map, key);
    if (!v.is_boolean()) throw DataFormatError(QString::fromLatin1(key));
    return v.get<bool>();
}
QString textAt(const Json& map, const char* key) {
    const Json& v = required(map, key);
    if (!v.is_string()) throw DataFormatError(QString::fromLatin1(key));
    return json::toQString(v.get_ref<const std::string&>());
}
// Any number.
double numberAt(const Json& map, const char* key) {
    const Json& v = required(map, key);
    if (!v.is_number()) throw DataFormatError(QString::fromLatin1(key));
    return v.get<double>();
}
// A real literal only: 50 is refused, 50.0 is read.
double realAt(const Json& map, const char* key) {
    const Json& v = required(map, key);
    if (!v.is_number_float()) throw DataFormatError(QString::fromLatin1(key));
    return v.get<double>();
}
// An integer of which only the low 32 bits count.
quint32 colourAt(const Json& map, const char* key) {
    const Json& v = required(map, key);
    // Tested first because is_number_integer is true for unsigned numbers as well. A negative
    // number wraps to the same bits: 4278190080 and -16777216 both give 0xFF000000.
    if (v.is_number_unsigned()) return quint32(v.get<quint64>() & 0xFFFFFFFFu);
    if (v.is_number_integer()) return quint32(quint64(v.get<qint64>()) & 0xFFFFFFFFu);
    throw DataFormatError(QString::fromLatin1(key));
}
}  // namespace detail_canvas_element

namespace dce = detail_canvas_element;

// Not the form used in the saved layout, where toJson writes plain "text" or "image".
QString elementTypeText(ElementType type) {
    return type == ElementType::text ? QStringLiteral("ElementType.text") : QStringLiteral("ElementType.image");
}

// Needs every key listed here; the member defaults do not stand in for a missing one.
TextSegment TextSegment::fromJson(const Json& map) {
    json::requireObject(map, "segment");
    TextSegment s;
    s.text = dce::textAt(map, "text");
    s.bold = dce::boolAt(map, "bold");
    s.italic = dce::boolAt(map, "italic");
    s.underline = dce::boolAt(map, "underline");
    s.textColor = dce::colourAt(map, "textColor");
    s.backgroundColor = dce::colourAt(map, "backgroundColor");
    s.hasOutline = dce::boolAt(map, "hasOutline");
    s.outlineColor = dce::colourAt(map, "outlineColor");
    return s;
}

Json TextSegment::toJson() const {
    Json map = Json::object();
    map["text"] = json::write(text);
    map["bold"] = bold;
    map["italic"] = italic;
    map["underline"] = underline;
    map["textColor"] = textColor;
    map["backgroundColor"] = backgroundColor;
    map["hasOutline"] = hasOutline;
    map["outlineColor"] = outlineColor;
    return map;
}

// Each test asks whether a value was given, not whether it is true, so bold can be switched off by
// passing false.
TextSegment TextSegment::copyWith(const Changes& c) const {
    TextSegment s = *this;
    if (c.text) s.text = *c.text;
    if (c.bold) s.bold = *c.bold;
    if (c.italic) s.italic = *c.italic;
    if (c.underline) s.underline = *c.underline;
    if (c.textColor) s.textColor = *c.textColor;
    if (c.backgroundColor) s.backgroundColor = *c.backgroundColor;
    if (c.hasOutline) s.hasOutline = *c.hasOutline;
    if (c.outlineColor) s.outlineColor = *c.outlineColor;
    return s;
}

CanvasElement CanvasElement::fromJson(const Json& map) {
    json::requireObject(map, "layer");
    CanvasElement e;
    e.id = dce::textAt(map, "id");
    const auto type = map.find("type");
    // Anything but the exact string "text", including a missing or non-string type, makes an image
    // layer. is_string has to come before get_ref, which throws on another kind of value.
    e.type = type != map.end() && type->is_string() && type->get_ref<const std::string&>() == "text" ? ElementType::text
                                                                                                    : ElementType::image;
    const auto runs = map.find("textSegments");
    // Absent and null both leave the segments at none, whereas any other value that is not an
    // array fails the layer.
    if (runs != map.end() && !runs->is_null()) {
        if (!runs->is_array()) throw DataFormatError(QStringLiteral("textSegments"));
        QList<TextSegment> list;
        for (const Json& run : *runs) list.append(TextSegment::fromJson(run));
        e.textSegments = list;
    }
    // A text layer leaves here with at least one segment, a default one if need be; an image layer
    // keeps none or an empty list as it was read.
    if (e.type == ElementType::text && (!e.textSegments || e.textSegments->isEmpty()))
        e.textSegments = QList<TextSegment>{TextSegment{}};
    e.imageUrl = json::readOptText(map, {"imageUrl"});
    // Positions must be written as real numbers, so 50 fails where 50.0 is read; width, height and
    // rotation accept both.
    e.position = QPointF(dce::realAt(map, "positionX"), dce::realAt(map, "positionY"));
    e.width = dce::numberAt(map, "width");
    e.height = dce::numberAt(map, "height");
    e.rotation = dce::numberAt(map, "rotation");
    e.flipHorizontal = dce::boolAt(map, "flipHorizontal");
    e.flipVertical = dce::boolAt(map, "flipVertical");
    e.color = dce::colourAt(map, "color");
    e.isSelected = dce::boolAt(map, "isSelected");
    return e;
}

Json CanvasElement::toJson() const {
    Json map = Json::object();
    map["id"] = json::write(id);
    map["type"] = type == ElementType::text ? "text" : "image";
    // None is saved as null and an empty list as [], so an image layer gets back exactly what it
    // had.
    if (textSegments) {
        Json runs = Json::array();
        for (const TextSegment& s : *textSegments) runs.push_back(s.toJson());
        map["textSegments"] = runs;
    } else {
        map["textSegments"] = nullptr;
    }
    map["imageUrl"] = json::write(imageUrl);
    // A floating value is dumped with a decimal point, 50 as 50.0, which is the form realAt
    // insists on when the layout is read again.
    map["positionX"] = double(position.x());
    map["positionY"] = double(position.y());
    map["width"] = width;
    map["height"] = height;
    map["rotation"] = rotation;
    map["flipHorizontal"] = flipHorizontal;
    map["flipVertical"] = flipVertical;
    map["color"] = color;
    map["isSelected"] = isSelected;
    return map;
}

// id, type and imageUrl are not among the changes applied, so a copy remains the same layer with
// the same kind of content.
CanvasElement CanvasElement::copyWith(const Changes& c) const {
    CanvasElement e = *this;
    if (c.textSegments) e.textSegments = *c.textSegments;
    if (c.position) e.position = *c.position;
    if (c.width) e.width = *c.width;
    if (c.height) e.height = *c.height;
    if (c.rotation) e.rotation = *c.rotation;
    if (c.flipHorizontal) e.flipHorizontal = *c.flipHorizontal;
    if (c.flipVertical) e.flipVertical = *c.flipVertical;
    if (c.isSelected) e.isSelected = *c.isSelected;
    if (c.color) e.color = *c.color;
    return e;
}

namespace canvas {

// Saves the selection marks too, although readLayout clears them.
QByteArray writeLayout(const QList<CanvasElement>& layers) {
    Json list = Json::array();
    for (const CanvasElement& e : layers) list.push_back(e.toJson());
    return QByteArray::fromStdString(list.dump());
}

// Gives none for text that is not valid JSON, the empty text included, or whose top level is not
// an array. "[]" is a valid layout and gives an empty list, so callers must tell the two apart.
std::optional<QList<CanvasElement>> readLayout(const QByteArray& text) {
    try {
        const Json list = Json::parse(text.toStdString());
        if (!list.is_array()) return std::nullopt;
        QList<CanvasElement> layers;
        // isSelected must still be present as a boolean for fromJson, but its value is dropped so
        // that a loaded layout starts with nothing selected. A std::exception from one layer
        // discards those already read, so no partial list is returned.
        for (const Json& map : list) layers.append(CanvasElement::fromJson(map).copyWith({.isSelected = false}));
        return layers;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace canvas

}  // namespace velmar
