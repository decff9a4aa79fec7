#pragma once

#include "core/_app/games/game_random.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace velmar::games {

// One theme of the word search: the word lists of its three difficulties.
struct WordPuzzleTheme {
    QString name;
    std::array<QStringList, 3> words;  // "Fácil", "Médio", "Difícil"
};
const QList<WordPuzzleTheme>& wordPuzzleThemes();
const QStringList& wordPuzzleDifficulties();
// The words of a theme and difficulty; empty when the table has neither.
QStringList wordPuzzleWords(const QString& theme, const QString& difficulty);

enum class WordDirection { horizontal, vertical, diagonal };

// A word the player found: where the selection began and ended.
struct FoundWord {
    QPoint start;
    QPoint end;
};

// Hides words along rows, columns and the down-right diagonal of a square grid and fills the
// rest with A–Z. A word that finds no place is left out of `placedWords`.
class WordSearchGenerator {
public:
    static constexpr int kRandomAttempts = 100;

    WordSearchGenerator(QStringList words, int side, std::shared_ptr<GameRandom> random);

    // Rows of one-letter cells.
    QList<QStringList> generate();
    QStringList placedWords() const { return m_placed; }
    int side() const { return m_side; }

    // Every letter fits inside and meets an empty cell or the same letter.
    static bool fits(const QList<QStringList>& grid, const QString& word, QPoint start, WordDirection dir);
    static QPoint stepOf(WordDirection dir);

private:
    bool place(const QString& word);
    void write(const QString& word, QPoint start, WordDirection dir);

    QStringList m_words;
    int m_side;
    std::shared_ptr<GameRandom> m_random;
    QList<QStringList> m_grid;
    QStringList m_placed;
};

}  // namespace velmar::games
