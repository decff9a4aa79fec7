/*
 * Runs a round of feedback from screenshot to submitted(). open() starts an asynchronous grab of
 * the target, showScreenshot() resets the drawing and opens the overlay, and strokes are accepted
 * only while it is open. submit() copies the screenshot and strokes, closes the overlay, and has a
 * worker thread build the PNG. QML and C++ share the one instance, and the canvas repaints on its
 * signals.
 */
#include "core/shared/presenter/feedback/feedback_overlay.h"

#include "core/commons/theme/theme.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QQmlEngine>
#include <QQuickItemGrabResult>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace velmar::feedback {

namespace {
// Material orange, the seed of the overlay's own theme.
const QColor kOrange(0xFF, 0x98, 0x00);

QByteArray encodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
}  // namespace

FeedbackOverlay::FeedbackOverlay(QObject* parent) : QObject(parent) {
    const ThemeScheme scheme = Theme::schemeFor(kOrange, true);
    m_background = scheme.surface;
    m_sheet = scheme.surfaceContainerHigh.isValid() ? scheme.surfaceContainerHigh : scheme.surface;
    m_text = scheme.onSurface;
    m_accent = scheme.primary;
}

FeedbackOverlay* FeedbackOverlay::instance() {
    // Created on first use and kept until the process ends.
    static FeedbackOverlay* overlay = new FeedbackOverlay();
    return overlay;
}

FeedbackOverlay* FeedbackOverlay::create(QQmlEngine*, QJSEngine*) {
    // Without C++ ownership the QML engine would delete the shared instance along with itself.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void FeedbackOverlay::setTarget(QQuickItem* target) {
    if (m_target == target) return;
    m_target = target;
    emit targetChanged();
}

QVariantList FeedbackOverlay::colorList() const {
    QVariantList list;
    for (const QColor& c : FeedbackDrawing::colors()) list.append(c);
    return list;
}

void FeedbackOverlay::setColorIndex(int index) {
    index = qBound(0, index, int(FeedbackDrawing::colors().size()) - 1);
    if (index == m_colorIndex) return;
    m_colorIndex = index;
    emit colorIndexChanged();
}

qreal FeedbackOverlay::aspectRatio() const {
    return m_screenshot.isNull() ? 0.0 : qreal(m_screenshot.width()) / m_screenshot.height();
}

void FeedbackOverlay::open() {
    // m_grab doubles as the mark of a grab in progress, so a second call cannot start another one.
    if (m_opened || m_grab) return;
    if (!m_target || !m_target->window() || m_target->width() <= 0 || m_target->height() <= 0) {
        qWarning("velmar feedback: nothing to take a screenshot of");
        return;
    }
    // Rounded up to whole pixels: a width of 333.5 times 3 is 1000.5 and becomes 1001.
    const QSize size(int(std::ceil(m_target->width() * kPixelRatio)), int(std::ceil(m_target->height() * kPixelRatio)));
    m_grab = m_target->grabToImage(size);
    if (!m_grab) {
        qWarning("velmar feedback: the screenshot could not be taken");
        return;
    }
    connect(m_grab.data(), &QQuickItemGrabResult::ready, this, [this] {
        const QImage image = m_grab ? m_grab->image() : QImage();
        // Cleared on failure as well, otherwise the guard in open() would block every later call.
        m_grab.reset();
        if (image.isNull()) {
            qWarning("velmar feedback: the screenshot came back empty");
            return;
        }
        showScreenshot(image);
    });
    // A window that stops rendering never delivers the grab; let a later open() try again.
    QTimer::singleShot(5000, this, [this, pending = m_grab.toWeakRef()] {
        // The timer holds only a weak reference, so it does not keep a finished grab alive. The
        // comparison matters when a newer open() has started meanwhile: its grab must not be
        // dropped by the older timer.
        if (m_grab && m_grab == pending.toStrongRef()) m_grab.reset();
    });
}

void FeedbackOverlay::showScreenshot(const QImage& screenshot) {
    // The state is replaced before the signals go out, so their listeners read the new screenshot
    // together with an empty drawing.
    m_screenshot = screenshot;
    m_drawing.clear();
    setColorIndex(0);  // each opening starts with the first colour
    emit screenshotChanged();
    emit drawingChanged();
    if (!m_opened) {
        m_opened = true;
        emit openedChanged();
    }
}

void FeedbackOverlay::close() {
    m_drawing.clear();
    m_screenshot = QImage();
    emit drawingChanged();
    emit screenshotChanged();
    if (m_opened) {
        m_opened = false;
        emit openedChanged();
    }
}

void FeedbackOverlay::beginStroke(qreal x, qreal y) {
    if (!m_opened) return;
    // Turns the pen width into a fraction of the screenshot. A screenshot 1200 pixels wide is 400
    // units of content, so the pen is 4 / 400 = 0.01, which compose() paints as 12 pixels.
    const qreal logicalWidth = m_screenshot.width() / kPixelRatio;
    m_drawing.begin(m_colorIndex, QPointF(x, y), logicalWidth > 0 ? kPenWidth / logicalWidth : 0.01);
    emit drawingChanged();
}

void FeedbackOverlay::extendStroke(qreal x, qreal y) {
    if (!m_opened) return;
    m_drawing.extend(QPointF(x, y));
    emit drawingChanged();
}

void FeedbackOverlay::undo() {
    m_drawing.undo();
    emit drawingChanged();
}

void FeedbackOverlay::submit(const QString& text) {
    if (!m_opened) return;
    // Both copies must be taken before close(), which empties the members. Qt's implicit sharing
    // makes them cheap.
    const QImage screenshot = m_screenshot;
    const QList<FeedbackStroke> strokes = m_drawing.strokes();
    close();
    // Composing and encoding a full-size PNG takes long enough to stall a frame: off the UI thread.
    auto* watcher = new QFutureWatcher<QByteArray>(this);
    // Connected before setFuture(), so even a very quick job is not missed. With this as context
    // the handler runs on the overlay's own thread, and deleteLater() leaves the watcher usable
    // until the handler has returned.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, text] {
        watcher->deleteLater();
        emit submitted(QVariantMap{{QStringLiteral("text"), text}, {QStringLiteral("screenshot"), watcher->result()}});
    });
    // The job captures copies and touches no member, so the overlay can be opened and drawn on
    // again while it runs.
    watcher->setFuture(QtConcurrent::run([screenshot, strokes] {
        return encodePng(FeedbackDrawing::compose(screenshot, strokes));
    }));
}

}  // namespace velmar::feedback

#include "moc_feedback_overlay.cpp"
