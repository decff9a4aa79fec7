#pragma once

#include <QObject>
#include <QRandomGenerator>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::church_home {

// The welcome confetti: a blast in every direction from the top centre of its area, emitting
// for three seconds and then letting the pieces fall out.
class ConfettiBurst : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // {x, y, w, h, color, angle} per piece, in area coordinates.
    Q_PROPERTY(QVariantList particles READ particles NOTIFY particlesChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(double areaWidth MEMBER m_width NOTIFY areaChanged)
    Q_PROPERTY(double areaHeight MEMBER m_height NOTIFY areaChanged)
public:
    static constexpr int kFrameMs = 16;
    static constexpr int kEmitFrames = 3000 / kFrameMs;  // the controller's three seconds
    static constexpr int kPerEmission = 10;
    static constexpr double kEmissionFrequency = 0.02;
    static constexpr double kMinForce = 5, kMaxForce = 20;
    static constexpr double kGravity = 0.2;
    static constexpr double kDrag = 0.05;
    static const QStringList& colors();

    explicit ConfettiBurst(QObject* parent = nullptr);

    QVariantList particles() const;
    bool running() const { return m_running; }

    Q_INVOKABLE void play();
    Q_INVOKABLE void stop();
    // One frame of the simulation (the timer's tick).
    void step();

signals:
    void particlesChanged();
    void runningChanged();
    void areaChanged();

private:
    struct Piece {
        double x, y, vx, vy, w, h, angle, spin;
        QString color;
    };
    void emitPieces();
    double between(double lo, double hi) { return lo + m_random.generateDouble() * (hi - lo); }

    QTimer m_timer;
    QRandomGenerator m_random;
    QList<Piece> m_pieces;
    int m_frame = 0;
    bool m_running = false;
    double m_width = 400;
    double m_height = 600;
};

}  // namespace velmar::church_home
