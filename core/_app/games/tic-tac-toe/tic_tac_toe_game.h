#pragma once

#include "core/_app/games/game_random.h"

#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <memory>

namespace velmar::games {

// Noughts and crosses for two people, or one person (X) against the computer (O).
class TicTacToeGame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "Singleplayer" or "Multiplayer"; set before the first move.
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY changed)
    // "Easy", "Medium" or "Hard"; the computer's strength.
    Q_PROPERTY(QString difficulty READ difficulty WRITE setDifficulty NOTIFY changed)
    // Nine cells row by row: "X", "O" or "".
    Q_PROPERTY(QStringList board READ boardTexts NOTIFY changed)
    Q_PROPERTY(QString currentPlayer READ currentPlayerText NOTIFY changed)
    Q_PROPERTY(int xWins READ xWins NOTIFY changed)
    Q_PROPERTY(int oWins READ oWins NOTIFY changed)
    Q_PROPERTY(int draws READ draws NOTIFY changed)
public:
    enum class Player { X, O, None };
    using Board = std::array<Player, 9>;

    explicit TicTacToeGame(QObject* parent = nullptr) : TicTacToeGame(GameRandom::system(), parent) {}
    explicit TicTacToeGame(std::shared_ptr<GameRandom> random, QObject* parent = nullptr);

    QString mode() const { return m_singleplayer ? QStringLiteral("Singleplayer") : QStringLiteral("Multiplayer"); }
    void setMode(const QString& mode);
    QString difficulty() const { return m_difficulty; }
    void setDifficulty(const QString& difficulty);
    QStringList boardTexts() const;
    QString currentPlayerText() const { return textOf(m_current); }
    int xWins() const { return m_xWins; }
    int oWins() const { return m_oWins; }
    int draws() const { return m_draws; }
    const Board& board() const { return m_board; }
    Player currentPlayer() const { return m_current; }
    bool computerPending() const { return m_autoMove.isActive(); }

    // A tap on a cell: in single-player only while X is to move.
    Q_INVOKABLE void tap(int index);
    // Plays the current player's mark on an empty cell and settles the game.
    void makeMove(int index);
    // Empty board, X to move, a pending computer move dropped; the counts stay.
    Q_INVOKABLE void resetBoard();

    static bool checkWin(const Board& board, Player player);
    // The hard computer's cell: the full search, lowest index among equals.
    static int minimaxMove(Board board);
    static int minimax(Board& board, int depth, bool oToMove);

    static constexpr int kComputerDelayMs = 500;

signals:
    void changed();
    // "X venceu!", "O venceu!" or "Empate!": the result dialog.
    void gameEnded(const QString& message);

private:
    static QString textOf(Player p);
    void autoMove();
    int randomMove() const;

    std::shared_ptr<GameRandom> m_random;
    bool m_singleplayer = true;
    QString m_difficulty = QStringLiteral("Easy");
    Board m_board;
    Player m_current = Player::X;
    bool m_ended = false;
    int m_xWins = 0;
    int m_oWins = 0;
    int m_draws = 0;
    QTimer m_autoMove;
};

}  // namespace velmar::games
