/*
 * Holds the Portuguese texts of the three accounting views and the conversions between a view and
 * its drop-down position. regimeChoices() walks regimeValues() and gives each view's number as the
 * value; regimeAt() takes such a number back to a view. That round trip holds only while the list
 * order equals the enum's declaration order. The functions keep no state besides the constant
 * list, so they can be called in any order.
 */
#include "dashboard/features/finance/regime_contabil.h"

#include <QVariantMap>

namespace velmar::finance {

const QList<RegimeContabil>& regimeValues() {
    // A view's position must equal its enumerator's number: efetivado is 1 and sits at index 1.
    // Reordering one without the other makes regimeAt() return a different view from the one
    // regimeChoices() labelled.
    static const QList<RegimeContabil> values{RegimeContabil::fluxoCaixa, RegimeContabil::efetivado,
                                              RegimeContabil::projecoes};
    return values;
}

// The text is the type and enumerator name, not a label for the screen; displayName() gives that.
QString regimeText(RegimeContabil regime) {
    switch (regime) {
    case RegimeContabil::fluxoCaixa: return QStringLiteral("RegimeContabil.fluxoCaixa");
    case RegimeContabil::efetivado: return QStringLiteral("RegimeContabil.efetivado");
    // Leaves the switch for the return below, so every path returns a value; with no default
    // label, a compiler can warn when a new enumerator is not handled.
    case RegimeContabil::projecoes: break;
    }
    return QStringLiteral("RegimeContabil.projecoes");
}

// The label need not match the enumerator: efetivado is shown as "Competência", while the word
// "efetivados" appears in the description of fluxoCaixa.
RegimeDisplayName displayName(RegimeContabil regime) {
    switch (regime) {
    case RegimeContabil::fluxoCaixa:
        return {QStringLiteral("Fluxo de Caixa"),
                QStringLiteral("Mostra o dinheiro que realmente entrou e saiu da conta neste período, com base nos "
                               "pagamentos e recebimentos efetivados.")};
    case RegimeContabil::efetivado:
        return {QStringLiteral("Competência"),
                QStringLiteral("Exibe todas as receitas e despesas que pertencem ao período, independentemente de "
                               "quando foram pagas ou recebidas.")};
    // projecoes shares the final return with any value outside the enumerators.
    case RegimeContabil::projecoes: break;
    }
    return {QStringLiteral("Projeções"),
            QStringLiteral("Apresenta o que ainda está pendente, incluindo valores a receber e a pagar para "
                           "planejamento futuro.")};
}

RegimeContabil regimeAt(int index) {
    const auto& values = regimeValues();
    // Both bounds are checked before at(), which asserts on a bad index in debug builds: -1, as
    // from a drop-down with nothing chosen, and 3 both give fluxoCaixa.
    return index >= 0 && index < values.size() ? values.at(index) : RegimeContabil::fluxoCaixa;
}

QVariantList regimeChoices() {
    QVariantList out;
    for (const RegimeContabil r : regimeValues()) {
        const RegimeDisplayName name = displayName(r);
        // The value is the number as text, "0" to "2", so it has to be converted to an int before
        // it goes to regimeAt().
        out.append(QVariantMap{{QStringLiteral("value"), QString::number(static_cast<int>(r))},
                               {QStringLiteral("label"), name.label},
                               {QStringLiteral("description"), name.description}});
    }
    return out;
}

// Each tutorial is a title, four paragraphs and a one-sentence summary. The paragraphs stay
// separate entries because explanation() puts the blank lines between them; a line break inside an
// entry would add to that spacing.
RegimeTutorial tutorialOf(RegimeContabil regime) {
    switch (regime) {
    case RegimeContabil::fluxoCaixa:
        return {QStringLiteral("Controlando dinheiro com Fluxo de Caixa"),
                {QStringLiteral("O Fluxo de Caixa é como um registro que mostra todo o dinheiro que entra e sai da igreja."),
                 QStringLiteral("Pense nas doações como bênçãos que ajudam nossa comunidade, e nos gastos como "
                                "necessidades para manter a igreja funcionando."),
                 QStringLiteral("Com esse método, podemos ver exatamente onde estamos gastando e recebendo dinheiro, "
                                "garantindo que sempre teremos o suficiente para as atividades e manutenção da igreja."),
                 QStringLiteral("Isso nos ajuda a planejar melhor e evitar problemas financeiros, mantendo tudo "
                                "organizado e funcionando bem.")},
                QStringLiteral("Resumindo, registramos todo o dinheiro que entra e sai da igreja quando isso realmente "
                               "acontece.")};
    case RegimeContabil::efetivado:
        return {QStringLiteral("Organizando contas com Regime de Competência"),
                {QStringLiteral("O Regime de Competência registra as finanças da igreja no momento em que as transações "
                                "acontecem, mesmo que o dinheiro ainda não tenha sido recebido ou pago."),
                 QStringLiteral("Por exemplo, se a igreja faz um evento em janeiro e recebe a doação em fevereiro, o "
                                "gasto é registrado em janeiro."),
                 QStringLiteral("Isso dá uma visão mais clara das obrigações e das receitas futuras, facilitando o "
                                "planejamento e garantindo que todas as atividades tenham o financiamento necessário."),
                 QStringLiteral("Com esse método, as contas da igreja ficam transparentes e alinhadas com as "
                                "responsabilidades, promovendo confiança entre todos os membros.")},
                QStringLiteral("Em resumo, as transações são registradas quando acontecem, mesmo que o dinheiro ainda "
                               "não tenha sido recebido ou pago.")};
    case RegimeContabil::projecoes: break;
    }
    return {QStringLiteral("Planejando o futuro com Projeções Financeiras"),
            {QStringLiteral("As Projeções Financeiras são previsões de como estará a situação financeira da igreja no "
                            "futuro, baseadas nos dados atuais."),
             QStringLiteral("Elas ajudam a antecipar receitas, como doações esperadas, e despesas, como manutenção do "
                            "prédio ou novos projetos."),
             QStringLiteral("Com essas previsões, a igreja pode planejar melhor os investimentos, se preparar para "
                            "desafios financeiros e trabalhar com segurança em direção aos seus objetivos."),
             QStringLiteral("Isso significa que podemos sonhar com novos projetos, como construir um novo salão ou "
                            "iniciar programas comunitários, sabendo que temos um plano financeiro sólido para "
                            "realizar esses sonhos.")},
            QStringLiteral("Basicamente, usamos os dados atuais para prever como será o dinheiro da igreja no futuro e "
                           "planejar os próximos passos.")};
}

}  // namespace velmar::finance
