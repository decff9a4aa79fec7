import QtQuick
import QtQuick.Controls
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

    FiltersPastoralCareScreenController { id: state; values: screen.values }
    // The modal steps aside while the people picker is on screen.
    Connections {
        target: state
        function onPickingChanged() { VModal.suspendTop(state.picking) }
    }

    property string picking: ""
    DatePicker {
        id: datePicker
        minimumDate: state.firstDate
        maximumDate: state.lastDate
        onPicked: (day) => state.pickDate(screen.picking, day)
    }
    function chooseDate(which) {
        picking = which
        const d = state.pickerDate(which)
        datePicker.openAt(Qt.formatDate(d, "dd/MM/yyyy"))
    }
    function apply() {
        const result = state.apply()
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
            TapHandler { onTapped: box.tapped() }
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
                    onTap: () => box.removed(index)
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
                palette.buttonText: Theme.error
                onClicked: state.clear()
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
                        text: state.startText
                        suffixIcon: Component { VIcon { name: "EvaIcons.calendarOutline"; size: 20 } }
                        onTap: screen.chooseDate("start")
                    }
                    VTextField {
                        objectName: "endField"
                        Layout.fillWidth: true
                        labelText: "Data Final"
                        readOnly: true
                        text: state.endText
                        suffixIcon: Component { VIcon { name: "EvaIcons.calendarOutline"; size: 20 } }
                        onTap: screen.chooseDate("end")
                    }
                }
                VText {
                    objectName: "dateError"
                    visible: state.dateError !== ""
                    Layout.fillWidth: true
                    text: state.dateError
                    color: Theme.error
                }
                VText { text: "Buscar"; font.bold: true; color: Theme.onSurface }
                VTextField {
                    objectName: "searchField"
                    Layout.fillWidth: true
                    labelText: "Pesquisar no conteúdo"
                    text: state.searchText
                    onChanged: (t) => state.searchText = t
                }
                VText { text: "Motivos"; font.bold: true; color: Theme.onSurface }
                Flow {
                    Layout.fillWidth: true
                    spacing: 8
                    Repeater {
                        model: state.reasons
                        CardFilter {
                            required property var modelData
                            objectName: "reason_" + modelData.key
                            title: modelData.label
                            selected: modelData.selected
                            onTap: () => state.toggleReason(modelData.key)
                        }
                    }
                }
                PeopleBox {
                    objectName: "attendantsBox"
                    title: "Atendentes"
                    text: state.attendantsText
                    people: state.attendants
                    onTapped: state.pickAttendants()
                    onRemoved: (i) => state.removeAttendant(i)
                }
                PeopleBox {
                    objectName: "participantsBox"
                    title: "Participantes"
                    text: state.participantsText
                    people: state.participants
                    onTapped: state.pickParticipants()
                    onRemoved: (i) => state.removeParticipant(i)
                }
                Item { implicitHeight: 16 }
            }
        }
        bottomBar: VBottomAppBar {
            VButton { objectName: "applyFilters"; width: parent ? parent.width : implicitWidth; label: "Aplicar"; onClicked: screen.apply() }
        }
    }
}
