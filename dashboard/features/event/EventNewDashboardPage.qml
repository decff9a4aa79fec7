import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Components
import Velmar.Presenter.Pages
import Velmar.Presenter.Ui
import Velmar.Dashboard.Event
import Velmar.Theme

// A new event of the current church: the facts every event needs, then "Criar evento".
Item {
    id: page
    objectName: "eventNewDashboardPage"

    EventNewDashboardPageController {
        id: ctrl
        record: undefined  // always a new event: the route carries no record
        onFocusRequested: (field) => {
            if (field === "title") titleField.forceActiveFocus()
            else if (field === "description") descriptionField.forceActiveFocus()
            else if (field === "eventUrl") urlField.forceActiveFocus()
        }
    }

    EventDateTimePicker {
        id: chooser
        minimumDate: ctrl.firstDate
        maximumDate: ctrl.lastDate
        onChosen: (which, day, hour, minute) => ctrl.pick(which, day, hour, minute)
    }

    Component { id: addressSheet; AddAddressLocalPage {} }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Novo evento" }
        body: VScrollView {
            ColumnLayout {
                x: 24
                width: parent.width - 48
                spacing: 16
                Item { Layout.preferredHeight: 4 }
                VTextField {
                    id: titleField
                    objectName: "titleField"
                    Layout.fillWidth: true
                    labelText: "Título"
                    maxLength: 100
                    text: ctrl.title
                    onChanged: (t) => ctrl.title = t
                }
                VTextField {
                    id: descriptionField
                    objectName: "descriptionField"
                    Layout.fillWidth: true
                    labelText: "Descrição"
                    maxLength: 1024
                    minLines: 3
                    maxLines: 8
                    text: ctrl.description
                    onChanged: (t) => ctrl.description = t
                }
                VText { text: "Quando o evento acontecerá?"; font.bold: true; color: Theme.onSurface }
                VTextField {
                    objectName: "startField"
                    Layout.fillWidth: true
                    labelText: "Data e hora de início"
                    readOnly: true
                    text: ctrl.startText
                    onTap: chooser.choose("start", new Date())
                }
                VTextField {
                    objectName: "endField"
                    Layout.fillWidth: true
                    labelText: "Data e hora de término"
                    readOnly: true
                    text: ctrl.endText
                    onTap: chooser.choose("end", new Date())
                }
                VText { text: "Local do evento"; font.bold: true; color: Theme.onSurface }
                Row {
                    spacing: 8
                    Repeater {
                        model: [{ label: "Presencial", type: "inPerson" }, { label: "Online", type: "online" },
                                { label: "Híbrido", type: "hibrid" }]
                        CardFilter {
                            required property var modelData
                            objectName: "type_" + modelData.type
                            title: modelData.label
                            selected: ctrl.eventType === modelData.type
                            tapAction: () => ctrl.eventType = modelData.type
                        }
                    }
                }
                Rectangle {
                    objectName: "addressCard"
                    visible: ctrl.showsAddress
                    Layout.fillWidth: true
                    implicitHeight: addressColumn.implicitHeight + 24
                    radius: 12
                    color: Theme.surfaceContainerHigh
                    Column {
                        id: addressColumn
                        x: 16
                        y: 12
                        width: parent.width - 32
                        spacing: 4
                        VText { text: "Endereço do evento"; color: Theme.onSurfaceVariant }
                        VText { width: parent.width; text: ctrl.addressText; font.bold: true; color: Theme.onSurface }
                    }
                    function choose() { VModal.openBottomSheet(addressSheet, {}, (result) => { if (result) ctrl.chooseAddress(result) }) }
                    TapTarget { radius: parent.radius + 3; onActivated: parent.choose() }
                }
                VTextField {
                    id: urlField
                    objectName: "urlField"
                    visible: ctrl.showsEventUrl
                    Layout.fillWidth: true
                    labelText: "URL do evento"
                    maxLength: 240
                    text: ctrl.eventUrl
                    onChanged: (t) => ctrl.eventUrl = t
                }
                VText { text: "Imagem do evento"; font.bold: true; color: Theme.onSurface }
                SelectImageWidget {
                    id: coverPicker
                    Layout.fillWidth: true
                    type: "events"
                    typeProfile: "church"
                    title: "Capa (Opcional)"
                    subtitle: "Proporção sugerida: 3x4"
                    aspectRatio: 1
                    borderRadius: 16
                    initialUrl: ctrl.cover
                }
                // What the picker reports is the cover; none empties it.
                Connections {
                    target: coverPicker.controller
                    function onDelivered(url) { ctrl.cover = url }
                }
                Item { Layout.preferredHeight: 24 }
            }
        }
        bottomBar: Item {
            implicitHeight: 72
            VButton {
                objectName: "createButton"
                anchors.fill: parent
                anchors.margins: 12
                label: "Criar evento"
                onClicked: ctrl.create()
            }
        }
    }
}
