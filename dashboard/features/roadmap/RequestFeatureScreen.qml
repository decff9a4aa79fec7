import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Roadmap

// The feature-request form in a sheet; "Enviar" checks and sends it.
Item {
    id: root
    objectName: "requestFeatureScreen"
    implicitWidth: 560
    implicitHeight: 720

    // The sheet brings its own surface: the modal host draws none behind a plain item. A raised
    // container role, as the dialogs use, keeps it apart from the page in the dark theme.
    Rectangle { objectName: "sheetSurface"; anchors.fill: parent; radius: 15; color: Theme.surfaceContainerHigh }

    RequestFeatureController { id: ctrl; onSent: VModal.closeTop(undefined) }

    VAppBar {
        id: bar
        width: parent.width
        backgroundColor: "transparent"
        automaticallyImplyLeading: false
        leading: Component {
            ToolButton {
                contentItem: VIcon { name: "EvaIcons.arrowIosDownward"; size: 24 }
                onClicked: VModal.closeTop(undefined)
            }
        }
    }
    VScrollView {
        id: scroll
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: send.top
        ColumnLayout {
            x: 24
            width: scroll.width - 48
            spacing: 16
            Text { Layout.fillWidth: true; text: "Solicitar um novo recurso"; font.pixelSize: VType.headlineLarge; font.bold: true; color: Theme.onSurface; wrapMode: Text.Wrap }
            Text {
                Layout.fillWidth: true
                text: "Compartilhe suas ideias sobre como melhorar os produtos Velmar. Certifique-se de que sua solicitação seja a mais detalhada possível."
                color: Theme.onSurfaceVariant
                wrapMode: Text.Wrap
            }
            VTextField {
                objectName: "productField"
                Layout.fillWidth: true
                labelText: "Para qual produto?"
                hintText: "Ex.: Gestão Financeira, Aplicativos"
                maxLength: 64
                errorText: ctrl.productError
                onChanged: text => ctrl.product = text
            }
            VTextField {
                objectName: "descriptionField"
                Layout.fillWidth: true
                labelText: "Descreva o recurso"
                hintText: "Explique como esse recurso funciona e o que ele fará. Podemos apenas analisar solicitações de recursos detalhadas."
                minLines: 4
                maxLines: 8
                maxLength: 512
                errorText: ctrl.descriptionError
                onChanged: text => ctrl.description = text
            }
            VTextField {
                objectName: "impactField"
                Layout.fillWidth: true
                labelText: "Como esse recurso impactará a igreja?"
                hintText: "Por exemplo, um ferramenta de design gráfico, de arrastar e soltar, ajudará minha igreja desenvolver convites de divulgação, criar posts para redes sociais, apresentações, cartazes, vídeos..."
                minLines: 4
                maxLines: 8
                maxLength: 512
                errorText: ctrl.impactError
                onChanged: text => ctrl.impact = text
            }
            Text { Layout.fillWidth: true; text: "O quão importante e necessário é esse recurso a curto prazo?"; color: Theme.onSurface; wrapMode: Text.Wrap }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: sliderCol.implicitHeight + 24
                radius: 16
                color: "transparent"
                border.width: 1
                border.color: Theme.outlineVariant
                ColumnLayout {
                    id: sliderCol
                    x: 12; y: 12
                    width: parent.width - 24
                    Slider {
                        id: slider
                        objectName: "prioritySlider"
                        Layout.fillWidth: true
                        from: 1
                        to: 5
                        stepSize: 1
                        snapMode: Slider.SnapAlways
                        value: ctrl.priority
                        onMoved: ctrl.priority = Math.round(value)
                        ToolTip {
                            parent: slider.handle
                            visible: slider.pressed
                            text: "  Prioridade:  " + Math.round(slider.value) + "  "
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Text { text: "Baixa prioridade"; color: Theme.onSurfaceVariant }
                        Item { Layout.fillWidth: true }
                        Text { text: "Alta prioridade"; color: Theme.onSurfaceVariant }
                    }
                }
            }
            Item { implicitHeight: 16 }
        }
    }
    VButton {
        id: send
        objectName: "sendRequest"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        label: "Enviar"
        onClicked: ctrl.validateAndSubmit()
    }
}
