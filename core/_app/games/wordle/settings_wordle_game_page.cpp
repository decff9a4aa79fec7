/*
 * Holds the table of verse levels and the arithmetic of the letter wheel. The letter count tells
 * whether a level's answers fit on a wheel, while centre() sets where a letter sits and hits()
 * tests a point against those same centres. Nothing here changes after the table is built.
 */
#include "core/_app/games/wordle/settings_wordle_game_page.h"

#include <QHash>

#include <cmath>

namespace velmar::games {

// Levels 2 to 23 carry passages written in our own words around each reference.
const QList<PuzzleLevel>& biblePuzzles() {
    // Built on the first call and then kept, so references to it stay valid. Levels are identified
    // by their position in this list. The blanks of a text pair up with the answers by position,
    // so both need the same order and number. The last column offers distractor letters for the
    // wheel.
    static const QList<PuzzleLevel> levels{
        {"Porque Deus ______ tanto o mundo...", {"amou"}, "João 3:16", "bstqzyxw"},
        {"Com o Senhor como meu ______, não vai me faltar nada.", {"pastor"}, "Salmos 23:1", "mnbvcxza"},
        {"Quem está ______ e ______ pode vir a mim, que eu dou descanso.", {"cansados", "oprimidos"}, "Mateus 11:28", "gxjwvzlk"},
        {"Respeitar o Senhor com ______ é o ______ de todo saber.", {"temor", "princípio"}, "Provérbios 1:7", "zwyqkxvj"},
        {"Sou a ______ do mundo; quem vem comigo não fica no escuro.", {"luz"}, "João 8:12", "abcefgijk"},
        {"O peso que eu dou para carregar é ______.", {"leve"}, "Mateus 11:30", "abcdifgh"},
        {"A ______ do Senhor não falha; ele protege quem confia nele.", {"palavra"}, "Salmos 18:30", "eiousmn"},
        {"Procurem o Senhor enquanto ainda dá para ______ ele.", {"achar"}, "Isaías 55:6", "eiouspt"},
        {"Deus é abrigo e ______ para nós, ajuda que nunca falta.", {"fortaleza"}, "Salmos 46:1", "mnbvcxg"},
        {"Cuidem uns dos outros com amor, do jeito que eu os ______.", {"amei"}, "João 13:34", "bcdfghjo"},
        {"Como o ______ é bom! O amor dele não tem fim.", {"Senhor"}, "Salmos 100:5", "abcdfgi"},
        {"Posso enfrentar qualquer coisa com aquele que me ______.", {"fortalece"}, "Filipenses 4:13", "pmnbijv"},
        {"Ter fé é ter ______ firme no que se espera e certeza do que ainda não se vê.", {"fundamento"}, "Hebreus 11:1", "pçlkjhg"},
        {"Reverenciar o Senhor é onde começa a ______.", {"sabedoria"}, "Provérbios 9:10", "fgklmnp"},
        {"Antes de tudo, procurem o ______ de Deus e a sua ______.", {"Reino", "justiça"}, "Mateus 6:33", "bcdfghv"},
        {"O Senhor Deus diz que é o ______ e o ______, o começo e o fim.", {"alfa", "ômega"}, "Apocalipse 1:8", "bcdnprst"},
        {"O ______ paga com a ______, mas Deus presenteia com vida eterna.", {"pecado", "morte"}, "Romanos 6:23", "fghijkl"},
        {"Vivam alegres no ______, e repito: fiquem alegres ______!", {"Senhor", "sempre"}, "Filipenses 4:4", "abcdfgij"},
        {"O céu e a ______ vão acabar, mas as minhas palavras nunca ______.", {"terra", "passarão"}, "Marcos 13:31", "bcdfghij"},
        {"Tua palavra ilumina os meus ______ no caminho; eu sigo a tua ______.", {"pés", "palavra"}, "Salmos 119:105", "bcdfghij"},
        {"Sejam ______ e corajosos; tenham ______, o Senhor vai junto com vocês.", {"fortes", "ânimo"}, "Josué 1:9", "bcfgjklp"},
        {"Quem ama é ______ e ______ com os outros.", {"paciente", "benigno"}, "1 Coríntios 13:4", "fjkldzvx"},
        {"Quando contamos a Deus os nossos erros, ele é ______ e ______ e perdoa.", {"justo", "fiel"}, "1 João 1:9", "abcdghkm"},
        {"O Senhor é a minha ______ e a minha ______.", {"luz", "salvação"}, "Salmos 27:1", "bcdfghij"},
    };
    return levels;
}

int calculateRequiredLettersCount(const QStringList& answers) {
    // One answer is formed at a time, so answers can share wheel letters, and the highest count
    // per letter is enough. "pecado" and "morte" have 11 letters together but share "e" and "o",
    // which gives 9.
    QHash<QChar, int> most;
    for (const QString& answer : answers) {
        QHash<QChar, int> counts;
        for (QChar c : answer.toLower()) ++counts[c];
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) most[it.key()] = std::max(most.value(it.key()), it.value());
    }
    int total = 0;
    for (int n : most) total += n;
    return total;
}

QPointF LetterWheel::centre(int index, int count, double width) {
    // The quarter turn taken off moves index 0 from the right to the top; y grows downwards, so
    // rising angles run clockwise. With width 200 and 4 letters, r is 70: index 0 lies at (100,
    // 30) and index 1 at (170, 100).
    const double angle = index * 2 * M_PI / count - M_PI / 2;
    const double r = 0.35 * width;
    return {width / 2 + r * std::cos(angle), width / 2 + r * std::sin(angle)};
}

// Can return several indexes, in ascending order, because hit circles overlap on a full wheel:
// with width 200 and 11 letters, neighbours are about 39 apart while two radii make 60. The point
// and the width must use the same units as kHitRadius.
QList<int> LetterWheel::hits(QPointF p, int count, double width) {
    QList<int> out;
    for (int i = 0; i < count; ++i) {
        const QPointF d = p - centre(i, count, width);
        if (std::hypot(d.x(), d.y()) < kHitRadius) out.append(i);
    }
    return out;
}

}  // namespace velmar::games
