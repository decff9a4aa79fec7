import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Components
import Velmar.Theme
import Velmar.Dashboard.PastoralCare

// "Atendimento": a new pastoral-care meeting, or one to edit or delete. Closes with the saved
// record, true after a deletion, or nothing.
Item {
    id: page
    objectName: "pastoralCareDetailsPage"
    required property var record

    PastoralCareDetailsPageController { id: ctrl; record: page.record }
    Component.onCompleted: ctrl.initLoading()

    DatePicker {
        id: datePicker
        minimumDate: ctrl.firstDate
        maximumDate: ctrl.lastDate
        onPicked: (day) => ctrl.pickDate(day)
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Atendimento"
            ToolButton {
                objectName: "helpButton"
                visible: ctrl.isNew
                contentItem: VIcon { name: "EvaIcons.bulbOutline"; size: 22; color: Theme.onSurface }
                onClicked: VModal.showHelperText("Registre os atendimentos pastorais da sua igreja. Adicione os participantes e uma observação sobre o que foi discutido.\n\nManter esses registros é importante para acompanhar o cuidado pastoral, garantindo que cada pessoa receba o apoio necessário.", "Atendimento Pastoral")
            }
            ToolButton {
                objectName: "deleteButton"
                visible: !ctrl.isNew
                contentItem: VIcon { name: "EvaIcons.trash2Outline"; size: 22; color: Theme.onSurface }
                onClicked: VModal.showVDialog("Deseja remover este item?", {
                    description: "Ao deletar, você não terá acesso ao item.",
                    buttons: [{ label: "Não, manter", value: false, outlined: true, primary: false },
                              { label: "Sim, remover", value: true, primary: true }]
                }, function (answer) { if (answer === true) ctrl.remove() })
            }
        }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                width: Math.min(scroll.width - 40, 720)
                x: (scroll.width - width) / 2
                spacing: 16
                Item { implicitHeight: 4 }
                VDropdown {
                    objectName: "reasonField"
                    Layout.fillWidth: true
                    labelText: "Motivo do atendimento"
                    items: ctrl.reasonItems
                    value: ctrl.reason
                    onChanged: (v) => ctrl.reason = v
                }
                VTextField {
                    objectName: "notesField"
                    Layout.fillWidth: true
                    labelText: "Observações"
                    minLines: 3
                    maxLines: 5
                    maxLength: 1024
                    text: ctrl.notes
                    onChanged: (t) => ctrl.notes = t
                }
                VTextField {
                    objectName: "dateField"
                    Layout.fillWidth: true
                    labelText: "Data do Atendimento"
                    hintText: "DD/MM/AAAA"
                    helperText: "Não é possível definir uma data futura, pois essa funcionalidade é destinada apenas ao registro de atendimentos que já ocorreram."
                    mask: "##/##/####"
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: ctrl.dateText
                    onChanged: (t) => ctrl.dateText = t
                    suffixIcon: Component {
                        MouseArea {
                            objectName: "datePickerButton"
                            width: 40; height: 40
                            cursorShape: Qt.PointingHandCursor
                            function choose() { datePicker.openAt(Qt.formatDate(ctrl.pickerDate(), "dd/MM/yyyy")) }
                            onClicked: choose()
                            VIcon { anchors.centerIn: parent; name: "EvaIcons.calendarOutline"; size: 20; color: Theme.onSurface }
                            KeyTapTarget { radius: 23; onActivated: parent.choose() }
                        }
                    }
                }
                VText { text: "Atendido por"; font.bold: true; font.pixelSize: 18; color: Theme.onSurface }
                Rectangle {
                    objectName: "servedByBox"
                    Layout.fillWidth: true
                    implicitHeight: 56
                    radius: 16
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.primaryContainer
                    Row {
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        VIcon { name: "EvaIcons.personOutline"; size: 22; color: Theme.onSurface }
                        VText {
                            text: ctrl.servedByName !== "" ? ctrl.servedByName : "Selecione a pessoa"
                            font.bold: ctrl.servedByName !== ""
                            color: Theme.onSurface
                        }
                    }
                    VIcon { name: "EvaIcons.arrowIosForward"; size: 20; color: Theme.onSurface; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter }
                    TapTarget { radius: parent.radius + 3; onActivated: ctrl.pickServedBy() }
                }
                VText { text: "Participantes"; font.bold: true; font.pixelSize: 18; color: Theme.onSurface }
                Flow {
                    objectName: "participantChips"
                    Layout.fillWidth: true
                    spacing: 8
                    Repeater {
                        model: ctrl.participants
                        CardFilter {
                            required property var modelData
                            required property int index
                            title: modelData.name
                            trailingIcon: "EvaIcons.close"
                            tapAction: () => ctrl.removeParticipant(index)
                        }
                    }
                    CardFilter {
                        objectName: "addParticipant"
                        title: "Adicionar"
                        icon: "EvaIcons.plusCircleOutline"
                        tapAction: () => ctrl.addParticipants()
                    }
                }
                Item { implicitHeight: 24 }
            }
        }
        bottomBar: VBottomAppBar {
            padding: 24
            VButton { objectName: "saveButton"; label: "Salvar"; onClicked: ctrl.save() }
        }
    }
}
