/*
 * Runs a word search from grid building to the last word found. Theme and difficulty choose the
 * word list, and setting up the game then lays those words into a grid. Dragging and the keyboard
 * cursor share one selection, a start and an end cell kept on a straight or diagonal line. Ending
 * the selection reads its letters, looks for an unfound word in either direction and clears both
 * cells.
 */
#include "core/_app/games/word-puzzle/game_screen_word_puzzle_controller.h"

#include <algorithm>
#include <cmath>

namespace velmar::games {

namespace detail_word_puzzle {
QVariantMap lineOf(QPoint a, QPoint b) {
    return {{QStringLiteral("sx"), a.x()}, {QStringLiteral("sy"), a.y()}, {QStringLiteral("ex"), b.x()}, {QStringLiteral("ey"), b.y()}};
}
int signOf(int v) { return (v > 0) - (v < 0); }
}  // namespace detail_word_puzzle

GameScreenWordPuzzleController::GameScreenWordPuzzleController(std::shared_ptr<GameRandom> random, QObject* parent)
    : QObject(parent), m_random(std::move(random)) {}

// Only the word list changes here; the grid stays as it was until setupGame runs.
void GameScreenWordPuzzleController::setTheme(const QString& theme) {
    if (theme == m_theme) return;
    m_theme = theme;
    m_allWords = wordPuzzleWords(m_theme, m_dificulty);
    emit setupChanged();
}

void GameScreenWordPuzzleController::setDificulty(const QString& dificulty) {
    if (dificulty == m_dificulty) return;
    m_dificulty = dificulty;
    m_allWords = wordPuzzleWords(m_theme, m_dificulty);
    emit setupChanged();
}

// Any text other than the two named levels gives 10. Lengths are taken in composed form, so an
// accented letter counts as one cell: an easy list with a nine-letter word gets a side of 9
// instead of 8.
int GameScreenWordPuzzleController::sideFor(const QString& dificulty, const QStringList& words) {
    int side = 10;
    if (dificulty == u"Fácil") side = 8;
    else if (dificulty == u"Difícil") side = 12;
    // A word longer than the grid could never be placed.
    for (const QString& w : words) side = std::max(side, int(w.normalized(QString::NormalizationForm_C).size()));
    return side;
}

void GameScreenWordPuzzleController::setupGame() {
    m_found.clear();
    m_foundTexts.clear();
    m_start.reset();
    m_end.reset();
    m_cursor = {};
    m_size = sideFor(m_dificulty, m_allWords);
    m_words.clear();
    // A grid that had to leave a word out is drawn again, a few times at most.
    for (int round = 0; round < kGridRounds; ++round) {
        WordSearchGenerator generator(m_allWords, m_size, m_random);
        QList<QStringList> grid = generator.generate();
        // Keeps the best grid so far, with m_words holding the words it contains. The first round
        // is taken even if nothing was placed, so there is always a grid. If the rounds place 8, 7
        // and 10 of 10 words, the second is discarded and the third ends the loop.
        if (round == 0 || generator.placedWords().size() > m_words.size()) {
            m_grid = std::move(grid);
            m_words = generator.placedWords();
        }
        if (m_words.size() == m_allWords.size()) break;
    }
    emit setupChanged();
    emit changed();
}

void GameScreenWordPuzzleController::setGrid(const QList<QStringList>& grid, const QStringList& words) {
    m_grid = grid;
    m_size = int(grid.size());
    m_words = words;
    m_found.clear();
    m_foundTexts.clear();
    emit setupChanged();
}

QStringList GameScreenWordPuzzleController::cells() const {
    QStringList out;
    for (const QStringList& row : m_grid) out += row;
    return out;
}

// Walks the word list because a QSet has no dependable order.
QStringList GameScreenWordPuzzleController::foundTextList() const {
    QStringList out;
    for (const QString& w : m_words)
        if (m_foundTexts.contains(w)) out.append(w);
    return out;
}

QVariantList GameScreenWordPuzzleController::foundLines() const {
    QVariantList out;
    for (const FoundWord& f : m_found) out.append(detail_word_puzzle::lineOf(f.start, f.end));
    return out;
}

QVariantMap GameScreenWordPuzzleController::selectionLine() const {
    if (!m_start || !m_end || *m_start == *m_end) return {};
    return detail_word_puzzle::lineOf(*m_start, *m_end);
}

// On a 300 wide board with 10 cells, each cell is 30: 95 falls in column 3, while 305 gives 10 and
// is clamped to 9. Rounding down and clamping keep a drag that leaves the board on its edge cells.
QPoint GameScreenWordPuzzleController::getGridPosition(double px, double py, double boardSide, int gridSize) {
    if (gridSize <= 0 || boardSide <= 0) return {0, 0};
    const double cell = boardSide / gridSize;
    const int x = std::clamp(int(std::floor(px / cell)), 0, gridSize - 1);
    const int y = std::clamp(int(std::floor(py / cell)), 0, gridSize - 1);
    return {x, y};
}

void GameScreenWordPuzzleController::onPanStart(double px, double py, double boardSide) {
    const QPoint p = getGridPosition(px, py, boardSide, m_size);
    m_start = p;
    m_end = p;
    emit changed();
}

void GameScreenWordPuzzleController::onPanUpdate(double px, double py, double boardSide) {
    if (!m_start) return;
    extendTo(getGridPosition(px, py, boardSide, m_size));
}

// Callers make sure a start cell is set, as it is dereferenced unchecked. From (2,2), the cell
// (5,5) is accepted as a diagonal, while (5,4) collapses the selection to (2,2).
void GameScreenWordPuzzleController::extendTo(QPoint candidate) {
    const int dx = candidate.x() - m_start->x();
    const int dy = candidate.y() - m_start->y();
    // Off every line through the start: the selection shrinks to the starting cell.
    if (!(dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy))) candidate = *m_start;
    // Pointer moves within one cell stop here and send no signal.
    if (m_end && candidate == *m_end) return;
    m_end = candidate;
    emit changed();
}

