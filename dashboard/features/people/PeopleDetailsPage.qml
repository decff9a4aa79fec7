import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Theme
import Velmar.Dashboard.People

// "Detalhes da Pessoa": the whole record, every value copied on a tap; shared as a picture
// drawn 360 wide outside the visible area (without the security code).
Item {
    id: page
    objectName: "peopleDetailsPage"
    required property var record

    readonly property alias capture: capture
    PeopleDetailsPageController { id: ctrl; record: page.record }
    Component.onCompleted: ctrl.initState()

    ItemCapture {
        id: capture
        onCaptured: (path) => capture.share(path, "pessoa.png")
        onShared: capture.releaseAll()
        onFailed: (message) => { capture.releaseAll(); ctrl.shareFailed(message) }
    }

    // The shared picture's sheet, laid out off screen at the phone width.
    Rectangle {
        id: shareSheet
        objectName: "shareSheet"
        x: -width - 100
        width: 360  // the phone width the picture is drawn at
        height: shareContent.implicitHeight + 32
        color: Theme.surface
        PeopleRecordSheet {
            id: shareContent
            objectName: "shareContent"
            x: 16
            y: 16
            width: parent.width - 32
            sections: ctrl.shareSections
            addresses: ctrl.addresses
            photo: ctrl.photo
            initial: ctrl.initial
            copyable: false
        }
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Detalhes da Pessoa"
            IconAction {
                objectName: "shareSheetButton"
                glyph: "EvaIcons.shareOutline"
                tip: "Compartilhar"
                enabled: !capture.busy
                onClicked: capture.capture(shareSheet)
            }
        }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                x: 16
                width: scroll.width - 32
                spacing: 16
                Item { implicitHeight: 4 }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: banner.implicitHeight + 24
                    radius: 16
                    color: Theme.primaryContainer
                    RowLayout {
                        id: banner
                        x: 12
                        y: 12
                        width: parent.width - 24
                        spacing: 12
                        VText { text: "👆"; font.pixelSize: 22 }
                        ColumnLayout {
                            Layout.fillWidth: true
                            VText { text: "Clique para copiar!"; font.bold: true; color: Theme.onPrimaryContainer }
                            VText { Layout.fillWidth: true; text: "Copie qualquer dado da lista, tocando ou clicando em um campo."; color: Theme.onPrimaryContainer }
                        }
                    }
                }
                PeopleRecordSheet {
                    objectName: "recordSheet"
                    Layout.fillWidth: true
                    sections: ctrl.sections
                    addresses: ctrl.addresses
                    photo: ctrl.photo
                    initial: ctrl.initial
                    onRowTapped: (label, value) => ctrl.copyRow(label, value)
                }
                Item { implicitHeight: 24 }
            }
        }
    }
}
