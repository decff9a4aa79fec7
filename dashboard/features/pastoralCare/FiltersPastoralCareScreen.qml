import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Components
import Velmar.Theme
import Velmar.Dashboard.PastoralCare

// "Filtros" of the pastoral-care list, on working copies; "Aplicar" closes with them, the close
// button with nothing.
Item {
    id: screen
    objectName: "filtersPastoralCareScreen"
    required property var values
    implicitHeight: 720

    FiltersPastoralCareScreenController { id: ctrl; values: screen.values }
    // The modal steps aside while the people picker is on screen.
    Connections {
        target: ctrl
        function onPickingChanged() { VModal.suspendTop(ctrl.picking) }
    }

    property string picking: ""
    DatePicker {
        id: datePicker
        minimumDate: ctrl.firstDate
        maximumDate: ctrl.lastDate
        onPicked: (day) => ctrl.pickDate(screen.picking, day)
    }
    function chooseDate(which) {
        picking = which
        const d = ctrl.pickerDate(which)
        datePicker.openAt(Qt.formatDate(d, "dd/MM/yyyy"))
    }
    function apply() {
        const result = ctrl.apply()
        if (result) VModal.closeTop(result)
    }

    component PeopleBox: Column {
        id: box
        property string title
        property string text
        property var people: []
        signal tapped()
        signal removed(int index)
        Layout.fillWidth: true
        spacing: 8
        VText { text: box.title; font.bold: true; color: Theme.onSurface }
        Rectangle {
            width: parent.width
            height: 52
            radius: 16
            color: "transparent"
            border.width: 1
            border.color: Theme.outlineVariant
            Row {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                VIcon { name: "EvaIcons.personAddOutline"; size: 20; color: Theme.onSurface }
                VText { text: box.text; color: Theme.onSurface }
            }
            VIcon { name: "EvaIcons.arrowIosForward"; size: 20; color: Theme.onSurface; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter }
            TapTarget { radius: parent.radius + 3; onActivated: box.tapped() }
        }
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: box.people
                CardFilter {
                    required property var modelData
                    required property int index
                    title: modelData.name
                    trailingIcon: "EvaIcons.close"
                    tapAction: () => box.removed(index)
                }
            }
        }
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Filtros"
            leading: Component {
                ToolButton {
                    objectName: "closeFilters"
                    contentItem: VIcon { name: "EvaIcons.close"; size: 22; color: Theme.onSurface }
                    onClicked: VModal.closeTop(undefined)
                }
            }
            ToolButton {
                objectName: "clearFilters"
                text: "Limpar"
                Material.foreground: Theme.error
                onClicked: ctrl.clear()
            }
        }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                x: 20
                width: scroll.width - 40
                spacing: 12
                Item { implicitHeight: 4 }
                VText { text: "Período"; font.bold: true; color: Theme.onSurface }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    VTextField {
                        objectName: "startField"
                        Layout.fillWidth: true
                        labelText: "Data Inicial"
                        readOnly: true
                        text: ctrl.startText
                        suffixIcon: Component { VIcon { name: "EvaIcons.calendarOutline"; size: 20 } }
                        onTap: screen.chooseDate("start")
                    }
                    VTextField {
                        objectName: "endField"
                        Layout.fillWidth: true
                        labelText: "Data Final"
                        readOnly: true
                        text: ctrl.endText
                        suffixIcon: Component { VIcon { name: "EvaIcons.calendarOutline"; size: 20 } }
                        onTap: screen.chooseDate("end")
                    }
                }
                VText {
                    objectName: "dateError"
                    visible: ctrl.dateError !== ""
                    Layout.fillWidth: true
                    text: ctrl.dateError
                    color: Theme.error
                }
                VText { text: "Buscar"; font.bold: true; color: Theme.onSurface }
                VTextField {
                    objectName: "searchField"
                    Layout.fillWidth: true
                    labelText: "Pesquisar no conteúdo"
                    text: ctrl.searchText
                    onChanged: (t) => ctrl.searchText = t
                }
                VText { text: "Motivos"; font.bold: true; color: Theme.onSurface }
                Flow {
                    Layout.fillWidth: true
                    spacing: 8
                    // By count: each toggle gives new chips, and rebuilt ones would drop the keys
                    // the chosen one held.
                    Repeater {
                        model: ctrl.reasons.length
                        CardFilter {
                            required property int index
                            readonly property var chip: ctrl.reasons[index] || ({})
                            objectName: "reason_" + (chip.key || "")
                            title: chip.label || ""
                            selected: chip.selected === true
                            tapAction: () => ctrl.toggleReason(chip.key)
                        }
                    }
                }
                PeopleBox {
                    objectName: "attendantsBox"
                    title: "Atendentes"
                    text: ctrl.attendantsText
                    people: ctrl.attendants
                    onTapped: ctrl.pickAttendants()
                    onRemoved: (i) => ctrl.removeAttendant(i)
                }
                PeopleBox {
                    objectName: "participantsBox"
                    title: "Participantes"
                    text: ctrl.participantsText
                    people: ctrl.participants
                    onTapped: ctrl.pickParticipants()
                    onRemoved: (i) => ctrl.removeParticipant(i)
                }
                Item { implicitHeight: 16 }
            }
        }
        bottomBar: VBottomAppBar {
            VButton { objectName: "applyFilters"; width: parent ? parent.width : implicitWidth; label: "Aplicar"; onClicked: screen.apply() }
        }
    }
}
