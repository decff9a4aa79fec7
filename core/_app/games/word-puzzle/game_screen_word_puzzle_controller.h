#pragma once

#include "core/_app/games/word-puzzle/word_search_generator.h"

#include <QObject>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::games {

// The word search of one theme and difficulty: the grid, the drag selection and the words found.
class GameScreenWordPuzzleController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString theme READ theme WRITE setTheme NOTIFY setupChanged)
    Q_PROPERTY(QString dificulty READ dificulty WRITE setDificulty NOTIFY setupChanged)
    // The table knows the theme and difficulty; otherwise the page goes back to the list.
    Q_PROPERTY(bool valid READ valid NOTIFY setupChanged)
    Q_PROPERTY(QString title READ title NOTIFY setupChanged)
    Q_PROPERTY(int gridSize READ gridSize NOTIFY setupChanged)
    // The letters row by row.
    Q_PROPERTY(QStringList cells READ cells NOTIFY setupChanged)
    // The words to find that the grid holds, in list order.
    Q_PROPERTY(QStringList wordsToFind READ wordsToFind NOTIFY setupChanged)
    Q_PROPERTY(QStringList foundTexts READ foundTextList NOTIFY changed)
    // Lines to draw: {sx, sy, ex, ey} per found word, then the selection (when it spans cells).
    Q_PROPERTY(QVariantList foundLines READ foundLines NOTIFY changed)
    Q_PROPERTY(QVariantMap selectionLine READ selectionLine NOTIFY changed)
    // The keyboard's cell: the arrows move it, Space or Enter starts a selection there and ends it.
    Q_PROPERTY(QPoint cursor READ cursor NOTIFY changed)
public:
    static constexpr int kGridRounds = 20;

    explicit GameScreenWordPuzzleController(QObject* parent = nullptr)
        : GameScreenWordPuzzleController(GameRandom::system(), parent) {}
    explicit GameScreenWordPuzzleController(std::shared_ptr<GameRandom> random, QObject* parent = nullptr);

    QString theme() const { return m_theme; }
    void setTheme(const QString& theme);
    QString dificulty() const { return m_dificulty; }
    void setDificulty(const QString& dificulty);
    bool valid() const { return !m_allWords.isEmpty(); }
    QString title() const { return m_theme + QStringLiteral(" - ") + m_dificulty; }
    int gridSize() const { return m_size; }
    QStringList cells() const;
    const QList<QStringList>& grid() const { return m_grid; }
    QStringList wordsToFind() const { return m_words; }
    QStringList foundTextList() const;
    QVariantList foundLines() const;
    QVariantMap selectionLine() const;

    // Builds the grid: 8, 10 or 12 cells a side, at least the longest word.
    Q_INVOKABLE void setupGame();
    static int sideFor(const QString& dificulty, const QStringList& words);
    // Board point → grid point, clamped to the grid.
    Q_INVOKABLE static QPoint getGridPosition(double px, double py, double boardSide, int gridSize);
    Q_INVOKABLE void onPanStart(double px, double py, double boardSide);
    Q_INVOKABLE void onPanUpdate(double px, double py, double boardSide);
    Q_INVOKABLE void onPanEnd();
    QPoint cursor() const { return m_cursor; }
    // Clamped to the grid; while a selection is open it follows the cursor as a drag would.
    Q_INVOKABLE void moveCursor(int dx, int dy);
    Q_INVOKABLE void pickCursor();
    QString getSelectedWord() const;
    // Tests: a grid as it stands.
    void setGrid(const QList<QStringList>& grid, const QStringList& words);

signals:
    void setupChanged();
    void changed();
    // Every word found: the win dialog's text.
    void won(const QString& message);

private:
    std::shared_ptr<GameRandom> m_random;
    QString m_theme;
    QString m_dificulty;
    QStringList m_allWords;
    QStringList m_words;
    int m_size = 0;
    QList<QStringList> m_grid;
    QList<FoundWord> m_found;
    QSet<QString> m_foundTexts;
    std::optional<QPoint> m_start;
    std::optional<QPoint> m_end;
    QPoint m_cursor;

    void extendTo(QPoint candidate);
};

}  // namespace velmar::games
