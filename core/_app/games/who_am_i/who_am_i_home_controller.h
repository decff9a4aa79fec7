#pragma once

#include "core/_app/games/who_am_i/who_am_i_questions.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace velmar::games {

// Who am I: a clue, one letter wheel per letter of the name, and the score.
class WhoAmIHomeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString clue READ clue NOTIFY questionChanged)
    // One list of five letters per wheel.
    Q_PROPERTY(QVariantList letterOptions READ letterOptions NOTIFY questionChanged)
    // Renewed with every question, so every wheel starts on its first option.
    Q_PROPERTY(int pickersKey READ pickersKey NOTIFY questionChanged)
    // Empty until "Verificar".
    Q_PROPERTY(QString resultMessage READ resultMessage NOTIFY changed)
    Q_PROPERTY(bool answeredRight READ answeredRight NOTIFY changed)
    Q_PROPERTY(int correctCount READ correctCount NOTIFY changed)
    Q_PROPERTY(int answeredCount READ answeredCount NOTIFY changed)
    // A user with a real id: "Conhecer história" is offered after a wrong answer.
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
public:
    explicit WhoAmIHomeController(QObject* parent = nullptr) : WhoAmIHomeController(GameRandom::system(), parent) {}
    explicit WhoAmIHomeController(std::shared_ptr<GameRandom> random, QObject* parent = nullptr);

    QString clue() const { return m_question.clue; }
    QString answer() const { return m_question.answer; }
    QVariantList letterOptions() const;
    int pickersKey() const { return m_key; }
    QString resultMessage() const { return m_result; }
    bool answeredRight() const { return m_right; }
    int correctCount() const { return m_correct; }
    int answeredCount() const { return m_answered; }
    bool signedIn() const;
    QStringList selectedLetters() const { return m_selected; }

    Q_INVOKABLE void loadNewQuestion();
    Q_INVOKABLE void selectLetter(int position, int option);
    Q_INVOKABLE void checkAnswer();
    Q_INVOKABLE void nextQuestion() { loadNewQuestion(); }
    // Opens the bible assistant with the clue.
    Q_INVOKABLE void tryAgain();

signals:
    void questionChanged();
    void changed();

private:
    std::shared_ptr<GameRandom> m_random;
    WhoAmIGameQuestion m_question;
    QStringList m_selected;
    int m_key = 0;
    QString m_result;
    bool m_right = false;
    int m_correct = 0;
    int m_answered = 0;
};

}  // namespace velmar::games
