import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Event
import Velmar.Theme

// The door scanner: each admission code seen is validated and its outcome shown in a sheet.
Item {
    id: page
    objectName: "qrCodeScannerPage"

    QRCodeScannerPageController {
        id: ctrl
        onCameraStopRequested: scanner.stop()
        onCameraStartRequested: scanner.start()
        onSheetRequested: (sheet) => VModal.openBottomSheet(sheet.kind === "invalid" ? invalidSheet : resultSheet,
                                                            { sheet: sheet }, () => {
                                                                // the same code may be read again
                                                                scanner.rearm()
                                                                ctrl.sheetClosed(sheet.kind)
                                                            })
    }

    QrScanner {
        id: scanner
        objectName: "scanner"
        anchors.fill: parent
        onDetected: (text) => ctrl.handleQRCode(text)
    }

    Rectangle {
        objectName: "validatingOverlay"
        anchors.fill: parent
        visible: ctrl.isValidating
        color: Qt.rgba(0, 0, 0, 0.54)
        Column {
            anchors.centerIn: parent
            spacing: 16
            VBusyIndicator { anchors.horizontalCenter: parent.horizontalCenter; running: parent.visible }
            VText { text: "Validando ingresso..."; color: "white" }
        }
    }

    // Over the preview, which stays dark in the light theme and light in the dark one: its colours.
    VAppBar {
        objectName: "scannerBar"
        width: parent.width
        title: "Validar Ingressos"
        backgroundColor: "transparent"
        foregroundColor: Theme.inverseOnSurface
        VToolButton {
            objectName: "torchButton"
            contentItem: VIcon { name: scanner.torchOn ? "flash" : "flashOff"; size: 22; color: Theme.inverseOnSurface }
            onClicked: scanner.toggleTorch()
        }
        VToolButton {
            objectName: "cameraButton"
            contentItem: VIcon { name: scanner.frontCamera ? "cameraOutline" : "camera"; size: 22; color: Theme.inverseOnSurface }
            onClicked: scanner.switchCamera()
        }
    }

    // One frame for both sheets: a close cross, the icon, title and text, the code box, one button.
    component SheetFrame: Flickable {
        id: frame
        property string icon
        property color tone
        property string heading
        property string text
        property string codeLabel
        property string code
        property var details: []
        property string buttonLabel
        implicitWidth: 480
        implicitHeight: Math.min(column.implicitHeight + 32, 640)
        contentHeight: column.implicitHeight + 32
        clip: true
        Column {
            id: column
            x: 24
            y: 8
            width: frame.width - 48
            spacing: 12
            VToolButton {
                objectName: "closeSheet"
                contentItem: VIcon { name: "close"; color: Theme.onSurface }
                onClicked: VModal.closeTop(undefined)
            }
            VIcon { anchors.horizontalCenter: parent.horizontalCenter; name: frame.icon; size: 64; color: frame.tone }
            VText { width: parent.width; textAlign: Text.AlignHCenter; font.bold: true; color: frame.tone; text: frame.heading }
            VText { width: parent.width; textAlign: Text.AlignHCenter; color: Theme.onSurface; text: frame.text }
            Rectangle {
                width: parent.width
                implicitHeight: box.implicitHeight + 24
                radius: 12
                color: Theme.tertiaryContainer
                Column {
                    id: box
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 4
                    VText { text: frame.codeLabel; font.bold: true; font.pixelSize: 12; color: Theme.onTertiaryContainer }
                    Text { width: parent.width; wrapMode: Text.WrapAnywhere; font.family: "monospace"; color: Theme.onTertiaryContainer; text: frame.code }
                    Repeater {
                        model: frame.details
                        Column {
                            id: detail
                            required property var modelData
                            width: box.width
                            topPadding: 6
                            VText { text: detail.modelData.label; font.bold: true; font.pixelSize: 12; color: Theme.onTertiaryContainer }
                            VText { width: parent.width; text: detail.modelData.value; color: Theme.onTertiaryContainer }
                        }
                    }
                }
            }
            VButton { width: parent.width; label: frame.buttonLabel; onClicked: VModal.closeTop(undefined) }
        }
    }

    Component {
        id: invalidSheet
        SheetFrame {
            property var sheet
            icon: "alertTriangle"
            tone: Theme.error
            heading: "QR Code Inválido"
            text: "Este QR Code não é um ingresso válido do Velmar. Certifique-se de que está escaneando o QR Code correto."
            codeLabel: "Código Escaneado:"
            code: sheet ? sheet.code : ""
            buttonLabel: "Tentar Novamente"
        }
    }
    Component {
        id: resultSheet
        SheetFrame {
            property var sheet
            readonly property bool success: !!sheet && sheet.success
            icon: success ? "checkmarkCircle" : "closeCircle"
            tone: success ? Theme.primary : Theme.error
            heading: success ? "Ingresso Válido!" : "Ingresso Inválido"
            text: sheet ? sheet.message : ""
            codeLabel: "Código do Ingresso:"
            code: sheet ? sheet.code : ""
            details: success ? [{ label: "Participante:", value: sheet.participant }, { label: "Evento:", value: sheet.event },
                                { label: "Ingresso:", value: sheet.ticket }, { label: "Validado em:", value: sheet.validatedAt }] : []
            buttonLabel: "Continuar Escaneando"
        }
    }
}
