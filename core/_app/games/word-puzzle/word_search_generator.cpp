/*
 * Looks up the words of a theme and difficulty, and builds a square letter grid that hides a given
 * list of them. generate() clears the grid, lets place() look for a spot for one word after
 * another, then fills what is left with random letters. An empty cell means "free" throughout, so
 * the filling has to come last. m_grid and m_placed hold the latest result and start afresh with
 * another generate().
 */
#include "core/_app/games/word-puzzle/word_search_generator.h"

namespace velmar::games {

const QStringList& wordPuzzleDifficulties() {
    static const QStringList names{QStringLiteral("Fácil"), QStringLiteral("Médio"), QStringLiteral("Difícil")};
    return names;
}

QStringList wordPuzzleWords(const QString& theme, const QString& difficulty) {
    // The position in the difficulty list is also the slot in WordPuzzleTheme::words: "Médio" is 1
    // and reads words[1]. The two orders have to stay the same. An unknown name gives -1.
    const int level = int(wordPuzzleDifficulties().indexOf(difficulty));
    if (level < 0) return {};
    for (const WordPuzzleTheme& t : wordPuzzleThemes())
        if (t.name == theme) return t.words[size_t(level)];
    return {};
}

WordSearchGenerator::WordSearchGenerator(QStringList words, int side, std::shared_ptr<GameRandom> random)
    : m_words(std::move(words)), m_side(side), m_random(std::move(random)) {}

QPoint WordSearchGenerator::stepOf(WordDirection dir) {
    switch (dir) {
    case WordDirection::horizontal: return {1, 0};
    case WordDirection::vertical: return {0, 1};
    case WordDirection::diagonal: return {1, 1};
    }
    return {1, 0};
}

bool WordSearchGenerator::fits(const QList<QStringList>& grid, const QString& word, QPoint start, WordDirection dir) {
    const int side = int(grid.size());
    const QPoint step = stepOf(dir);
    for (int i = 0; i < word.size(); ++i) {
        const int x = start.x() + step.x() * i;
        const int y = start.y() + step.y() * i;
        // Checked before the cell is read. With side 10, a horizontal word of 5 letters from x = 6
        // reaches x = 10 at its last letter and is refused.
        if (x < 0 || y < 0 || x >= side || y >= side) return false;
        const QString& cell = grid[y][x];
        if (!cell.isEmpty() && cell != word.mid(i, 1)) return false;
    }
    return true;
}

// Overwrites without checking, so place() calls it after fits() has accepted the same start and
// direction.
void WordSearchGenerator::write(const QString& word, QPoint start, WordDirection dir) {
    const QPoint step = stepOf(dir);
    for (int i = 0; i < word.size(); ++i) m_grid[start.y() + step.y() * i][start.x() + step.x() * i] = word.mid(i, 1);
}

bool WordSearchGenerator::place(const QString& word) {
    constexpr WordDirection kDirections[] = {WordDirection::horizontal, WordDirection::vertical, WordDirection::diagonal};
    for (int attempt = 0; attempt < kRandomAttempts; ++attempt) {
        const WordDirection dir = kDirections[m_random->below(3)];
        const QPoint start(m_random->below(m_side), m_random->below(m_side));
        if (fits(m_grid, word, start, dir)) {
            write(word, start, dir);
            return true;
        }
    }
    // Chance found nothing: every position is tried before the word is given up.
    for (WordDirection dir : kDirections)
        for (int y = 0; y < m_side; ++y)
            for (int x = 0; x < m_side; ++x)
                if (fits(m_grid, word, {x, y}, dir)) {
                    write(word, {x, y}, dir);
                    return true;
                }
    // A word longer than the side ends here, as no start keeps it inside.
    return false;
}

QList<QStringList> WordSearchGenerator::generate() {
    m_grid = QList<QStringList>(m_side, QStringList(m_side, QString()));
    m_placed.clear();
    for (const QString& w : m_words) {
        // Composed form keeps an accented letter such as "Ã" in one QChar, hence in one cell. The
        // list of placed words keeps the spelling that was passed in.
        const QString word = w.toUpper().normalized(QString::NormalizationForm_C);
        if (place(word)) m_placed.append(w);
    }
    static const QString kAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (auto& row : m_grid)
        for (QString& cell : row)
            if (cell.isEmpty()) cell = kAlphabet.mid(m_random->below(26), 1);
    return m_grid;
}

}  // namespace velmar::games
