/*
 * Holds the editor's layers as a list model and turns each into values QML can draw. Layers come
 * in whole through replace, replaceAll, append and move, which change m_layers and tell Qt which
 * rows are affected. Views then ask data(), which picks one value per role and leaves runs to
 * layerMap and the transform to matrixOf. The mapping functions are static, so a layer can be
 * mapped without a model.
 */
#include "dashboard/features/canvas/canvas_layer_model.h"

#include <QColor>
#include <QRectF>

namespace velmar::canvas {

namespace detail_canvas_layer_model {
// Alpha is kept: 0x80FF0000 becomes red at alpha 128, where QColor's constructor from a QRgb would
// make it opaque.
QColor colourOf(quint32 argb) { return QColor::fromRgba(argb); }

// Same drawing: what a row shows, selection mark included.
bool drawsTheSame(const CanvasElement& a, const CanvasElement& b) {
    if (a.id != b.id || a.type != b.type || a.imageUrl != b.imageUrl || a.position != b.position ||
        a.width != b.width || a.height != b.height || a.rotation != b.rotation || a.flipHorizontal != b.flipHorizontal ||
        a.flipVertical != b.flipVertical || a.isSelected != b.isSelected || a.color != b.color)
        return false;
    // A layer with no run list equals one with an empty list, since layerMap gives an empty list
    // for both. The references below bind to existing lists, so no runs are copied.
    const QList<TextSegment> none;
    const QList<TextSegment>& ra = a.textSegments ? *a.textSegments : none;
    const QList<TextSegment>& rb = b.textSegments ? *b.textSegments : none;
    if (ra.size() != rb.size()) return false;
    for (qsizetype i = 0; i < ra.size(); ++i) {
        const TextSegment &x = ra.at(i), &y = rb.at(i);
        if (x.text != y.text || x.bold != y.bold || x.italic != y.italic || x.underline != y.underline ||
            x.textColor != y.textColor || x.backgroundColor != y.backgroundColor || x.hasOutline != y.hasOutline ||
            x.outlineColor != y.outlineColor)
            return false;
    }
    return true;
}
}  // namespace detail_canvas_layer_model

namespace dclm = detail_canvas_layer_model;

int CanvasLayerModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_layers.size()); }

QVariant CanvasLayerModel::data(const QModelIndex& index, int role) const {
    // Turns away an invalid index, one from another model and a row past the end, such as row 3 of
    // three layers, so at() stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const CanvasElement& e = m_layers.at(index.row());
    switch (role) {
    case LayerIdRole: return e.id;
    case KindRole: return e.type == ElementType::text ? QStringLiteral("text") : QStringLiteral("image");
    case TitleRole: return e.type == ElementType::text ? QStringLiteral("Texto") : QStringLiteral("Imagem");
    case BoxRole: return QRectF(e.position, QSizeF(e.width, e.height));
    case RotationRole: return e.rotation;
    case FlipHorizontalRole: return e.flipHorizontal;
    case FlipVerticalRole: return e.flipVertical;
    case SelectedRole: return e.isSelected;
    case OverlayRole: return dclm::colourOf(e.color);
    case ImageUrlRole: return e.imageUrl.value_or(QString());
    case SegmentsRole: return layerMap(e).value(QStringLiteral("segments"));
    case MatrixRole: return matrixOf(e);
    default: return {};
    }
}

QHash<int, QByteArray> CanvasLayerModel::roleNames() const {
    // QML delegates read roles by these names, so a new role needs an entry here as well as a case
    // in data().
    return {{LayerIdRole, "layerId"},     {KindRole, "kind"},
            {TitleRole, "title"},         {BoxRole, "box"},
            {RotationRole, "rotation"},   {FlipHorizontalRole, "flipHorizontal"},
            {FlipVerticalRole, "flipVertical"}, {SelectedRole, "selected"},
            {OverlayRole, "overlay"},     {ImageUrlRole, "imageUrl"},
            {SegmentsRole, "segments"},   {MatrixRole, "matrix"}};
}

void CanvasLayerModel::replace(int row, const CanvasElement& layer) {
    if (row < 0 || row >= m_layers.size()) return;
    m_layers[row] = layer;
    emit dataChanged(index(row), index(row));
}

