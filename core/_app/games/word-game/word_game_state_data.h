#pragma once

#include "core/_app/games/game_random.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace velmar::games {

// One game of the five-letter word guess: six tries, each letter marked right, misplaced
// or absent, and the best state known per letter for the keys.
class WordGameStateData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The submitted tries, oldest first.
    Q_PROPERTY(QStringList guesses READ guesses NOTIFY changed)
    Q_PROPERTY(QString currentGuess READ currentGuess NOTIFY changed)
    // Per try, its five results: "correct", "present" or "absent".
    Q_PROPERTY(QVariantList results READ results NOTIFY changed)
    // The game was won or lost: letters and tries are no longer taken.
    Q_PROPERTY(bool ended READ ended NOTIFY changed)
public:
    enum class LetterResult { correct, present, absent };

    static constexpr int kWordLength = 5;
    static constexpr int kMaxTries = 6;

    explicit WordGameStateData(QObject* parent = nullptr) : WordGameStateData(GameRandom::system(), parent) {}
    explicit WordGameStateData(std::shared_ptr<GameRandom> random, QObject* parent = nullptr);

    static QStringList builtInWords();
    const QStringList& wordList() const { return m_words; }
    QString targetWord() const { return m_target; }
    QStringList guesses() const { return m_guesses; }
    QString currentGuess() const { return m_current; }
    QVariantList results() const;
    bool ended() const { return m_ended; }
    std::optional<QString> lastWord() const { return m_lastWord; }

    void selectNewWord();
    Q_INVOKABLE void addLetter(const QString& letter);
    Q_INVOKABLE void removeLetter();
    // Scores a complete try; the fifth letter submits at once, so this is for Enter.
    Q_INVOKABLE void submitGuess();
    QList<LetterResult> getLetterResults(int index) const;
    static QList<LetterResult> score(const QString& guess, const QString& target);
    // "correct", "present", "absent" or "" for a letter not tried yet.
    Q_INVOKABLE QString keyState(const QString& letter) const;
    Q_INVOKABLE void resetGame();
    // A physical key: Backspace, Enter or one letter A–Z; true when it was taken.
    Q_INVOKABLE bool handleKey(int key, const QString& text);

    // Tests: the hidden word.
    void setTargetWord(const QString& word) { m_target = word; }

signals:
    void changed();
    void won(const QString& word);
    void lost(const QString& word);

private:
    static QString nameOf(LetterResult r);

    std::shared_ptr<GameRandom> m_random;
    QStringList m_words;
    QString m_target;
    QStringList m_guesses;
    QString m_current;
    QHash<QString, LetterResult> m_states;
    std::optional<QString> m_lastWord;
    std::optional<QString> m_wordBeforeLast;
    bool m_ended = false;
};

}  // namespace velmar::games
