/*
 * Keeps the state of a word guessing game, from typed letters to the final win or loss. Letters
 * collect in the current guess until the fifth one submits it; the try is then scored against the
 * hidden word, stored, and merged into the per-letter states shown on the keys. Once a game has
 * ended, input is ignored until a reset draws another word. The two most recently drawn words
 * survive the reset so that they are not drawn again at once.
 */
#include "core/_app/games/word-game/word_game_state_data.h"

namespace velmar::games {

WordGameStateData::WordGameStateData(std::shared_ptr<GameRandom> random, QObject* parent)
    : QObject(parent), m_random(std::move(random)) {
    // Words of another length are dropped without notice, since a guess of five letters could
    // never equal them. The list has to be filled before the first word is drawn.
    for (const QString& w : builtInWords())
        if (w.size() == kWordLength) m_words.append(w);
    selectNewWord();
}

// Written without diacritics, as only A to Z can be typed ("GRACA", "UNCAO" among them).
QStringList WordGameStateData::builtInWords() {
    return {"CURAR", "JESUS", "ALTAR", "JUIZO", "GRATO", "HONRA", "SALMO", "REINO", "SANTO", "GRACA", "ISAAC",
            "ESTER", "ELIAS", "JONAS", "LUCAS", "PEDRO", "TIAGO", "PAULO", "JUDAS", "SALVA", "CREIO", "JOVEM",
            "VELHO", "UNCAO", "JEJUM", "LOUVO", "ADORO", "AVIVA", "PREGA", "CORPO", "TERRA", "ANJOS", "TREVA",
            "MORTE", "VOLTA", "NOIVA", "NOIVO", "JUSTO", "FIRME", "DOCIL", "MANSO", "TEMOR", "FORCA", "PODER",
            "SABIO", "AMIGO", "IRMAO", "VIDAS", "MARIA", "RAABE", "ABNER", "SILAS", "ALMAS", "CULTO", "AMADO",
            "JOSUE", "TENDA", "SINAI", "EGITO", "LOGOS", "TRONO", "SANTA", "LIVRO", "SEARA", "MAGOS", "COROA",
            "ORDEM", "IRMAO", "UNIDO", "FIEIS", "SALVO", "SELOS", "APOIO", "GRITO", "FRUTO", "CANAA", "BETEL",
            "EXODO", "HINOS", "CANTO", "AGAPE", "MANTO", "OBRAS", "UNGIR", "UNGIU", "FARAO", "AJUDA", "LAVAR",
            "BANDA", "GRUPO", "FALAR", "OUVIR", "FORTE", "AMADA", "VIVER", "LEVAR", "PEDRA", "TRIBO", "CHUVA",
            "CESTA", "SINAL", "LEITE", "MUNDO", "ANIMO", "LUGAR", "TODOS", "COMEU", "VERBO", "MIRRA", "PESAR",
            "MENOS"};
}

// Draws until the word differs from the last two. This needs at least three different words in the
// list, or the loop might not end. On the first draw both remembered words are unset and compare
// unequal to any text.
void WordGameStateData::selectNewWord() {
    QString word;
    do {
        word = m_words.at(m_random->below(int(m_words.size())));
    } while (word == m_lastWord || word == m_wordBeforeLast);
    m_target = word;
    // The older slot takes its value before the newer one is overwritten; in the other order both
    // would hold the same word.
    m_wordBeforeLast = m_lastWord;
    m_lastWord = word;
}

// Marks are worked out from the stored guesses at each read, so there is no second copy to keep in
// step with them.
QVariantList WordGameStateData::results() const {
    QVariantList out;
    for (int i = 0; i < m_guesses.size(); ++i) {
        QStringList row;
        for (LetterResult r : getLetterResults(i)) row.append(nameOf(r));
        out.append(row);
    }
    return out;
}

void WordGameStateData::addLetter(const QString& letter) {
    if (m_ended || m_current.size() >= kWordLength || letter.size() != 1) return;
    m_current += letter.toUpper();
    emit changed();
    // The fifth letter is the try.
    if (m_current.size() == kWordLength) submitGuess();
}

void WordGameStateData::removeLetter() {
    if (m_ended || m_current.isEmpty()) return;
    m_current.chop(1);
    emit changed();
}

// Compares position by position. For the target SALMO, the guess MANSO gives present for M,
// correct for A, absent for N, present for S and correct for O.
QList<WordGameStateData::LetterResult> WordGameStateData::score(const QString& guess, const QString& target) {
    QList<LetterResult> out;
    for (int i = 0; i < guess.size(); ++i) {
        if (i < target.size() && guess.at(i) == target.at(i)) out.append(LetterResult::correct);
        else if (target.contains(guess.at(i))) out.append(LetterResult::present);
        else out.append(LetterResult::absent);
    }
    return out;
}

QList<WordGameStateData::LetterResult> WordGameStateData::getLetterResults(int index) const {
    if (index < 0 || index >= m_guesses.size()) return {};
    return score(m_guesses.at(index), m_target);
}

void WordGameStateData::submitGuess() {
    if (m_ended || m_current.size() != kWordLength) return;
    const QString guess = m_current;
    m_guesses.append(guess);
    const QList<LetterResult> marks = score(guess, m_target);
    for (int i = 0; i < guess.size(); ++i) {
        const QString letter = guess.mid(i, 1);
        const auto known = m_states.constFind(letter);
        // A key only moves up: correct is final, present can still become correct, and absent is
        // stored only for a letter with no state yet.
        if (known != m_states.constEnd() && *known == LetterResult::correct) continue;
        if (marks[i] == LetterResult::correct || marks[i] == LetterResult::present) m_states.insert(letter, marks[i]);
        else if (known == m_states.constEnd()) m_states.insert(letter, LetterResult::absent);
    }
    m_current.clear();
    const bool win = guess == m_target;
    // A right guess on the sixth try is a win, so the loss test excludes it first.
    const bool loss = !win && m_guesses.size() >= kMaxTries;
    m_ended = win || loss;
    // Sent before won or lost, so bindings already show the last try and the ended state when the
    // outcome is announced.
    emit changed();
    if (win) emit won(m_target);
    else if (loss) emit lost(m_target);
}

QString WordGameStateData::nameOf(LetterResult r) {
    switch (r) {
    case LetterResult::correct: return QStringLiteral("correct");
    case LetterResult::present: return QStringLiteral("present");
    case LetterResult::absent: return QStringLiteral("absent");
    }
    return {};
}

// States are stored under capitals, so the letter is raised before the lookup.
QString WordGameStateData::keyState(const QString& letter) const {
    const auto it = m_states.constFind(letter.toUpper());
    return it == m_states.constEnd() ? QString() : nameOf(*it);
}

void WordGameStateData::resetGame() {
    m_guesses.clear();
    m_current.clear();
    m_states.clear();
    m_ended = false;
    selectNewWord();
    emit changed();
}

// Backspace and Enter count as taken even when they change nothing, for instance on an empty
// guess. Anything else but a plain letter, such as "Ç", returns false and is left to the caller.
bool WordGameStateData::handleKey(int key, const QString& text) {
    if (key == Qt::Key_Backspace) {
        removeLetter();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        submitGuess();
        return true;
    }
    if (text.size() == 1) {
        const QChar c = text.at(0);
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) {
            addLetter(QString(c).toUpper());
            return true;
        }
    }
    return false;
}

}  // namespace velmar::games

#include "moc_word_game_state_data.cpp"
