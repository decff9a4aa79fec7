/*
 * Runs the verse completion game from the choice of difficulty to the end of a series. The home
 * controller picks and shuffles level indexes, and the screen controller takes them through
 * setLevels(), which loads the first level. Drags and keys both collect wheel indexes in
 * m_selected; submitting turns them into a word and compares it with the answer of the current
 * blank. m_filled holds the solved answers, and its size is the index of that blank. Completion is
 * announced by signal, and goToNextLevel() moves on.
 */
#include "core/_app/games/wordle/wordle_game_controller.h"

#include "core/shared/presenter/containers/kit_session.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/configs/globals.h"

#include <QHash>

namespace velmar::games {

QList<int> WordleGameHomeController::levelsFor(const QString& difficulty) {
    QList<int> out;
    const auto& all = biblePuzzles();
    for (int i = 0; i < all.size(); ++i) {
        const PuzzleLevel& l = all.at(i);
        // 11 is also the wheel's capacity in loadLevel(). "paciente" with "benigno" needs 12
        // letters, two each of "e" and "n", so that level is not offered.
        if (calculateRequiredLettersCount(l.answers) > 11) continue;
        bool fits = false;
        // Lengths 5 and 6 split the one-answer levels without a gap: "amou" is "facil", "pastor"
        // is "medio". A difficulty with another name matches nothing and gives an empty list.
        if (difficulty == u"facil") fits = l.answers.size() == 1 && l.answers.first().size() <= 5;
        else if (difficulty == u"medio") fits = l.answers.size() == 1 && l.answers.first().size() >= 6;
        else if (difficulty == u"dificil") fits = l.answers.size() >= 2;
        if (fits) out.append(i);
    }
    return out;
}

int WordleGameHomeController::maxExtraLettersFor(const QString& difficulty) {
    if (difficulty == u"medio") return 5;
    if (difficulty == u"dificil") return 3;
    return 2;
}

QVariant WordleGameHomeController::startGame(const QString& difficulty) {
    QList<int> levels = levelsFor(difficulty);
    if (levels.isEmpty()) {
        presenter::UiFeedback::instance()->showToast(QStringLiteral("Nenhum nível compatível encontrado."));
        return QVariantMap();
    }
    m_random->shuffle(levels);
    QVariantList list;
    for (int i : levels) list.append(i);
    return QVariantMap{{QStringLiteral("levels"), list}, {QStringLiteral("maxExtraLetters"), maxExtraLettersFor(difficulty)}};
}

QVariantList WordleGameScreenController::levels() const {
    QVariantList out;
    for (int i : m_levels) out.append(i);
    return out;
}

void WordleGameScreenController::setLevels(const QVariantList& levels) {
    m_levels.clear();
    for (const QVariant& v : levels)
        if (v.toInt() >= 0 && v.toInt() < biblePuzzles().size()) m_levels.append(v.toInt());
    // The first wheel is built at once with the present m_maxExtra. A maxExtraLetters set
    // afterwards counts from the next loadLevel().
    if (!m_levels.isEmpty()) loadLevel(0);
}

bool WordleGameScreenController::signedIn() const { return presenter::KitSession::instance()->signedIn(); }

void WordleGameScreenController::loadLevel(int index) {
    if (index < 0 || index >= m_levels.size()) return;
    m_index = index;
    m_level = biblePuzzles().at(m_levels.at(index));
    m_filled.clear();
    m_selected.clear();
    // The letters the answers need, as often as one answer needs each.
    QHash<QChar, int> most;
    // QHash has no defined order, so the order of first appearance is kept apart. The unshuffled
    // list then depends on the answers alone.
    QList<QChar> order;
    for (const QString& answer : m_level.answers) {
        QHash<QChar, int> counts;
        for (QChar c : answer.toLower()) ++counts[c];
        for (QChar c : answer.toLower()) {
            // Has to come before the next line, which inserts the letter into the hash.
            if (!most.contains(c)) order.append(c);
            most[c] = std::max(most.value(c), counts.value(c));
        }
    }
    QStringList letters;
    for (QChar c : order)
        for (int n = 0; n < most.value(c); ++n) letters.append(QString(c));
    QStringList candidates;
    // An extra letter that an answer also uses is dropped, so distractors do not add copies of
    // needed letters.
    for (QChar c : m_level.extraLetters.toLower())
        if (!most.contains(c)) candidates.append(QString(c));
    // Distractors take what room is left. "fundamento" has 10 letters, so under "medio" min(1, 5)
    // leaves one. The check that follows matters because mid() with a length of -1 would take all
    // candidates.
    const int extra = std::min(11 - int(letters.size()), m_maxExtra);
    if (extra > 0) {
        m_random->shuffle(candidates);
        letters += candidates.mid(0, extra);
    }
    // Mixes again, or the distractors would sit together behind the needed letters.
    m_random->shuffle(letters);
    m_letters = letters;
    // Emitted once letters, blanks and selection all belong to the new level, so a slot doesn't
    // see a mixture of two levels.
    emit levelChanged();
    emit progressChanged();
    emit selectionChanged();
}

QVariantList WordleGameScreenController::pieces() const {
    QVariantList out;
    // Splitting gives one part more than there are blanks, so blank i follows part i and the last
    // part has none. A text that opens with a blank yields an empty first part, which is left out.
    const QStringList parts = m_level.text.split(QStringLiteral("______"));
    for (int i = 0; i < parts.size(); ++i) {
        if (!parts.at(i).isEmpty()) out.append(QVariantMap{{QStringLiteral("text"), parts.at(i)}});
        if (i >= m_level.answers.size()) continue;
        const QString& answer = m_level.answers.at(i);
        const bool filled = i < m_filled.size();
        const QString state = filled ? QStringLiteral("filled") : i == m_filled.size() ? QStringLiteral("current") : QStringLiteral("waiting");
        // An open blank shows a space and one underscore fewer than the answer has letters: "luz"
        // becomes " __".
        const QString shown = filled ? answer : QStringLiteral(" ") + QString(answer.size() - 1, QLatin1Char('_'));
        out.append(QVariantMap{{QStringLiteral("blank"), i}, {QStringLiteral("shown"), shown}, {QStringLiteral("state"), state}});
    }
    return out;
}

void WordleGameScreenController::onWordSelected(const QString& word) {
    if (m_filled.size() >= m_level.answers.size()) return;
    // Blanks are filled strictly in order. A word that belongs to a later blank counts as wrong
    // for now.
    const QString& answer = m_level.answers.at(m_filled.size());
    if (word.toLower() != answer.toLower()) {
        presenter::UiFeedback::instance()->showToast(QStringLiteral("Palavra incorreta!"));
        return;
    }
    // Stores the table's spelling, so "Senhor" keeps its capital although the wheel gives lower
    // case.
    m_filled.append(answer);
    emit progressChanged();
    if (m_filled.size() == m_level.answers.size()) emit levelCompleted();
}

void WordleGameScreenController::goToNextLevel() {
    if (m_index < m_levels.size() - 1) loadLevel(m_index + 1);
    else emit seriesCompleted();
}

void WordleGameScreenController::askAssistant() {
    navigatorKey()->push(QStringLiteral("/suporte/ai/biblia"), assistantQuestion());
}

QVariantList WordleGameScreenController::selectedList() const {
    QVariantList out;
    for (int i : m_selected) out.append(i);
    return out;
}

QString WordleGameScreenController::word() const {
    QString out;
    // The indexes are valid because loadLevel() empties the selection whenever it replaces the
    // letters.
    for (int i : m_selected) out += m_letters.at(i);
    return out.toUpper();
}

QPointF WordleGameScreenController::letterCentre(int index, double width) const {
    return LetterWheel::centre(index, int(m_letters.size()), width);
}

void WordleGameScreenController::pickAt(QPointF p, double width) {
    bool changed = false;
    for (int i : LetterWheel::hits(p, int(m_letters.size()), width))
        if (!m_selected.contains(i)) {
            m_selected.append(i);
            changed = true;
        }
    if (changed) emit selectionChanged();
}

void WordleGameScreenController::dragStart(double x, double y, double width) {
    m_selected.clear();
    emit selectionChanged();
    pickAt({x, y}, width);
}

void WordleGameScreenController::dragUpdate(double x, double y, double width) { pickAt({x, y}, width); }

void WordleGameScreenController::submitSelection() {
    // Read before the selection is cleared, since word() is built from it. Clearing comes before
    // the check so that a slot reacting to levelCompleted finds no old selection.
    const QString formed = word().toLower();
    m_selected.clear();
    emit selectionChanged();
    // A drag that touched no letter ends quietly, without the toast for a wrong word.
    if (!formed.isEmpty()) onWordSelected(formed);
}

void WordleGameScreenController::dragEnd() { submitSelection(); }

// Returns true when the key was used. Backspace and Enter count as used even with nothing
// selected.
bool WordleGameScreenController::handleKey(int key, const QString& text) {
    if (key == Qt::Key_Backspace) {
        if (!m_selected.isEmpty()) {
            m_selected.removeLast();
            emit selectionChanged();
        }
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        submitSelection();
        return true;
    }
    // Keys that produce no single character, such as Shift alone, are left to others.
    if (text.size() != 1) return false;
    const QString letter = text.toLower();
    // Takes the first unused match, so typing a letter twice picks its second copy on the wheel,
    // if there is one.
    for (int i = 0; i < m_letters.size(); ++i)
        if (m_letters.at(i) == letter && !m_selected.contains(i)) {
            m_selected.append(i);
            emit selectionChanged();
            return true;
        }
    return false;
}

}  // namespace velmar::games

#include "moc_wordle_game_controller.cpp"
