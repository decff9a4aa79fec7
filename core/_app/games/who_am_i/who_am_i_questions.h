#pragma once

#include "core/_app/games/game_random.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velmar::games {

// One entry of the bank: a clue in the person's voice and the name in capitals A–Z.
struct SimpleWhoAmIQuestion {
    QString clue;
    QString answer;
};

// The question being played: one wheel of five letters per letter of the answer.
struct WhoAmIGameQuestion {
    QString clue;
    QString answer;
    QList<QStringList> letterOptions;
};

const QList<SimpleWhoAmIQuestion>& whoAmIQuestions();
// Per position: the right letter and four other distinct capitals, shuffled.
QList<QStringList> generateLetterOptions(const QString& answer, GameRandom& random);

}  // namespace velmar::games
