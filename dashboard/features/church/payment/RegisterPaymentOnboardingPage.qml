import QtQuick
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Dashboard.Church.Payment
import Velmar.Theme

// ".../financial/tax-details/register/onboarding": why receive payments online.
PaymentWizardFrame {
    id: page
    step: 1
    RegisterPaymentOnboardingPageController { id: ctl }
    onPressed: ctl.next()

    readonly property var cards: [
        { icon: "EvaIcons.smartphoneOutline", title: "Conveniência Máxima", text: "Permita que membros e visitantes façam doações em qualquer hora e lugar, usando apenas o celular." },
        { icon: "EvaIcons.shieldOutline", title: "Segurança Reforçada", text: "Todas as transações são processadas com sistemas de segurança robustos para proteger as informações financeiras de sua igreja e dos doadores." },
        { icon: "EvaIcons.barChartOutline", title: "Gestão Simplificada", text: "Acompanhe todas as contribuições através de relatórios detalhados, facilitando a gestão financeira da igreja." },
        { icon: "EvaIcons.heartOutline", title: "Incentivo ao Engajamento", text: "Facilite o ato de doar e investir, o que pode incentivar um maior engajamento e frequência nas contribuições. Além de atrair membros mais jovens que preferem métodos de pagamento digitais e modernos." }
    ]

    VText { width: parent.width; maxLines: 3; text: "Começar a receber pagamentos online"; font.pixelSize: VType.px(26); font.bold: true }
    VText { width: parent.width; maxLines: 4; text: "Receba dízimos, ofertas e outras contribuições diretamente pelo aplicativo Velmar." }
    Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
    Repeater {
        model: page.cards
        Column {
            id: cardItem
            required property var modelData
            width: parent.width
            spacing: 16
            BasicHorizontalCard {
                width: parent.width
                colorSystem: "secondaryContainer"
                leading: Component { VIcon { name: cardItem.modelData.icon; size: 28 } }
                title: cardItem.modelData.title
                description: cardItem.modelData.text
            }
            Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
        }
    }
}
