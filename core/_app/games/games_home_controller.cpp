/*
 * Serves a fixed list of games to the view, narrowed by a set of selected tags. The selection
 * meets the catalogue in filtered(); the full list, the highlighted games and the large card are
 * worked out from it on each call, with nothing cached. setTagSelected changes the set and emits
 * selectionChanged, which tells the view to read those lists again. Games leave as variant maps,
 * so the view works with keys and not with the struct.
 */
#include "core/_app/games/games_home_controller.h"

#include <algorithm>

namespace velmar::games {

namespace detail_games_home {
QString picture(const char* name) { return QStringLiteral("image://picture/Velmar/App/Games/images/") + QLatin1String(name); }

QVariantList toList(const QList<Game>& games) {
    QVariantList out;
    for (const Game& g : games) out.append(g.toVariant());
    return out;
}
}  // namespace detail_games_home

// The view finds the fields by these keys, so renaming one means changing its readers too.
QVariantMap Game::toVariant() const {
    return {{QStringLiteral("title"), title},       {QStringLiteral("route"), route},
            {QStringLiteral("image"), image},       {QStringLiteral("tags"), tags},
            {QStringLiteral("description"), description}, {QStringLiteral("highlighted"), highlighted}};
}

const QList<Game>& GamesHomeController::catalogue() {
    using detail_games_home::picture;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The values fill Game's fields in their declared order. A tag has to be spelled as in
    // tags(), accents included, or selecting it will not find the game.
    static const QList<Game> games{
        {QStringLiteral("Quem sou eu?"), QStringLiteral("/jogos/quem-sou-eu"), picture("who_am_i.svg"),
         {QStringLiteral("Solo"), QStringLiteral("Bíblico"), QStringLiteral("Puzzle")},
         QStringLiteral("Descubra o personagem bíblico antes que o tempo acabe. Teste seu conhecimento e memória!"), true},
        {QStringLiteral("Descubra a palavra"), QStringLiteral("/jogos/word-game"), picture("word_game.svg"),
         {QStringLiteral("Solo"), QStringLiteral("Bíblico")},
         QStringLiteral("Descubra a palavra escondida em até 6 tentativas. Teste seu conhecimento e raciocínio!"), true},
        {QStringLiteral("Complete os versículos"), QStringLiteral("/jogos/wordle"), picture("wordle.svg"),
         {QStringLiteral("Solo"), QStringLiteral("Bíblico"), QStringLiteral("Palavras")},
         QStringLiteral("Complete os versículos bíblicos corretamente. Um desafio para quem conhece a Palavra!"), true},
        {QStringLiteral("Caça Palavra"), QStringLiteral("/jogos/word-puzzle"), picture("word_puzzle.svg"),
         {QStringLiteral("Solo"), QStringLiteral("Bíblico"), QStringLiteral("Palavras")},
         QStringLiteral("Encontre todas as palavras escondidas no menor tempo possível. Diversão garantida!"), true},
        {QStringLiteral("2048"), QStringLiteral("/jogos/2048"), picture("2048.svg"),
         {QStringLiteral("Solo"), QStringLiteral("Puzzle")},
         QStringLiteral("Junte os blocos e alcance o número 2048! Um clássico de lógica e estratégia."), false},
        {QStringLiteral("Jogo da Velha"), QStringLiteral("/jogos/jogo-da-velha"), picture("tic_tac_toe.svg"),
         {QStringLiteral("Multiplayer"), QStringLiteral("Clássico")},
         QStringLiteral("Desafie um amigo no tradicional jogo da velha. Quem será o vencedor?"), false},
    };
    return games;
}

QStringList GamesHomeController::tags() const {
    return {QStringLiteral("Solo"),     QStringLiteral("Multiplayer"), QStringLiteral("Bíblico"),
            QStringLiteral("Palavras"), QStringLiteral("Puzzle"),      QStringLiteral("Clássico")};
}

QStringList GamesHomeController::selectedTags() const {
    QStringList out;
    // Walks tags() because a QSet has no fixed order: choosing "Puzzle" and then "Solo" still
    // lists "Solo" first.
    for (const QString& t : tags())
        if (m_selected.contains(t)) out.append(t);
    return out;
}

QList<Game> GamesHomeController::filtered() const {
    // An empty selection means no filter; the test below would let no game through.
    if (m_selected.isEmpty()) return catalogue();
    QList<Game> out;
    for (const Game& g : catalogue()) {
        // One shared tag is enough: "Puzzle" and "Multiplayer" together keep "Quem sou eu?",
        // "2048" and "Jogo da Velha".
        const bool passes = std::any_of(g.tags.begin(), g.tags.end(), [this](const QString& t) { return m_selected.contains(t); });
        if (passes) out.append(g);
    }
    return out;
}

QVariantList GamesHomeController::filteredGames() const { return detail_games_home::toList(filtered()); }

// Starts from filtered(), so the list can be empty: "Multiplayer" alone leaves only "Jogo da
// Velha", which is not highlighted.
QVariantList GamesHomeController::highlightedGames() const {
    QList<Game> out;
    for (const Game& g : filtered())
        if (g.highlighted) out.append(g);
    return detail_games_home::toList(out);
}

QVariant GamesHomeController::largeCardGame() const {
    if (!m_selected.isEmpty()) return QVariantMap();
    // The first highlighted entry in catalogue order takes the card, here "Quem sou eu?".
    const QVariantList highlighted = highlightedGames();
    return highlighted.isEmpty() ? QVariantMap() : highlighted.first().toMap();
}

void GamesHomeController::setTagSelected(const QString& tag, bool selected) {
    // Keeps m_selected within tags(). An unknown tag on its own would empty the lists and not show
    // up in selectedTags().
    if (!tags().contains(tag)) return;
    // Repeating the state a tag already has emits nothing, which spares the view a needless
    // rebuild.
    const bool changed = selected ? !m_selected.contains(tag) : m_selected.contains(tag);
    if (!changed) return;
    if (selected) m_selected.insert(tag);
    else m_selected.remove(tag);
    emit selectionChanged();
}

}  // namespace velmar::games

#include "moc_games_home_controller.cpp"
