#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmar::games {

// One verse-completion level: the passage with "______" per missing word.
struct PuzzleLevel {
    QString text;
    QStringList answers;
    QString reference;
    QString extraLetters;
};

const QList<PuzzleLevel>& biblePuzzles();
// Wheel letters the answers need: per character, the most any one answer uses.
int calculateRequiredLettersCount(const QStringList& answers);

// The letter wheel's geometry and hit test.
struct LetterWheel {
    static constexpr double kHitRadius = 30.0;
    // Centre of letter i of n on a wheel of width w: the first at the top, then clockwise.
    static QPointF centre(int index, int count, double width);
    // The letter under p, or none (strictly closer than kHitRadius).
    static QList<int> hits(QPointF p, int count, double width);
};

}  // namespace velmar::games
