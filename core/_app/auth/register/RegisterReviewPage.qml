import QtQuick
import Velmar.App.Auth
import Velmar.Presenter
import Velmar.Theme

// "/auth/user/register/review": step 5, everything typed, then the account is created.
RegisterStepPage {
    id: page
    required property var record
    required property var query
    step: 5
    buttonLabel: "Criar minha conta"

    RegisterReviewPageController {
        id: ctl
        record: page.record
        query: page.query
    }
    onPressed: ctl.createAccount()

    component Separator: Rectangle { width: parent ? parent.width : 0; height: 1; color: Theme.outlineVariant }
    component Heading: VText { width: parent ? parent.width : 0; font.pixelSize: VType.titleLarge; font.bold: true }

    VText { width: parent.width; maxLines: 3; text: "Tudo certo com suas informações?"; font.pixelSize: VType.px(28); font.bold: true }
    Gap { size: 16 }
    Separator {}
    Gap { size: 16 }
    Heading { text: "Informações pessoais" }
    Gap { size: 8 }
    Repeater { model: ctl.personalLines; VText { required property var modelData; width: parent.width; text: modelData; maxLines: 2 } }
    Gap { size: 16 }
    Separator {}
    Gap { size: 16 }
    Heading { text: "Endereço pessoal" }
    Gap { size: 8 }
    Repeater { model: ctl.addressLines; VText { required property var modelData; width: parent.width; text: modelData; maxLines: 2 } }
    Gap { size: 16 }
    Separator {}
    Gap { size: 16 }
    VText { width: parent.width; maxLines: 4; text: "Ao continuar, você concorda com nossos Termos de Uso e Política de Privacidade." }
    Gap { size: 12 }
    VButton { width: parent.width; primary: false; outlined: true; label: "Termos e Políticas Velmar"; onClicked: ctl.openTerms() }
}
