pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Presenter.Inputs
import Velmar.KitGallery

// The phone and date fields, the QR drawing options and the scanner's controls.
Window {
    id: window
    visible: true
    title: "Velmar: campos e QR"
    property bool showSheet: false
    property real scrollTo: 0
    color: Theme.surface
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primary

    VScrollView {
        anchors.fill: parent
        QzGrid {
            width: parent.width
            padding: 16
            breakpoints: [560, 900]
            horizontalSpacing: 16
            verticalSpacing: 16

            GallerySection {
                title: "Telefone"
                VPhoneField {
                    id: stored
                    width: parent.width
                    labelText: "Telefone pessoal"
                    Component.onCompleted: setPhone("11987654321")
                }
                VText { width: parent.width; color: Theme.onSurfaceVariant; text: "Enviado: " + (stored.international || "—") }
                VPhoneField {
                    id: foreign
                    width: parent.width
                    labelText: "Seu número de telefone"
                    Component.onCompleted: setPhone("+1 415 555 2671")
                }
                VPhoneField {
                    width: parent.width
                    labelText: "Telefone da igreja"
                    errorText: valid ? "" : "Digite um telefone válido"
                }
            }
            GallerySection {
                title: "Data"
                VDateField { width: parent.width; labelText: "Data de Nascimento"; invalidText: "Data inválida"; text: "15/03/1990" }
                VDateField { width: parent.width; labelText: "Vencimento"; invalidText: "Data inválida"; text: "31/02/2024" }
                VDateField { width: parent.width; labelText: "Data de Início"; invalidText: "Data inválida"
                             minimumDate: new Date(2024, 0, 1); maximumDate: new Date(2100, 0, 1) } // qmllint disable type
            }
            GallerySection {
                title: "QR Code"
                Flow {
                    width: parent.width
                    spacing: 12
                    Repeater {
                        model: [
                            { label: "L, margem 10, redondo", level: QrCodeView.Low, margin: 10, modules: true, eyes: true },
                            { label: "M, zona de silêncio", level: QrCodeView.Medium, margin: -1, modules: false, eyes: false },
                            { label: "H, olhos redondos", level: QrCodeView.High, margin: 8, modules: false, eyes: true }
                        ]
                        delegate: Column {
                            id: entry
                            required property var modelData
                            spacing: 4
                            Rectangle {
                                width: 160; height: 160; radius: 16
                                color: Theme.surfaceContainerLowest
                                border.color: Theme.outlineVariant
                                QrCodeView {
                                    anchors.fill: parent
                                    anchors.margins: 4
                                    text: "https://velmar.app/igreja/8f2c41d0/convite"
                                    errorCorrection: entry.modelData.level
                                    margin: entry.modelData.margin
                                    roundModules: entry.modelData.modules
                                    roundEyes: entry.modelData.eyes
                                    color: Theme.onSurface
                                    background: Theme.surfaceContainerLowest
                                }
                            }
                            VText { width: 160; text: entry.modelData.label; color: Theme.onSurfaceVariant; font.pixelSize: VType.bodySmall }
                        }
                    }
                }
            }
            GallerySection {
                title: "Leitor de QR"
                QrScanner { id: scanner; width: parent.width; height: 220 }
                Flow {
                    width: parent.width
                    spacing: 8
                    VButton { label: scanner.running ? "Parar" : "Ler"; onClicked: scanner.running ? scanner.stop() : scanner.start() }
                    VButton { label: scanner.torchOn ? "Lanterna ligada" : "Lanterna desligada"; primary: false; outlined: true; onClicked: scanner.toggleTorch() }
                    VButton { label: scanner.frontCamera ? "Câmera frontal" : "Câmera traseira"; primary: false; outlined: true; onClicked: scanner.switchCamera() }
                }
                VText { width: parent.width; color: Theme.onSurfaceVariant; text: "Intervalo entre leituras: " + scanner.intervalMs + " ms" }
            }
        }
    }
}
