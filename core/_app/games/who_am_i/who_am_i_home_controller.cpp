/*
 * Runs a quiz in which the player spells a name from a clue by turning letter wheels. Loading a
 * question draws an entry, builds its wheels and clears the verdict; letter picks then update the
 * selection, and checking compares the joined letters with the answer. The result text doubles as
 * the lock that lets a question count once, so loading has to clear it.
 */
#include "core/_app/games/who_am_i/who_am_i_home_controller.h"

#include "core/shared/presenter/containers/kit_session.h"
#include "core/shared/configs/globals.h"

namespace velmar::games {

WhoAmIHomeController::WhoAmIHomeController(std::shared_ptr<GameRandom> random, QObject* parent)
    : QObject(parent), m_random(std::move(random)) {
    // The signed-in state is read from the session on demand, so its signal is passed on as
    // changed to make bindings read it again.
    connect(presenter::KitSession::instance(), &presenter::KitSession::signedInChanged, this, &WhoAmIHomeController::changed);
    loadNewQuestion();
}

QVariantList WhoAmIHomeController::letterOptions() const {
    QVariantList out;
    for (const QStringList& wheel : m_question.letterOptions) out.append(wheel);
    return out;
}

bool WhoAmIHomeController::signedIn() const { return presenter::KitSession::instance()->signedIn(); }

void WhoAmIHomeController::loadNewQuestion() {
    const auto& bank = whoAmIQuestions();
    const SimpleWhoAmIQuestion& entry = bank.at(m_random->below(int(bank.size())));
    m_question = {entry.clue, entry.answer, generateLetterOptions(entry.answer, *m_random)};
    m_selected.clear();
    // Matches wheels that start on option 0; without this, a wheel the player never turns would
    // have no letter in the guess.
    for (const QStringList& wheel : m_question.letterOptions) m_selected.append(wheel.first());
    ++m_key;
    m_result.clear();
    m_right = false;
    emit questionChanged();
    emit changed();
}

void WhoAmIHomeController::selectLetter(int position, int option) {
    if (position < 0 || position >= m_selected.size()) return;
    const QStringList& wheel = m_question.letterOptions.at(position);
    if (option < 0 || option >= wheel.size()) return;
    m_selected[position] = wheel.at(option);
}

void WhoAmIHomeController::checkAnswer() {
    // Judged once per question.
    if (!m_result.isEmpty()) return;
    const QString guess = m_selected.join(QString()).toUpper().remove(QLatin1Char(' '));
    const QString answer = m_question.answer.toUpper().remove(QLatin1Char(' '));
    ++m_answered;
    m_right = guess == answer;
    if (m_right) {
        ++m_correct;
        m_result = QStringLiteral("Parabéns! Você acertou!");
    } else {
        m_result = QStringLiteral("Você errou!\nA resposta correta era: ") + m_question.answer;
    }
    emit changed();
}

void WhoAmIHomeController::tryAgain() { navigatorKey()->push(QStringLiteral("/suporte/ai/biblia"), m_question.clue); }

}  // namespace velmar::games

#include "moc_who_am_i_home_controller.cpp"