void GameScreenWordPuzzleController::moveCursor(int dx, int dy) {
    if (m_size <= 0) return;
    m_cursor = {std::clamp(m_cursor.x() + dx, 0, m_size - 1), std::clamp(m_cursor.y() + dy, 0, m_size - 1)};
    if (m_start) extendTo(m_cursor);
    emit changed();
}

// The first press opens a selection at the cursor; the second closes it through the same path as
// the end of a drag.
void GameScreenWordPuzzleController::pickCursor() {
    if (m_size <= 0) return;
    if (!m_start) {
        m_start = m_cursor;
        m_end = m_cursor;
        emit changed();
        return;
    }
    extendTo(m_cursor);
    onPanEnd();
}

QString GameScreenWordPuzzleController::getSelectedWord() const {
    if (!m_start || !m_end) return {};
    const int dx = m_end->x() - m_start->x();
    const int dy = m_end->y() - m_start->y();
    if (!(dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy))) return {};
    const int sx = detail_word_puzzle::signOf(dx);
    const int sy = detail_word_puzzle::signOf(dy);
    // The longer axis gives the number of steps, and both ends are included. From (4,1) to (1,4)
    // the step is (-1,+1) taken three times, which reads four letters. The grid is indexed by row
    // first, so y comes before x.
    const int steps = std::max(std::abs(dx), std::abs(dy));
    QString word;
    for (int i = 0; i <= steps; ++i) word += m_grid[m_start->y() + sy * i][m_start->x() + sx * i];
    return word;
}

void GameScreenWordPuzzleController::onPanEnd() {
    if (!m_start || !m_end) return;
    const QString selected = getSelectedWord();
    // Lets a word be dragged from its last letter to its first.
    QString reversed = selected;
    std::reverse(reversed.begin(), reversed.end());
    const auto matches = [this](const QString& text) {
        for (const QString& w : m_words)
            if (w.normalized(QString::NormalizationForm_C) == text && !m_foundTexts.contains(w)) return w;
        return QString();
    };
    QString word = matches(selected);
    if (word.isEmpty()) word = matches(reversed);
    if (!word.isEmpty()) {
        m_foundTexts.insert(word);
        m_found.append({*m_start, *m_end});
    }
    // Cleared whether or not a word matched, and only after the cells were copied into the found
    // line.
    m_start.reset();
    m_end.reset();
    emit changed();
    // Requires a word found by this very selection, so later drags on a finished grid do not
    // announce the win again.
    if (!word.isEmpty() && m_foundTexts.size() == m_words.size())
        emit won(QStringLiteral("Você encontrou todas as palavras do tema \"") + m_theme + QStringLiteral("\"!"));
}

}  // namespace velmar::games

#include "moc_game_screen_word_puzzle_controller.cpp"
