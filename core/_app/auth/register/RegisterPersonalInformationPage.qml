import QtQuick
import Velmar.App.Auth
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Theme

// "/auth/user/register/personal-information": step 3, birth date and CPF.
RegisterStepPage {
    id: page
    required property var record
    required property var query
    step: 3

    RegisterPersonalPageController {
        id: ctl
        record: page.record
        query: page.query
        Component.onCompleted: initState()
    }
    onPressed: ctl.next()
    // Leaving backwards keeps what was typed.
    Component.onDestruction: ctl.leaveBackwards()

    VText { width: parent.width; text: "Informações pessoais"; font.pixelSize: VType.px(28); font.bold: true }
    Gap { size: 12 }
    VText {
        width: parent.width
        maxLines: 8
        text: "Para garantir a segurança do nosso sistema antifraude em pagamentos online e em alguns serviços relacionados à igreja, solicitamos o seu CPF e a data de nascimento."
    }
    Gap { size: 20 }
    VTextField {
        id: birthField
        width: parent.width
        labelText: "Data de Nascimento"
        hintText: "DD/MM/AAAA"
        mask: "##/##/####"
        inputMethodHints: Qt.ImhDigitsOnly
        errorText: ctl.birthDateError
        text: ctl.birthDate
        onChanged: (t) => ctl.birthDate = t
        suffixIcon: Component {
            FieldIconButton {
                icon: "EvaIcons.calendarOutline"
                onActivated: { page.forceActiveFocus(); picker.openAt(ctl.pickerInitialText()) }
            }
        }
    }
    Gap { size: 20 }
    VTextField {
        width: parent.width
        labelText: "CPF"
        hintText: "000.000.000-00"
        mask: "###.###.###-##"
        inputMethodHints: Qt.ImhDigitsOnly
        errorText: ctl.cpfError
        text: ctl.cpf
        onChanged: (t) => ctl.cpf = t
    }
    DatePicker {
        id: picker
        minimumDate: ctl.pickerFirstDate()
        maximumDate: ctl.pickerLastDate()
        // Written to the field as well: once typed into, the field no longer follows ctl.birthDate.
        onPicked: (date, end, text) => { ctl.pickText(text); birthField.text = ctl.birthDate }
    }
}
