/*
 * Plays a sliding and merging tile game on a square board. A move slides and merges the tiles,
 * adds the merged values to the score, drops one new tile and only then looks for the end of the
 * game; a move that shifts nothing stops before the last two steps. Board, score and end flag
 * share the changed() signal, and chance comes from the GameRandom passed in. The static helpers
 * hold no state and turn keys, drags, values and areas into directions, colours and sizes.
 */
#include "core/_app/games/2048/game_2048_data.h"

#include <algorithm>
#include <cmath>

namespace velmar::games {

Game2048Data::Game2048Data(std::shared_ptr<GameRandom> random, QObject* parent)
    : QObject(parent), m_random(std::move(random)) {
    // Has to run after m_random is set, since the first two tiles are drawn from it.
    resetGame();
}

QVariantList Game2048Data::cells() const {
    QVariantList out;
    for (const auto& row : m_board)
        for (int v : row) out.append(v);
    return out;
}

void Game2048Data::setBoard(const Board& board, int score) {
    m_board = board;
    // The size follows the given board, which must therefore be square.
    m_size = int(board.size());
    m_score = score;
    m_gameOver = false;
    emit changed();
}

void Game2048Data::resetGame() {
    m_board = Board(m_size, QList<int>(m_size, 0));
    m_score = 0;
    m_gameOver = false;
    addTile();
    addTile();
    emit changed();
}

void Game2048Data::setGridSize(int size) {
    if (size < 3 || size > 5 || size == m_size) return;
    // Set first, because resetGame builds the board from m_size; the running game and its score
    // are dropped.
    m_size = size;
    resetGame();
}

void Game2048Data::addTile() {
    QList<QPair<int, int>> empty;
    for (int r = 0; r < m_size; ++r)
        for (int c = 0; c < m_size; ++c)
            if (m_board[r][c] == 0) empty.append({r, c});
    if (empty.isEmpty()) return;
    // Two draws in a fixed order, first the cell and then the value, which a scripted source has
    // to match.
    const auto [r, c] = empty.at(m_random->below(int(empty.size())));
    m_board[r][c] = m_random->unit() < 0.9 ? 2 : 4;
    emit changed();
}

void Game2048Data::move(const QString& direction) {
    int dr = 0, dc = 0;
    if (direction == u"up") dr = -1;
    else if (direction == u"down") dr = 1;
    else if (direction == u"left") dc = -1;
    else if (direction == u"right") dc = 1;
    else return;

    // Cells in the order they are taken: nearest the edge the tiles move towards first.
    QList<QPair<int, int>> order;
    const int n = m_size;
    if (dc == 0) {
        for (int c = 0; c < n; ++c)
            for (int i = 1; i < n; ++i) order.append({dr < 0 ? i : n - 1 - i, c});
    } else {
        // Cells on the target edge cannot move and are left out: for n = 4 and "right", each row
        // gives columns 2, 1, 0.
        for (int r = 0; r < n; ++r)
            for (int i = 1; i < n; ++i) order.append({r, dc < 0 ? i : n - 1 - i});
    }
    const auto inside = [n](int r, int c) { return r >= 0 && r < n && c >= 0 && c < n; };

    bool moved = false;
    // The pair is a copy, so r and c can follow the tile as it slides.
    for (auto [r, c] : order) {
        if (m_board[r][c] == 0) continue;
        while (inside(r + dr, c + dc) && m_board[r + dr][c + dc] == 0) {
            m_board[r + dr][c + dc] = m_board[r][c];
            m_board[r][c] = 0;
            r += dr;
            c += dc;
            moved = true;
        }
        // The slide has ended at the edge or at another tile, and an equal one absorbs this tile.
        // "left" on 2 2 2 2 gives 4 4 0 0 and 8 points.
        if (inside(r + dr, c + dc) && m_board[r + dr][c + dc] == m_board[r][c]) {
            m_board[r + dr][c + dc] *= 2;
            m_score += m_board[r + dr][c + dc];
            m_board[r][c] = 0;
            moved = true;
        }
    }
    if (!moved) return;
    addTile();
    // Needs the new tile in place, as it may fill the last gap.
    checkGameOver();
    emit changed();
}

// Looking right and down is enough, since each neighbouring pair is met from its left or upper
// cell. The flag is only raised here; resetGame and setBoard lower it.
void Game2048Data::checkGameOver() {
    for (int r = 0; r < m_size; ++r)
        for (int c = 0; c < m_size; ++c) {
            const int v = m_board[r][c];
            if (v == 0) return;
            if (c + 1 < m_size && m_board[r][c + 1] == v) return;
            if (r + 1 < m_size && m_board[r + 1][c] == v) return;
        }
    m_gameOver = true;
    emit changed();
}

QString Game2048Data::keyDirection(int key) {
    switch (key) {
    case Qt::Key_Up: return QStringLiteral("up");
    case Qt::Key_Down: return QStringLiteral("down");
    case Qt::Key_Left: return QStringLiteral("left");
    case Qt::Key_Right: return QStringLiteral("right");
    default: return {};
    }
}

QString Game2048Data::swipeDirection(double vx, double vy) {
    // The stronger axis decides alone: (300, -200) gives "right", (40, -30) is too slow and gives
    // nothing. A tie counts as vertical.
    if (std::abs(vx) > std::abs(vy)) {
        if (vx > 50) return QStringLiteral("right");
        if (vx < -50) return QStringLiteral("left");
        return {};
    }
    if (vy > 50) return QStringLiteral("down");
    if (vy < -50) return QStringLiteral("up");
    return {};
}

QString Game2048Data::tileColor(int value, const QString& fallback) {
    switch (value) {
    case 2: return QStringLiteral("#B3E5FC");
    case 4: return QStringLiteral("#81D4FA");
    case 8: return QStringLiteral("#4FC3F7");
    case 16: return QStringLiteral("#29B6F6");
    case 32: return QStringLiteral("#03A9F4");
    case 64: return QStringLiteral("#039BE5");
    case 128: return QStringLiteral("#0288D1");
    case 256: return QStringLiteral("#0277BD");
    case 512: return QStringLiteral("#01579B");
    case 1024: return QStringLiteral("#1565C0");
    case 2048: return QStringLiteral("#0D47A1");
    default: return fallback;
    }
}

double Game2048Data::tileSide(double width, double height, int gridSize) {
    // One gap of 10 per tile and one more: 4 tiles take 50, so a 450 × 400 area gives min(100,
    // 87.5) = 87.5.
    const double gaps = 10.0 * gridSize + 10.0;
    return std::max(0.0, std::min((width - gaps) / gridSize, (height - gaps) / gridSize));
}

}  // namespace velmar::games

#include "moc_game_2048_data.cpp"
