import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme
import Velmar.App.User

// "Seus dados solicitados": the report passed with the navigation.
Item {
    id: page
    required property var record

    PersonalDataReportController { id: report; personalData: page.record }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {}
        body: VScrollView {
            ColumnLayout {
                x: 24
                width: parent.width - 48
                spacing: 8
                VText { Layout.alignment: Qt.AlignHCenter; text: "🛡"; font.pixelSize: 96 }
                VText { text: "Seus dados solicitados"; font.bold: true; font.pixelSize: VType.px(28) }
                VText { Layout.fillWidth: true
                        text: "Aqui estão todos os dados que você solicitou. Eles foram extraídos do seu perfil e das suas interações no aplicativo." }
                Repeater {
                    model: report.infoBlocks
                    delegate: ColumnLayout {
                        id: block
                        required property var modelData
                        Layout.fillWidth: true
                        VText { Layout.topMargin: 16; Layout.bottomMargin: 4; text: block.modelData.title; font.bold: true; font.pixelSize: VType.titleLarge }
                        Repeater { model: block.modelData.lines; delegate: VText { id: line; required property string modelData; Layout.fillWidth: true; text: line.modelData } }
                    }
                }
                Repeater {
                    model: report.sections
                    delegate: ColumnLayout {
                        id: section
                        required property var modelData
                        required property int index
                        Layout.fillWidth: true
                        VText {
                            Layout.topMargin: 12
                            text: (section.modelData.expanded ? "▾ " : "▸ ") + section.modelData.header
                            font.bold: true
                            font.pixelSize: VType.titleLarge
                            TapTarget { radius: 4; onActivated: report.setExpanded(section.index, !section.modelData.expanded) }
                        }
                        Repeater {
                            model: section.modelData.expanded ? section.modelData.lines : []
                            delegate: VText { id: sectionLine; required property string modelData; Layout.fillWidth: true; text: sectionLine.modelData; font.pixelSize: VType.bodySmall }
                        }
                    }
                }
                VText { visible: report.empty; text: "Nenhum dado encontrado para as categorias selecionadas." }
                VButton { Layout.fillWidth: true; Layout.topMargin: 16; label: "Voltar"; onClicked: Navigation.pop() }
                Item { implicitHeight: 24 }
            }
        }
    }
}
