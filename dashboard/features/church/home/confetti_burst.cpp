/*
 * Simulates falling confetti frame by frame and hands the pieces to the page as a list. play()
 * makes the first blast and starts the timer; step() moves the pieces, adds blasts at random and
 * calls stop() itself at the end. Speeds are in area units per frame, not per second, so another
 * kFrameMs also changes how fast the pieces seem to fall.
 */
#include "dashboard/features/church/home/confetti_burst.h"

#include <QVariantMap>

#include <cmath>

namespace velmar::church_home {

const QStringList& ConfettiBurst::colors() {
    static const QStringList palette{QStringLiteral("red"), QStringLiteral("blue"), QStringLiteral("green"),
                                     QStringLiteral("orange"), QStringLiteral("purple")};
    return palette;
}

ConfettiBurst::ConfettiBurst(QObject* parent) : QObject(parent), m_random(QRandomGenerator::securelySeeded()) {
    m_timer.setInterval(kFrameMs);
    connect(&m_timer, &QTimer::timeout, this, &ConfettiBurst::step);
}

QVariantList ConfettiBurst::particles() const {
    QVariantList out;
    out.reserve(m_pieces.size());
    for (const Piece& p : m_pieces)
        out.append(QVariantMap{{QStringLiteral("x"), p.x}, {QStringLiteral("y"), p.y}, {QStringLiteral("w"), p.w},
                               {QStringLiteral("h"), p.h}, {QStringLiteral("color"), p.color},
                               {QStringLiteral("angle"), p.angle}});
    return out;
}

void ConfettiBurst::play() {
    // A call during a run starts the count and the pieces over without a second runningChanged.
    m_frame = 0;
    m_pieces.clear();
    emitPieces();
    if (!m_running) {
        m_running = true;
        emit runningChanged();
    }
    m_timer.start();
    emit particlesChanged();
}

void ConfettiBurst::stop() {
    m_timer.stop();
    m_pieces.clear();
    emit particlesChanged();
    if (m_running) {
        m_running = false;
        emit runningChanged();
    }
}

void ConfettiBurst::emitPieces() {
    const double originX = m_width / 2;
    for (int i = 0; i < kPerEmission; ++i) {
        // y grows downwards, so about half of the pieces first fly up above the area and come back
        // by gravity.
        const double direction = between(0, 2 * M_PI);
        const double force = between(kMinForce, kMaxForce);
        const double scale = between(0, 1);
        // The values follow the field order of Piece. One scale sets both sides, which keeps them
        // at 2 to 1, from 20 x 10 up to 30 x 15.
        m_pieces.append({originX, 0, std::cos(direction) * force, std::sin(direction) * force, 20 + 10 * scale,
                         10 + 5 * scale, between(0, 360), between(-12, 12),
                         colors().at(int(m_random.bounded(int(colors().size()))))});
    }
}

void ConfettiBurst::step() {
    if (!m_running) return;
    ++m_frame;
    // kEmitFrames is 3000 / 16 = 187, so 186 frames with a chance of 0.02 add between three and
    // four blasts on average.
    if (m_frame < kEmitFrames && m_random.generateDouble() < kEmissionFrequency) emitPieces();
    for (Piece& p : m_pieces) {
        p.vx *= 1 - kDrag;
        // Drag limits the fall: at a speed of 4 the step gives 4 * 0.95 + 0.2 = 4 again.
        p.vy = p.vy * (1 - kDrag) + kGravity;
        p.x += p.vx;
        p.y += p.vy;
        p.angle += p.spin;
    }
    // Pieces that fell past the bottom are gone.
    m_pieces.removeIf([this](const Piece& p) { return p.y > m_height + 40; });
    emit particlesChanged();
    // The run ends once emission is over and no piece is left, at the latest at frame 374, after
    // about six seconds.
    if (m_frame >= kEmitFrames && (m_pieces.isEmpty() || m_frame >= 2 * kEmitFrames)) stop();
}

}  // namespace velmar::church_home

#include "moc_confetti_burst.cpp"
