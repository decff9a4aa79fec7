import QtQuick
import Velmar.Presenter
import Velmar.Dashboard.Church.Payment
import Velmar.Theme

// ".../financial/tax-details/register/basic": the church's data the account is tied to.
PaymentWizardFrame {
    id: page
    step: 2
    RegisterBasicPaymentChurchDashboardPageController { id: ctl }
    onPressed: ctl.next()

    VText { width: parent.width; text: "Informações Básicas"; font.pixelSize: VType.px(26); font.bold: true }
    VText { width: parent.width; maxLines: 4; text: "Certifique-se de que todas as informações adicionadas a seguir correspondam ao número de documento abaixo." }
    BorderedBox {
        LabelValue { label: ctl.rows.documentLabel; value: ctl.rows.document }
        LabelValue { label: "Endereço de e-mail"; value: ctl.rows.email }
        LabelValue { label: "Telefone da igreja"; value: ctl.rows.phone }
    }
}
