import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Dashboard.Journey
import Velmar.Theme

// The stage form of the new-stage page and of a stage's details page.
ColumnLayout {
    id: root
    required property JourneyStagePageController form
    spacing: 12
    VTextField {
        objectName: "titleField"
        Layout.fillWidth: true
        labelText: "Título"
        maxLength: 100
        text: root.form.title
        onChanged: (t) => root.form.title = t
    }
    VTextField {
        objectName: "descriptionField"
        Layout.fillWidth: true
        labelText: "Descrição"
        minLines: 3
        maxLines: 5
        maxLength: 1024
        text: root.form.description
        onChanged: (t) => root.form.description = t
    }
    OrderRow {
        Layout.fillWidth: true
        text: root.form.orderText
        onEdited: (t) => root.form.orderText = t
        onMinus: root.form.decrementOrder()
        onPlus: root.form.incrementOrder()
    }
    VText { text: "Configurações"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
    SwitchRow {
        objectName: "skippableSwitch"
        Layout.fillWidth: true
        title: "Pulável"
        line: "Se ativado, os membros podem pular esta etapa."
        checked: root.form.skippable
        onToggled: (on) => root.form.skippable = on
    }
}
