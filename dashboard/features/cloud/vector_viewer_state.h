#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QSvgRenderer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmar::cloud {

// The vector viewer's state: the drawing fetched to the file cache, its zoom (0.5 to 6 in steps
// of 0.25) and its tint. Every opening starts at 1.0, untinted, with the palette closed.
class VectorPageViewerCloudState : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The cloud file as a map; only "url" is read.
    Q_PROPERTY(QVariantMap file READ file WRITE setFile NOTIFY fileChanged)
    // The cached copy of the drawing; empty until fetched (and after a failed fetch).
    Q_PROPERTY(QUrl localFile READ localFile NOTIFY localFileChanged)
    Q_PROPERTY(double scale READ scale NOTIFY viewChanged)
    // Invalid: the drawing's own colours.
    Q_PROPERTY(QColor tint READ tint NOTIFY viewChanged)
    Q_PROPERTY(bool tinted READ tinted NOTIFY viewChanged)
    Q_PROPERTY(bool paletteOpen READ paletteOpen NOTIFY viewChanged)
    Q_PROPERTY(bool canZoomOut READ canZoomOut NOTIFY viewChanged)
    Q_PROPERTY(bool canZoomIn READ canZoomIn NOTIFY viewChanged)
    Q_PROPERTY(bool canReset READ canReset NOTIFY viewChanged)
    // The 20 tint colours, in order.
    Q_PROPERTY(QVariantList palette READ palette CONSTANT)

public:
    explicit VectorPageViewerCloudState(QObject* parent = nullptr);

    QVariantMap file() const { return m_file; }
    void setFile(const QVariantMap& file);
    QUrl localFile() const { return m_localFile; }
    double scale() const { return m_scale; }
    QColor tint() const { return m_tint; }
    bool tinted() const { return m_tint.isValid(); }
    bool paletteOpen() const { return m_paletteOpen; }
    bool canZoomOut() const;
    bool canZoomIn() const;
    bool canReset() const;
    QVariantList palette() const;

    // Fetches the drawing; a failure leaves the view empty.
    Q_INVOKABLE void start();
    Q_INVOKABLE void zoomOut();
    Q_INVOKABLE void zoomIn();
    Q_INVOKABLE void resetZoom();
    Q_INVOKABLE void togglePalette();
    // A palette index sets that tint; -1 is the no-tint cell. Either closes the palette.
    Q_INVOKABLE void chooseTint(int index);

signals:
    void fileChanged();
    void localFileChanged();
    void viewChanged();

private:
    void setScale(double scale);

    QVariantMap m_file;
    QUrl m_localFile;
    double m_scale = 1.0;
    QColor m_tint;
    bool m_paletteOpen = false;
};

// A local SVG file drawn centred and fitted, scaled about its centre, and, with a tint, every
// painted pixel in that colour (source-in). Works on the software scene graph.
class VectorPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY zoomChanged)
    // The file was read as a drawing.
    Q_PROPERTY(bool ready READ ready NOTIFY sourceChanged)

public:
    explicit VectorPicture(QQuickItem* parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    QColor tint() const { return m_tint; }
    void setTint(const QColor& tint);
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    bool ready() const { return m_renderer.isValid(); }

    // Where the drawing lands in a box of `box` at `zoom` (aspect kept, centred).
    static QRectF placement(const QSizeF& drawing, const QSizeF& box, double zoom);
    // The drawing rendered to an image of `size`, tinted when `tint` is valid.
    static QImage render(QSvgRenderer& renderer, const QSize& size, const QColor& tint);

    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void tintChanged();
    void zoomChanged();

private:
    QUrl m_source;
    QColor m_tint;
    double m_zoom = 1.0;
    QSvgRenderer m_renderer;
};

}  // namespace velmar::cloud