void CanvasLayerModel::replaceAll(const QList<CanvasElement>& layers) {
    // Rows can be matched one to one only while the count stays. Otherwise the model is reset, and
    // countChanged follows endResetModel so that listeners read the new count.
    if (layers.size() != m_layers.size()) {
        beginResetModel();
        m_layers = layers;
        endResetModel();
        emit countChanged();
        return;
    }
    for (qsizetype i = 0; i < layers.size(); ++i) {
        // Compared before the old row is overwritten. The new layer is stored even when it draws
        // the same, so m_layers ends up as the list passed in.
        const bool same = dclm::drawsTheSame(m_layers.at(i), layers.at(i));
        m_layers[i] = layers.at(i);
        if (!same) emit dataChanged(index(int(i)), index(int(i)));
    }
}

void CanvasLayerModel::append(const CanvasElement& layer) {
    const int row = int(m_layers.size());
    beginInsertRows({}, row, row);
    m_layers.append(layer);
    endInsertRows();
    emit countChanged();
}

void CanvasLayerModel::move(int from, int to) {
    // beginMoveRows refuses a row moved onto itself, and endMoveRows must not follow a refused
    // begin.
    if (from == to || from < 0 || to < 0 || from >= m_layers.size() || to >= m_layers.size()) return;
    // Qt counts the destination before the move: one place later is to + 1.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    // QList takes the final place instead: moving row 1 to 2 passes 3 to beginMoveRows but 2 here.
    m_layers.move(from, to);
    endMoveRows();
}

// CanvasTextItem reads these same keys from its segments, so the two must change together.
QVariantMap CanvasLayerModel::runMap(const TextSegment& s) {
    return {{QStringLiteral("text"), s.text},
            {QStringLiteral("bold"), s.bold},
            {QStringLiteral("italic"), s.italic},
            {QStringLiteral("underline"), s.underline},
            {QStringLiteral("textColor"), dclm::colourOf(s.textColor)},
            {QStringLiteral("backgroundColor"), dclm::colourOf(s.backgroundColor)},
            {QStringLiteral("hasOutline"), s.hasOutline},
            {QStringLiteral("outlineColor"), dclm::colourOf(s.outlineColor)}};
}

QVariantMap CanvasLayerModel::layerMap(const CanvasElement& e) {
    QVariantList runs;
    if (e.textSegments)
        for (const TextSegment& s : *e.textSegments) runs.append(runMap(s));
    return {{QStringLiteral("id"), e.id},
            {QStringLiteral("kind"), e.type == ElementType::text ? QStringLiteral("text") : QStringLiteral("image")},
            {QStringLiteral("imageUrl"), e.imageUrl.value_or(QString())},
            {QStringLiteral("x"), e.position.x()},
            {QStringLiteral("y"), e.position.y()},
            {QStringLiteral("width"), e.width},
            {QStringLiteral("height"), e.height},
            {QStringLiteral("rotation"), e.rotation},
            {QStringLiteral("flipHorizontal"), e.flipHorizontal},
            {QStringLiteral("flipVertical"), e.flipVertical},
            {QStringLiteral("overlay"), dclm::colourOf(e.color)},
            {QStringLiteral("segments"), runs}};
}

QMatrix4x4 CanvasLayerModel::matrixOf(const CanvasElement& e) {
    // Item coordinates: the box is 0..width × 0..height. Turn first, then mirror.
    QMatrix4x4 m;
    // The calls reach a point in reverse order: centre to origin, turn, mirror, then back. In a
    // 100 × 50 box turned by 90 and flipped horizontally, (100, 25) becomes (50, 0), then (0, 50),
    // which the mirror leaves alone, and ends at (50, 75). Mirroring first would end at (50, -25).
    m.translate(float(e.width / 2), float(e.height / 2));
    m.scale(e.flipHorizontal ? -1.f : 1.f, e.flipVertical ? -1.f : 1.f);
    m.rotate(float(e.rotation), 0, 0, 1);
    m.translate(float(-e.width / 2), float(-e.height / 2));
    return m;
}

}  // namespace velmar::canvas

#include "moc_canvas_layer_model.cpp"
