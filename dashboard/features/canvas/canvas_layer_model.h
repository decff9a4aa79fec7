#pragma once

#include "core/features/canvas/domain/entities/canvas_element.h"

#include <QAbstractListModel>
#include <QMatrix4x4>
#include <QtQml/qqmlregistration.h>

namespace velmar::canvas {

// The layers of the editor, bottom first. Every change replaces whole layers, and only the
// rows that changed are announced, so a drag redraws one layer.
class CanvasLayerModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the editor's controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        LayerIdRole = Qt::UserRole + 1,
        KindRole,        // "text" or "image"
        TitleRole,       // "Texto" or "Imagem"
        BoxRole,         // QRectF: position and size
        RotationRole,
        FlipHorizontalRole,
        FlipVerticalRole,
        SelectedRole,
        OverlayRole,     // QColor
        ImageUrlRole,
        SegmentsRole,    // list of run maps
        MatrixRole,      // QMatrix4x4 that turns, then mirrors, about the box's centre
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_layers.size()); }
    const QList<CanvasElement>& layers() const { return m_layers; }
    const CanvasElement& at(int row) const { return m_layers.at(row); }

    void replace(int row, const CanvasElement& layer);
    // Replaces every layer; rows whose content did not change are not announced when the
    // count stays (a new selection touches two rows, not all of them).
    void replaceAll(const QList<CanvasElement>& layers);
    void append(const CanvasElement& layer);
    void move(int from, int to);

    static QVariantMap runMap(const TextSegment& run);
    static QVariantMap layerMap(const CanvasElement& layer);
    static QMatrix4x4 matrixOf(const CanvasElement& layer);

signals:
    void countChanged();

private:
    QList<CanvasElement> m_layers;
};

}  // namespace velmar::canvas
