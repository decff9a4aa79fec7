#pragma once

#include "core/_app/games/word-puzzle/word_search_generator.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::games {

// The theme list: {theme, difficulties} in table order, and the record each row plays.
class WordPuzzleThemesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList themes READ themes CONSTANT)
    Q_PROPERTY(QStringList difficulties READ difficulties CONSTANT)
public:
    using QObject::QObject;
    QStringList themes() const {
        QStringList out;
        for (const auto& t : wordPuzzleThemes()) out.append(t.name);
        return out;
    }
    QStringList difficulties() const { return wordPuzzleDifficulties(); }
    // The record pushed with "/jogos/word-puzzle/play" (the key is spelled "dificulty").
    Q_INVOKABLE static QVariantMap playRecord(const QString& theme, const QString& difficulty) {
        return {{QStringLiteral("theme"), theme}, {QStringLiteral("dificulty"), difficulty}};
    }
};

}  // namespace velmar::games
