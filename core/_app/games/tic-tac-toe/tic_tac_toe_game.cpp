/*
 * Runs a tic-tac-toe game for two people or against a computer that plays O. A tap goes to
 * makeMove, which places the mark, then settles a win or draw or passes the turn, and starts a
 * single-shot timer when the computer is next. On timeout autoMove picks a cell at random or by a
 * full search and comes back through makeMove, so both sides pass the same checks. A finished
 * board refuses moves until resetBoard.
 */
#include "core/_app/games/tic-tac-toe/tic_tac_toe_game.h"

#include <algorithm>

namespace velmar::games {

namespace detail_tic_tac_toe {
// Cells count row by row from 0 to 8: three rows, three columns, two diagonals.
constexpr int kLines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};

bool full(const TicTacToeGame::Board& board) {
    return std::none_of(board.begin(), board.end(), [](auto p) { return p == TicTacToeGame::Player::None; });
}
}  // namespace detail_tic_tac_toe

TicTacToeGame::TicTacToeGame(std::shared_ptr<GameRandom> random, QObject* parent)
    : QObject(parent), m_random(std::move(random)) {
    m_board.fill(Player::None);
    m_autoMove.setSingleShot(true);
    m_autoMove.setInterval(kComputerDelayMs);
    connect(&m_autoMove, &QTimer::timeout, this, &TicTacToeGame::autoMove);
}

void TicTacToeGame::setMode(const QString& mode) {
    // Any text but "Multiplayer" means a game against the computer.
    const bool single = mode != u"Multiplayer";
    if (single == m_singleplayer) return;
    m_singleplayer = single;
    emit changed();
}

void TicTacToeGame::setDifficulty(const QString& difficulty) {
    if (difficulty != u"Easy" && difficulty != u"Medium" && difficulty != u"Hard") return;
    if (difficulty == m_difficulty) return;
    m_difficulty = difficulty;
    emit changed();
}

QString TicTacToeGame::textOf(Player p) {
    switch (p) {
    case Player::X: return QStringLiteral("X");
    case Player::O: return QStringLiteral("O");
    case Player::None: break;
    }
    return {};
}

QStringList TicTacToeGame::boardTexts() const {
    QStringList out;
    for (Player p : m_board) out.append(textOf(p));
    return out;
}

void TicTacToeGame::tap(int index) {
    // Drops taps while the computer's O is due; autoMove calls makeMove directly and so is not
    // held back here.
    if (m_singleplayer && m_current != Player::X) return;
    makeMove(index);
}

void TicTacToeGame::makeMove(int index) {
    // A finished game waits for its dialog's "Continuar".
    if (m_ended || index < 0 || index > 8 || m_board[index] != Player::None) return;
    m_board[index] = m_current;
    // Tested before the full board, so a ninth mark that completes a line is a win and not a draw.
    // Only the player who just moved can have completed one.
    if (checkWin(m_board, m_current)) {
        (m_current == Player::X ? m_xWins : m_oWins) += 1;
        m_ended = true;
        emit changed();
        emit gameEnded(textOf(m_current) + QStringLiteral(" venceu!"));
        return;
    }
    if (detail_tic_tac_toe::full(m_board)) {
        ++m_draws;
        m_ended = true;
        emit changed();
        emit gameEnded(QStringLiteral("Empate!"));
        return;
    }
    m_current = m_current == Player::X ? Player::O : Player::X;
    emit changed();
    if (m_singleplayer && m_current == Player::O) m_autoMove.start();
}

void TicTacToeGame::resetBoard() {
    // Cancels a computer move still pending. The win and draw counts are kept.
    m_autoMove.stop();
    m_board.fill(Player::None);
    m_current = Player::X;
    m_ended = false;
    emit changed();
}

bool TicTacToeGame::checkWin(const Board& board, Player player) {
    for (const auto& line : detail_tic_tac_toe::kLines)
        if (board[line[0]] == player && board[line[1]] == player && board[line[2]] == player) return true;
    return false;
}

// Scores the position for O, clearing each tried cell again so the shared board comes back
// unchanged. Depth favours quick wins and late losses: O winning with the move under test gives
// 10, with its next one 8, and X winning in between -9.
int TicTacToeGame::minimax(Board& board, int depth, bool oToMove) {
    if (checkWin(board, Player::O)) return 10 - depth;
    if (checkWin(board, Player::X)) return depth - 10;
    if (detail_tic_tac_toe::full(board)) return 0;
    // Lies outside the range of scores, so the first free cell replaces it.
    int best = oToMove ? -999 : 999;
    for (int i = 0; i < 9; ++i) {
        if (board[i] != Player::None) continue;
        board[i] = oToMove ? Player::O : Player::X;
        const int value = minimax(board, depth + 1, !oToMove);
        board[i] = Player::None;
        best = oToMove ? std::max(best, value) : std::min(best, value);
    }
    return best;
}

int TicTacToeGame::minimaxMove(Board board) {
    int best = -999;
    int chosen = 0;
    for (int i = 0; i < 9; ++i) {
        if (board[i] != Player::None) continue;
        board[i] = Player::O;
        const int value = minimax(board, 0, false);
        board[i] = Player::None;
        // The strict comparison keeps the lowest index among equals: against a lone X in the
        // centre, cell 0 already secures the draw and is chosen.
        if (value > best) {
            best = value;
            chosen = i;
        }
    }
    return chosen;
}

int TicTacToeGame::randomMove() const {
    QList<int> empty;
    for (int i = 0; i < 9; ++i)
        if (m_board[i] == Player::None) empty.append(i);
    // Needs a free cell, as below() takes a bound above 0; autoMove rules out a full board first.
    return empty.at(m_random->below(int(empty.size())));
}

void TicTacToeGame::autoMove() {
    if (m_ended || m_current != Player::O || detail_tic_tac_toe::full(m_board)) return;
    bool searched = m_difficulty == u"Hard";
    // Medium tosses a coin for each move, while Easy stays random.
    if (m_difficulty == u"Medium") searched = m_random->below(2) == 0;
    makeMove(searched ? minimaxMove(m_board) : randomMove());
}

}  // namespace velmar::games

#include "moc_tic_tac_toe_game.cpp"
