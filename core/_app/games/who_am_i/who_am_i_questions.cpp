/*
 * Supplies the clues and names of the quiz and turns a name into letter wheels. The bank is a
 * fixed table handed out by reference, and a caller picks an entry and passes its answer on to get
 * the wheels. Each wheel mixes the right letter with four random capitals, so the alphabet used in
 * the answers and the one used for the draws have to agree.
 */
#include "core/_app/games/who_am_i/who_am_i_questions.h"

namespace velmar::games {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Several clues share an answer (DANIEL, ELIAS and SANSAO have three each), so an
// answer does not identify an entry.
const QList<SimpleWhoAmIQuestion>& whoAmIQuestions() {
    // Answers stay in plain capitals without accents or spaces: the wrong letters are drawn from A
    // to Z, so an accented letter would give itself away on its wheel. The length of an answer
    // sets the number of wheels, from two for "JO" to eight for "EZEQUIEL". The list must not
    // become empty, because the controller picks an index below its size.
    static const QList<SimpleWhoAmIQuestion> bank{
        {"Andou com Deus e foi levado sem ver a morte.", "ENOQUE"},
        {"Construí uma arca para salvar minha família e os animais do dilúvio.", "NOE"},
        {"Saí da minha terra sem saber para onde ia e me tornei pai de uma multidão.", "ABRAAO"},
        {"Fui o filho da promessa, nascido quando meus pais já eram idosos.", "ISAQUE"},
        {"Lutei com um anjo até o amanhecer e recebi um novo nome.", "JACO"},
        {"Fui vendido pelos meus irmãos e cheguei a governar o Egito.", "JOSE"},
        {"Fui tirado das águas ainda bebê e conduzi o povo para fora do Egito.", "MOISES"},
        {"Falava pelo meu irmão diante do faraó e fui o primeiro sumo sacerdote.", "ARAO"},
        {"Liderei o povo na travessia do Jordão e vi as muralhas de Jericó caírem.", "JOSUE"},
        {"Fui profetisa e juíza, e julgava o povo debaixo de uma palmeira.", "DEBORA"},
        {"Pedi sinais com uma porção de lã e venci com apenas trezentos homens.", "GIDEAO"},
        {"Minha força estava ligada ao meu cabelo, que nunca devia ser cortado.", "SANSAO"},
        {"Deixei minha terra para acompanhar minha sogra e colhi espigas nos campos de Boaz.", "RUTE"},
        {"Ouvi Deus me chamar durante a noite quando ainda era menino no templo.", "SAMUEL"},
        {"Fui o primeiro rei de Israel, escolhido quando procurava as jumentas do meu pai.", "SAUL"},
        {"Derrubei um gigante com uma funda e uma pedra.", "DAVI"},
        {"Pedi sabedoria a Deus e construí o templo em Jerusalém.", "SALOMAO"},
        {"Vi fogo descer do céu sobre o altar no monte Carmelo.", "ELIAS"},
        {"Recebi porção dobrada do espírito do meu mestre quando ele subiu ao céu.", "ELISEU"},
        {"Fui levado cativo para Babilônia e interpretei sonhos do rei.", "DANIEL"},
        {"Sobrevivi à cova dos leões por minha fé.", "DANIEL"},
        {"Meus três amigos sobreviveram à fornalha ardente.", "DANIEL"},
        {"Fugi da missão que recebi e passei três dias dentro de um grande peixe.", "JONAS"},
        {"Era copeiro do rei e voltei para reconstruir os muros de Jerusalém.", "NEEMIAS"},
        {"Tornei-me rainha e arrisquei a vida para salvar o meu povo.", "ESTER"},
        {"Perdi tudo, mas mantive minha fé em Deus.", "JO"},
        {"Fui chamado profeta ainda jovem e chorei pela queda de Jerusalém.", "JEREMIAS"},
        {"Vi em visão um vale de ossos secos voltar à vida.", "EZEQUIEL"},
        {"Anunciei que o governante de Israel nasceria em Belém.", "MIQUEIAS"},
        {"Batizava no rio Jordão e preparei o caminho do Senhor.", "JOAO"},
        {"Andei sobre as águas por um instante e depois comecei a afundar.", "PEDRO"},
        {"Perseguia os cristãos até ficar cego no caminho de Damasco.", "PAULO"},
        {"Fui o discípulo que se reclinou junto a Jesus na última ceia.", "JOAO"},
        {"Era médico e escreveu um dos evangelhos e Atos dos Apóstolos.", "LUCAS"},
        {"Fui o primeiro mártir e vi os céus abertos enquanto me apedrejavam.", "ESTEVAO"},
        {"Fui discípulo jovem de Paulo, que me escreveu duas cartas.", "TIMOTEO"},
        {"Fui a primeira mulher e vivi no jardim do Éden.", "EVA"},
        {"Ri quando ouvi que teria um filho na velhice.", "SARA"},
        {"Dei água aos camelos do servo de Abraão e me casei com Isaque.", "REBECA"},
        {"Escondi os espias em Jericó e pendurei um cordão vermelho na janela.", "RAABE"},
        {"Derrubei o templo dos filisteus empurrando as colunas.", "SANSAO"},
        {"Orei tanto por um filho que o sacerdote pensou que eu estava embriagada.", "ANA"},
        {"Matei meu irmão por inveja e fui marcado por Deus.", "CAIM"},
        {"Fui alimentado por corvos junto a um riacho.", "ELIAS"},
        {"Era comandante do exército da Síria e fui curado da lepra no rio Jordão.", "NAAMA"},
        {"Toquei harpa para acalmar o rei e fui ungido ainda pastor.", "DAVI"},
        {"Entreguei meu mestre por trinta moedas de prata.", "JUDAS"},
        {"Neguei conhecer Jesus três vezes antes de o galo cantar.", "PEDRO"},
        {"Fui o primeiro homem, formado do pó da terra.", "ADAO"},
        {"Minha mulher se transformou em estátua de sal.", "LO"},
        {"Abri o mar Vermelho com o meu cajado estendido.", "MOISES"},
        {"Vi uma mão escrever na parede durante o meu banquete.", "BELSAZAR"},
        {"Ajudei Jesus a carregar a cruz no caminho do Calvário.", "SIMAO"},
        {"Cantei louvores na prisão à meia-noite e as portas se abriram.", "PAULO"},
        {"Subi num redemoinho para o céu num carro de fogo.", "ELIAS"},
        {"Matei mil filisteus com uma queixada de jumento.", "SANSAO"},
        {"Fui escolhido por sorteio para ocupar o lugar de Judas entre os apóstolos.", "MATIAS"},
        {"Fui sacerdote levado para Babilônia e vi a glória do Senhor junto ao rio Quebar.", "EZEQUIEL"},
        {"Era coletor de impostos e subi em uma árvore para ver Jesus.", "ZAQUEU"},
    };
    return bank;
}

// Works through the answer from left to right, so wheel i belongs to letter i and the wheels
// themselves must keep that order. A letter that occurs twice in the name gets two separately
// drawn wheels. An empty answer gives no wheels.
QList<QStringList> generateLetterOptions(const QString& answer, GameRandom& random) {
    QList<QStringList> wheels;
    for (QChar right : answer) {
        // The right letter goes in before any draw, which guarantees that it is on the wheel and
        // lets the duplicate check below cover it too.
        QStringList letters{QString(right)};
        // Repeated letters are thrown away and drawn again, so the number of draws varies. For the
        // right letter N, the draws 4, 13, 4, 0 add E, reject N, reject the second E and add A,
        // leaving three letters and two still to find.
        while (letters.size() < 5) {
            const QString drawn(QChar(u'A' + random.below(26)));
            if (!letters.contains(drawn)) letters.append(drawn);
        }
        // Without the shuffle the right letter would be first on every wheel, and since the
        // controller preselects the first option, the untouched wheels would already spell the
        // answer.
        random.shuffle(letters);
        wheels.append(letters);
    }
    return wheels;
}

}  // namespace velmar::games
