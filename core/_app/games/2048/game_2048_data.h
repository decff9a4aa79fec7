#pragma once

#include "core/_app/games/game_random.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace velmar::games {

// The 2048 board: sliding, merging, the new tiles and the end of the game.
class Game2048Data : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Cells per side: 3, 4 or 5.
    Q_PROPERTY(int gridSize READ gridSize NOTIFY changed)
    // Tile values row by row (gridSize × gridSize); 0 is an empty cell.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed)
    Q_PROPERTY(int score READ score NOTIFY changed)
    // No move can change the board.
    Q_PROPERTY(bool isGameOver READ isGameOver NOTIFY changed)
public:
    using Board = QList<QList<int>>;

    explicit Game2048Data(QObject* parent = nullptr) : Game2048Data(GameRandom::system(), parent) {}
    explicit Game2048Data(std::shared_ptr<GameRandom> random, QObject* parent = nullptr);

    int gridSize() const { return m_size; }
    const Board& board() const { return m_board; }
    QVariantList cells() const;
    int score() const { return m_score; }
    bool isGameOver() const { return m_gameOver; }

    Q_INVOKABLE void resetGame();
    // 3, 4 or 5; another size does nothing, and so does the size in force.
    Q_INVOKABLE void setGridSize(int size);
    // "up", "down", "left" or "right"; any other text does nothing.
    Q_INVOKABLE void move(const QString& direction);
    void addTile();
    void checkGameOver();

    // The direction of an arrow key (a Qt::Key); empty for any other key.
    Q_INVOKABLE static QString keyDirection(int key);
    // The direction of a released drag from its velocity (px/s); empty when too slow.
    Q_INVOKABLE static QString swipeDirection(double vx, double vy);
    // Tile fill: shades of light blue and blue up to 2048; other values use `fallback`.
    Q_INVOKABLE static QString tileColor(int value, const QString& fallback);
    // Side of one tile on a board area of width × height.
    Q_INVOKABLE static double tileSide(double width, double height, int gridSize);

    // Tests: a board of the current size, set as it stands.
    void setBoard(const Board& board, int score = 0);

signals:
    void changed();

private:
    std::shared_ptr<GameRandom> m_random;
    int m_size = 4;
    Board m_board;
    int m_score = 0;
    bool m_gameOver = false;
};

}  // namespace velmar::games
