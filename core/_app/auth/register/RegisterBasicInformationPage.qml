import QtQuick
import Velmar.App.Auth
import Velmar.Presenter
import Velmar.Presenter.Inputs
import Velmar.Theme

// "/auth/user/register/basic": step 1, opened with the e-mail the service did not know.
RegisterStepPage {
    id: page
    required property var record
    required property var query
    step: 1

    RegisterBasicPageController {
        id: ctl
        email: typeof page.record === "string" ? page.record : ""
        query: page.query
        Component.onCompleted: initState()
    }
    onPressed: ctl.next()

    VText {
        width: parent.width
        maxLines: 4
        textAlign: Text.AlignHCenter
        text: "Seja bem-vindo! Que tal criarmos sua conta gratuitamente agora?"
        font.pixelSize: VType.px(26); font.bold: true
    }
    Gap { size: 20 }
    Rectangle {
        width: parent.width
        height: note.implicitHeight + 24
        radius: 12
        color: Theme.tertiaryContainer
        Row {
            id: note
            x: 12; y: 12
            spacing: 10
            AuthIcon { name: "EvaIcons.alertTriangleOutline"; color: Theme.onTertiaryContainer }
            VText {
                width: page.width > 0 ? Math.min(550, page.width - 48) - 70 : 300
                maxLines: 4
                text: "Lembre-se: as informações devem se referir à você, e não aos dados da igreja."
                color: Theme.onTertiaryContainer
            }
        }
    }
    Gap { size: 20 }
    VTextField {
        width: parent.width
        labelText: "Seu nome completo"
        errorText: ctl.nameError
        capitalization: Font.Capitalize
        // Not bound to ctl.name: a binding would rewrite the text on every capital and put the
        // cursor back at the start. The capitalised text replaces the typed one in place.
        onChanged: (t) => {
            ctl.name = t
            if (text === ctl.name) return
            const at = input.cursorPosition
            text = ctl.name
            input.cursorPosition = Math.min(at, text.length)
        }
    }
    Gap { size: 20 }
    VPhoneField {
        id: phoneField
        objectName: "phoneField"
        width: parent.width
        labelText: "Seu número de telefone"
        labelFloats: true
        hintText: "(00) 0000 0000"
        errorText: ctl.phoneError
        onPhoneChanged: (international, valid) => ctl.reportPhone(phoneField.region, international, valid)
    }
}
