/*
 * Edits a stack of text and image layers on a canvas, and saves, loads and exports the design. The
 * layers live in m_layers, and m_selected is an index into it, with -1 for no selection, so code
 * that reorders or replaces layers must keep the two together. Edits to the selected layer build a
 * changed copy and pass it to replaceSelected, which stores it and emits the signals. A drag runs
 * through beginDrag, dragBy and endDrag. File work runs in coroutines that put disk access,
 * parsing and encoding on worker threads and touch the layers only after a guard check.
 */
#include "dashboard/features/canvas/canvas_editor_controller.h"

#include "core/features/canvas/domain/canvas_rules.h"
#include "core/shared/configs/deployment_settings.h"
#include "core/shared/presenter/state/quiet_run.h"
#include "core/shared/presenter/ui_feedback.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QQuickItemGrabResult>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>

#include <cmath>
#include <stdexcept>

namespace velmar::canvas {

namespace detail_canvas_editor_controller {
Q_LOGGING_CATEGORY(canvasLog, "velmar.canvas")

constexpr int kMessageMs = 4000;
// The capture is this many times the item's size on each side, so a 400 by 300 area gives a 1200
// by 900 image.
constexpr double kCaptureScale = 3;
constexpr int kJpegQuality = 90;

QVariantList colourList(std::initializer_list<quint32> colours) {
    QVariantList out;
    // fromRgba keeps the alpha byte; QColor's plain constructor from a number would make the
    // see-through overlay colours opaque.
    for (quint32 c : colours) out.append(QColor::fromRgba(c));
    return out;
}

// Milliseconds since the epoch, which keep the suggested names of successive exports apart.
QString stamp() { return QString::number(QDateTime::currentMSecsSinceEpoch()); }

// No parentheses in a label: Qt's own dialog takes the patterns from the first one, so
// "Layout (JSON) (*.json)" would look for files named "JSON)" and list none.
QString layoutFiles() { return QStringLiteral("Layout JSON"); }

// Builds the argument map for the file dialog with a single type group. The extension is given
// without a dot, as in "json".
QVariantMap typeGroup(const QString& label, const QString& extension) {
    return {{QStringLiteral("acceptedTypeGroups"),
             QVariantList{QVariantMap{{QStringLiteral("label"), label},
                                      {QStringLiteral("extensions"), QStringList{extension}}}}}};
}

// The chosen path, or empty when the user cancelled.
QCoro::Task<QString> askFileSelector(QString method, QVariantMap args) {
    QVariant chosen;
    try {
        // The method name and arguments are taken by value, so the coroutine owns them while the
        // dialog is open; references to the caller's temporaries would dangle.
        auto task = embedding::channel(QLatin1String(plugins::names::kFileSelector))->invokeMethod(method, args);
        chosen = co_await std::move(task);
    } catch (const embedding::ChannelError& e) {
        // The error code goes to the log only; the exception carries the text meant for the user.
        qCWarning(canvasLog) << "file dialog failed:" << e.code();
        throw std::runtime_error("Não foi possível abrir a janela de arquivos.");
    }
    co_return chosen.isNull() ? QString() : chosen.toString();
}

QCoro::Task<QString> askSavePath(QString suggestedName, QString label, QString extension) {
    QVariantMap args = typeGroup(label, extension);
    args.insert(QStringLiteral("suggestedName"), suggestedName);
    co_return co_await askFileSelector(QStringLiteral("getSavePath"), args);
}

// Written whole or not at all: a failed write leaves an older file of that name as it was.
bool writeWhole(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a false from
    // commit() also means the old file is still there.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// An empty optional means the file could not be opened. An empty file gives an empty array
// instead, which importLayout passes on to readLayout.
std::optional<QByteArray> readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

QByteArray encodeJpeg(const QImage& image) {
    // JPEG has no alpha: whatever is see-through lands on white, as it shows on screen.
    QImage opaque(image.size(), QImage::Format_RGB32);
    // Both images need the same pixel ratio. With 2 on the source and 1 here, a 1200 pixel wide
    // image would be drawn 600 wide and leave the rest white.
    opaque.setDevicePixelRatio(image.devicePixelRatio());
    opaque.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An empty array stands for a failed encoding; exportAsJpeg tests for it.
    if (!opaque.save(&buffer, "JPG", kJpegQuality)) return {};
    return bytes;
}

// Text such as "#ff0000" converts too. What cannot be converted gives an invalid colour, which
// updateSegment leaves out.
QColor runColour(const QVariant& v) { return v.value<QColor>(); }
}  // namespace detail_canvas_editor_controller

namespace dcec = detail_canvas_editor_controller;

CanvasEditorController::CanvasEditorController(QObject* parent)
    : presenter::PageController(parent), m_layers(new CanvasLayerModel(this)) {}

QVariantMap CanvasEditorController::selectedLayer() const {
    // Covers both no selection (-1) and an index past the end; the caller then gets an empty map.
    if (m_selected < 0 || m_selected >= m_layers->count()) return {};
    return CanvasLayerModel::layerMap(m_layers->at(m_selected));
}

int CanvasEditorController::segmentCount() const {
    if (m_selected < 0 || m_selected >= m_layers->count()) return 0;
    // Layers without text runs count as 0, the same as no selection.
    const auto& runs = m_layers->at(m_selected).textSegments;
    return runs ? int(runs->size()) : 0;
}

QVariantList CanvasEditorController::backgroundColors() {
    return dcec::colourList({kWhite, kGrey, kBlack, kRed, kGreen, kBlue});
}

QVariantList CanvasEditorController::overlayColors() {
    return dcec::colourList({kTransparent, kBlack12, kBlack54, kRed30, kBlue30});
}

void CanvasEditorController::setSelection(int index) {
    // The count has to be taken before m_selected changes, since segmentCount() reads the current
    // selection. Going from a layer with 2 runs to one without gives 2 and then 0, so both signals
    // go out; between two layers with 2 runs each, only selectionChanged does.
    const int before = segmentCount();
    m_selected = index;
    m_layers->replaceAll(selectOnly(m_layers->layers(), index));
    emit selectionChanged();
    if (segmentCount() != before) emit segmentCountChanged();
}

void CanvasEditorController::selectElement(int index) {
    // An index outside the list keeps the present selection; clearing it is left to deselectAll.
    if (index < 0 || index >= m_layers->count()) return;
    setSelection(index);
}

void CanvasEditorController::deselectAll() { setSelection(-1); }

void CanvasEditorController::appendSelected(const CanvasElement& layer) {
    m_layers->append(layer);
    // The new layer is the last one: with 2 layers before, the count is now 3 and index 2 is
    // selected.
    setSelection(m_layers->count() - 1);
}

void CanvasEditorController::addTextElement() { appendSelected(newTextElement(newLayerId())); }

void CanvasEditorController::addImageElement() {
    appendSelected(newImageElement(newLayerId(), DeploymentSettings::value("VELMAR_CANVAS_PLACEHOLDER_URL")));
}

void CanvasEditorController::moveUp() {
    // Stops at the last index and also when nothing is selected. With 3 layers, index 1 moves to
    // 2, and a second call returns here.
    if (m_selected < 0 || m_selected >= m_layers->count() - 1) return;
    m_layers->move(m_selected, m_selected + 1);
    // The selection follows the layer to its new index. It is still the same layer, so its run
    // count cannot have changed and needs no signal.
    ++m_selected;
    emit selectionChanged();
}

void CanvasEditorController::moveDown() {
    // Index 0 is already the lowest, and -1 means no selection; both return.
    if (m_selected <= 0 || m_selected >= m_layers->count()) return;
    m_layers->move(m_selected, m_selected - 1);
    --m_selected;
    emit selectionChanged();
}

void CanvasEditorController::replaceSelected(const CanvasElement& layer) {
    if (m_selected < 0 || m_selected >= m_layers->count()) return;
    // Taken before the replacement, because the new layer may have more or fewer runs than the old
    // one.
    const int before = segmentCount();
    m_layers->replace(m_selected, layer);
    emit selectionChanged();
    if (segmentCount() != before) emit segmentCountChanged();
}

void CanvasEditorController::setCanvasWidthText(const QString& text) {
    // Text that readSize turns down leaves the size as it was and emits nothing, so half-typed
    // input does no harm to the canvas.
    if (const auto v = readSize(text)) {
        m_canvasWidth = *v;
        emit canvasChanged();
    }
}

void CanvasEditorController::setCanvasHeightText(const QString& text) {
    if (const auto v = readSize(text)) {
        m_canvasHeight = *v;
        emit canvasChanged();
    }
}

void CanvasEditorController::setBackground(const QColor& colour) {
    m_background = colour.rgba();
    emit canvasChanged();
}

void CanvasEditorController::setLayerWidthText(const QString& text) {
    // Must come before at(), since -1 is no layer. The height, flip, overlay and rotation setters
    // begin with the same test.
    if (m_selected < 0) return;
    if (const auto v = readSize(text)) replaceSelected(m_layers->at(m_selected).copyWith({.width = *v}));
}

void CanvasEditorController::setLayerHeightText(const QString& text) {
    if (m_selected < 0) return;
    if (const auto v = readSize(text)) replaceSelected(m_layers->at(m_selected).copyWith({.height = *v}));
}

void CanvasEditorController::toggleFlipHorizontal() {
    if (m_selected < 0) return;
    const CanvasElement& e = m_layers->at(m_selected);
    replaceSelected(e.copyWith({.flipHorizontal = !e.flipHorizontal}));
}

void CanvasEditorController::toggleFlipVertical() {
    if (m_selected < 0) return;
    const CanvasElement& e = m_layers->at(m_selected);
    replaceSelected(e.copyWith({.flipVertical = !e.flipVertical}));
}

void CanvasEditorController::setRotation(double degrees) {
    // NaN or infinity is dropped here, before it can be stored in the layer.
    if (m_selected < 0 || !std::isfinite(degrees)) return;
    replaceSelected(m_layers->at(m_selected).copyWith({.rotation = degrees}));
}

void CanvasEditorController::setOverlay(const QColor& colour) {
    if (m_selected < 0) return;
    // rgba() keeps the alpha, which the see-through overlays depend on.
    replaceSelected(m_layers->at(m_selected).copyWith({.color = colour.rgba()}));
}

void CanvasEditorController::updateSegment(int index, const QVariantMap& c) {
    if (m_selected < 0) return;
    const CanvasElement& e = m_layers->at(m_selected);
    // The layer may have no runs at all, so that is tested before the index is compared with their
    // number.
    if (!e.textSegments || index < 0 || index >= e.textSegments->size()) return;
    TextSegment::Changes changes;
    // Tells a missing key from a false one: {"bold": false} sets the flag to false, while no
    // "bold" key leaves the change empty.
    const auto flag = [&c](const char* key) -> std::optional<bool> {
        const QString k = QLatin1String(key);
        return c.contains(k) ? std::optional<bool>(c.value(k).toBool()) : std::nullopt;
    };
    const auto colour = [&c](const char* key) -> std::optional<quint32> {
        const QString k = QLatin1String(key);
        if (!c.contains(k)) return std::nullopt;
        const QColor v = dcec::runColour(c.value(k));
        // A value that is no colour counts as a missing key, not as black.
        return v.isValid() ? std::optional<quint32>(v.rgba()) : std::nullopt;
    };
    if (c.contains(QStringLiteral("text"))) changes.text = c.value(QStringLiteral("text")).toString();
    changes.bold = flag("bold");
    changes.italic = flag("italic");
    changes.underline = flag("underline");
    changes.hasOutline = flag("hasOutline");
    changes.textColor = colour("textColor");
    changes.backgroundColor = colour("backgroundColor");
    changes.outlineColor = colour("outlineColor");
    // Works on a copy of the runs, so the change reaches the model through replaceSelected and its
    // signals are sent.
    QList<TextSegment> runs = *e.textSegments;
    runs[index] = runs.at(index).copyWith(changes);
    replaceSelected(e.copyWith({.textSegments = runs}));
}

void CanvasEditorController::addSegment() {
    if (m_selected < 0) return;
    const CanvasElement& e = m_layers->at(m_selected);
    if (e.type != ElementType::text) return;
    // A text layer without runs starts from an empty list. The count then goes up by one, so
    // replaceSelected also emits segmentCountChanged.
    QList<TextSegment> runs = e.textSegments.value_or(QList<TextSegment>{});
    runs.append(newTextSegment(QStringLiteral("Novo")));
    replaceSelected(e.copyWith({.textSegments = runs}));
}

void CanvasEditorController::onCanvasTapDown(QPointF point) {
    const int hit = hitIndex(m_layers->layers(), point);
    // A press that hits no layer clears the selection.
    if (hit >= 0) selectElement(hit);
    else deselectAll();
}

void CanvasEditorController::beginDrag(QPointF point) {
    // Chooses what the whole drag will do. Starting off every layer moves the selected one;
    // starting on a layer resizes that layer if the point is in its resize corner, and otherwise
    // does nothing.
    const int under = drawnIndex(m_layers->layers(), point);
    m_dragLayer = under;
    if (under < 0) {
        m_drag = DragKind::Move;
        return;
    }
    const CanvasElement& e = m_layers->at(under);
    // The point is first put into the layer's own coordinates, which is what the corner test works
    // with.
    m_drag = inResizeCorner(e, toLayer(e, point)) ? DragKind::Resize : DragKind::None;
}

void CanvasEditorController::dragBy(QPointF delta) {
    // A single NaN added to a position would stay in it through every later step.
    if (!std::isfinite(delta.x()) || !std::isfinite(delta.y())) return;
    if (m_drag == DragKind::Move) {
        if (m_selected < 0) return;
        const CanvasElement& e = m_layers->at(m_selected);
        // Each delta is added to the position already reached, so it must be the step since the
        // last call and not the distance from the start: (10, 20) with (5, -3) gives (15, 17).
        replaceSelected(e.copyWith({.position = e.position + delta}));
    } else if (m_drag == DragKind::Resize && m_dragLayer >= 0 && m_dragLayer < m_layers->count()) {
        const CanvasElement& e = m_layers->at(m_dragLayer);
        const CanvasElement grown = resizedBy(e, deltaToLayer(e, delta));
        // When the size comes out the same, the model is left alone and no signal is sent.
        if (grown.width == e.width && grown.height == e.height) return;
        // The layer being resized need not be the selected one, so this writes to m_dragLayer
        // directly; replaceSelected could change another layer.
        m_layers->replace(m_dragLayer, grown);
        if (m_dragLayer == m_selected) emit selectionChanged();
    }
}

void CanvasEditorController::endDrag() {
    // With the kind back to None, a late dragBy changes nothing.
    m_drag = DragKind::None;
    m_dragLayer = -1;
}

void CanvasEditorController::setLayersForTest(const QList<CanvasElement>& layers) {
    m_layers->replaceAll(layers);
    setSelection(-1);
}

void CanvasEditorController::showMessage(const QString& text) {
    presenter::UiFeedback::instance()->showToast(text, dcec::kMessageMs);
}

presenter::PageController::RunOptions CanvasEditorController::fileRun() {
    // Gives the three file jobs one way of reporting: their messages are shown as toasts by
    // showMessage.
    return presenter::quietRun([this](const QString& message) { showMessage(message); });
}

void CanvasEditorController::exportLayout() {
    // The design as it is now; edits made while the dialog is open go into the next save.
    const QByteArray bytes = writeLayout(m_layers->layers());
    run(
        [this, bytes](presenter::RequestGuard guard) -> QCoro::Task<void> {
            const QString name = QStringLiteral("canvas_layout_") + dcec::stamp() + QStringLiteral(".json");
            auto pending = dcec::askSavePath(name, dcec::layoutFiles(), QStringLiteral("json"));
            const QString path = co_await guard(std::move(pending));
            // A cancelled dialog ends the job without a message.
            if (path.isEmpty()) co_return;
            // Writes on a worker thread, so a slow disk does not hold up the interface.
            const bool written = co_await QtConcurrent::run(&dcec::writeWhole, path, bytes);
            // The worker's future is not wrapped in guard(), so the check is made by hand after
            // the wait. The file may already be written by then; only the message is skipped.
            guard.endUnlessCurrent();
            if (!written) throw std::runtime_error("Não foi possível salvar o layout.");
            showMessage(QStringLiteral("Layout salvo em: ") + QFileInfo(path).fileName());
        },
        fileRun());
}

void CanvasEditorController::importLayout() {
    run(
        [this](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto pending = dcec::askFileSelector(QStringLiteral("openFile"), dcec::typeGroup(dcec::layoutFiles(), QStringLiteral("json")));
            const QString path = co_await guard(std::move(pending));
            if (path.isEmpty()) co_return;
            const QString name = QFileInfo(path).fileName();
            const auto bytes = co_await QtConcurrent::run(&dcec::readWhole, path);
            guard.endUnlessCurrent();
            if (!bytes) {
                // Looks for the file only after reading has failed, to choose between the "could
                // not read" and "not found" texts.
                const QString why = QFileInfo::exists(path) ? QStringLiteral("Não foi possível ler o arquivo: ")
                                                            : QStringLiteral("Arquivo não encontrado: ");
                throw std::runtime_error((why + name).toStdString());
            }
            const auto layers = co_await QtConcurrent::run(&readLayout, *bytes);
            guard.endUnlessCurrent();
            if (!layers) throw std::runtime_error("Arquivo de layout inválido.");
            // Reached only once the whole file has been parsed, so a cancelled, unreadable or
            // invalid import leaves the current design in place.
            m_layers->replaceAll(*layers);
            // The old index belonged to the replaced list and could point at an unrelated layer.
            setSelection(-1);
            showMessage(QStringLiteral("Layout importado com sucesso!"));
        },
        fileRun());
}

void CanvasEditorController::exportAsJpeg(QQuickItem* canvasArea) {
    // A QPointer turns null when the item is destroyed, which the job checks before using it.
    QPointer<QQuickItem> area(canvasArea);
    run(
        [this, area](presenter::RequestGuard guard) -> QCoro::Task<void> {
            // Logs the exact reason and returns, rather than throws, the one general error shown
            // to the user; the callers write the throw, which also ends their branch.
            const auto failed = [](const QString& why) {
                qCWarning(dcec::canvasLog).noquote() << "Erro ao exportar imagem:" << why;
                return std::runtime_error("Não foi possível exportar a imagem.");
            };
            if (!area || !area->window() || area->width() <= 0 || area->height() <= 0) throw failed(QStringLiteral("no canvas"));
            const QSize size = (area->size() * dcec::kCaptureScale).toSize();
            QSharedPointer<QQuickItemGrabResult> grab = area->grabToImage(size);
            if (!grab) throw failed(QStringLiteral("capture refused"));
            // The image exists only after ready is emitted. The shared pointer keeps the grab
            // result alive during the wait.
            co_await qCoro(grab.data(), &QQuickItemGrabResult::ready);
            guard.endUnlessCurrent();
            const QImage image = grab->image();
            if (image.isNull()) throw failed(QStringLiteral("empty capture"));
            const QByteArray jpeg = co_await QtConcurrent::run(&dcec::encodeJpeg, image);
            guard.endUnlessCurrent();
            if (jpeg.isEmpty()) throw failed(QStringLiteral("JPEG encoding"));
            const QString name = QStringLiteral("exported_canvas_") + dcec::stamp() + QStringLiteral(".jpg");
            // The dialog opens after the capture, so edits made while it is open are not in the
            // saved picture.
            auto pending = dcec::askSavePath(name, QStringLiteral("Imagem JPEG"), QStringLiteral("jpg"));
            const QString path = co_await guard(std::move(pending));
            if (path.isEmpty()) co_return;
            const bool written = co_await QtConcurrent::run(&dcec::writeWhole, path, jpeg);
            guard.endUnlessCurrent();
            if (!written) throw failed(QStringLiteral("write"));
            showMessage(QStringLiteral("Imagem salva em: ") + QFileInfo(path).fileName());
        },
        fileRun());
}

}  // namespace velmar::canvas

#include "moc_canvas_editor_controller.cpp"
