#pragma once

#include "core/_app/games/game_random.h"
#include "core/_app/games/wordle/settings_wordle_game_page.h"

#include <QObject>
#include <QPointF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace velmar::games {

// Difficulty choice of the verse completion: which levels and how many distractors.
class WordleGameHomeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit WordleGameHomeController(QObject* parent = nullptr) : WordleGameHomeController(GameRandom::system(), parent) {}
    explicit WordleGameHomeController(std::shared_ptr<GameRandom> random, QObject* parent = nullptr)
        : QObject(parent), m_random(std::move(random)) {}

    // Indexes of biblePuzzles offered under "facil", "medio" or "dificil", in list order.
    static QList<int> levelsFor(const QString& difficulty);
    static int maxExtraLettersFor(const QString& difficulty);
    // {levels: shuffled indexes, maxExtraLetters}; empty (and the toast) when no level fits.
    // A QVariant holding the series' map (empty when no level fits), read as a plain object in QML.
    Q_INVOKABLE QVariant startGame(const QString& difficulty);

private:
    std::shared_ptr<GameRandom> m_random;
};

// One series of levels: the wheel letters, the blanks filled in order, drags and typed letters.
class WordleGameScreenController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Indexes into biblePuzzles, in play order; set once by the page.
    Q_PROPERTY(QVariantList levels READ levels WRITE setLevels NOTIFY levelChanged)
    Q_PROPERTY(int maxExtraLetters MEMBER m_maxExtra NOTIFY levelChanged)
    Q_PROPERTY(QString reference READ reference NOTIFY levelChanged)
    // The passage as pieces: {text} and {blank: i, shown, state ("filled", "current", "waiting")}.
    Q_PROPERTY(QVariantList pieces READ pieces NOTIFY progressChanged)
    // The wheel's letters, lower case, in wheel order.
    Q_PROPERTY(QStringList shuffledLetters READ shuffledLetters NOTIFY levelChanged)
    // Indexes picked up by the drag or the keyboard, in order.
    Q_PROPERTY(QVariantList selected READ selectedList NOTIFY selectionChanged)
    Q_PROPERTY(QString word READ word NOTIFY selectionChanged)
    Q_PROPERTY(bool signedIn READ signedIn CONSTANT)
public:
    explicit WordleGameScreenController(QObject* parent = nullptr) : WordleGameScreenController(GameRandom::system(), parent) {}
    explicit WordleGameScreenController(std::shared_ptr<GameRandom> random, QObject* parent = nullptr)
        : QObject(parent), m_random(std::move(random)) {}

    QVariantList levels() const;
    void setLevels(const QVariantList& levels);
    QString reference() const { return m_level.reference; }
    QVariantList pieces() const;
    QStringList shuffledLetters() const { return m_letters; }
    QVariantList selectedList() const;
    QString word() const;
    QStringList filled() const { return m_filled; }
    bool signedIn() const;

    Q_INVOKABLE void loadLevel(int index);
    // A formed word: fills the current blank when it is its answer.
    Q_INVOKABLE void onWordSelected(const QString& word);
    Q_INVOKABLE void goToNextLevel();
    Q_INVOKABLE QString assistantQuestion() const { return QStringLiteral("Explique o contexto de ") + m_level.reference; }
    Q_INVOKABLE void askAssistant();

    // The wheel: letter centres, and the drag over it.
    Q_INVOKABLE QPointF letterCentre(int index, double width) const;
    Q_INVOKABLE void dragStart(double x, double y, double width);
    Q_INVOKABLE void dragUpdate(double x, double y, double width);
    Q_INVOKABLE void dragEnd();
    // Keys: a letter picks a matching wheel letter not yet used, Backspace undoes, Enter submits.
    Q_INVOKABLE bool handleKey(int key, const QString& text);

signals:
    void levelChanged();
    void progressChanged();
    void selectionChanged();
    // Every blank of the level is filled (the dialog follows 500 ms later).
    void levelCompleted();
    void seriesCompleted();

private:
    void pickAt(QPointF p, double width);
    void submitSelection();

    std::shared_ptr<GameRandom> m_random;
    QList<int> m_levels;
    int m_maxExtra = 2;
    int m_index = 0;
    PuzzleLevel m_level;
    QStringList m_letters;
    QStringList m_filled;
    QList<int> m_selected;
};

}  // namespace velmar::games
