import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Dashboard.GenerativeMedia
import Velmar.Theme

// "Nova Geração": the description and settings of a new image; the page follows the
// generation until it completes (and closes) or fails.
Item {
    id: page
    objectName: "generativeMediaInsertPage"

    GenerativeMediaInsertPageController {
        id: ctrl
        onMessage: (text, failure) => { bar.text = text; bar.failure = failure; barTimer.restart() }
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Nova Geração" }
        body: VScrollView {
            ColumnLayout {
                width: Math.min(parent.width - 32, 720)
                x: (parent.width - width) / 2
                spacing: 12
                Item { Layout.preferredHeight: 8 }
                VTextField {
                    objectName: "promptField"
                    Layout.fillWidth: true
                    labelText: "Descrição da imagem *"
                    hintText: "Descreva a imagem que você quer gerar..."
                    minLines: 4
                    maxLines: 4
                    errorText: ctrl.promptError
                    text: ctrl.prompt
                    onChanged: (t) => ctrl.prompt = t
                }
                Repeater {
                    model: [{ label: "Tipo de mídia", key: "mediaType", value: ctrl.mediaTypeLabel },
                            { label: "Resolução", key: "resolution", value: ctrl.resolutionLabel },
                            { label: "Proporção", key: "aspectRatio", value: ctrl.aspectRatioLabel },
                            { label: "Modelo", key: "model", value: ctrl.modelLabel }]
                    VDropdown {
                        required property var modelData
                        objectName: "choice_" + modelData.key
                        Layout.fillWidth: true
                        labelText: modelData.label
                        items: ctrl.choices[modelData.key]
                        value: modelData.value
                        onChanged: (v) => {
                            if (modelData.key === "mediaType") ctrl.mediaTypeLabel = v
                            else if (modelData.key === "resolution") ctrl.resolutionLabel = v
                            else if (modelData.key === "aspectRatio") ctrl.aspectRatioLabel = v
                            else ctrl.modelLabel = v
                        }
                    }
                }
                Repeater {
                    model: [{ label: "Detalhamento Criativo", key: "creativeDetailing" }, { label: "HDR", key: "hdr" },
                            { label: "Aderência ao Prompt", key: "adherence" }, { label: "Força da Estrutura", key: "structureStrength" }]
                    ColumnLayout {
                        id: entry
                        required property var modelData
                        Layout.fillWidth: true
                        RowLayout {
                            Layout.fillWidth: true
                            VText { Layout.fillWidth: true; text: entry.modelData.label; color: Theme.onSurface }
                            VText { text: String(ctrl[entry.modelData.key]); color: Theme.onSurface }
                        }
                        Slider {
                            objectName: "slider_" + entry.modelData.key
                            Layout.fillWidth: true
                            from: 0
                            to: 100
                            stepSize: 10
                            snapMode: Slider.SnapAlways
                            value: ctrl[entry.modelData.key]
                            onMoved: ctrl[entry.modelData.key] = ctrl.sliderValue(value, ctrl[entry.modelData.key])
                        }
                    }
                }
                VButton {
                    objectName: "generateButton"
                    Layout.fillWidth: true
                    enabled: !ctrl.generating
                    label: ctrl.generating ? "Gerando..." : "Gerar Imagem"
                    onClicked: ctrl.generate()
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: tips.implicitHeight + 32
                    radius: 12
                    color: Theme.secondaryContainer
                    Column {
                        id: tips
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 4
                        Row {
                            spacing: 8
                            VIcon { name: "infoOutline"; size: 18; color: Theme.onSecondaryContainer }
                            VText { text: "Dicas para um bom prompt:"; font.bold: true; color: Theme.onSecondaryContainer }
                        }
                        Repeater {
                            model: ["• Seja específico sobre o que você quer ver", "• Mencione o estilo artístico desejado",
                                    "• Descreva a iluminação e ambiente", "• Especifique cores e detalhes importantes",
                                    "• A geração pode levar de 2 a 5 minutos"]
                            VText { required property string modelData; text: modelData; color: Theme.onSecondaryContainer }
                        }
                    }
                }
                Item { Layout.preferredHeight: 36 }
            }
        }
    }
    MessageBar { id: bar; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter }
    Timer { id: barTimer; interval: 4000; onTriggered: bar.text = "" }
}
