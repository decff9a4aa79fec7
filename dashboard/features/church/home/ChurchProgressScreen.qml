import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Presenter.Containers
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Church.Home

// "Score": how complete the church's profile is, with one card per item that leads to where
// it is edited.
Rectangle {
    id: root
    signal closeRequested()
    readonly property alias score: scoreState
    ChurchProfileScore { id: scoreState }

    color: Theme.surfaceContainerHighest
    radius: 28
    implicitWidth: 640
    implicitHeight: bar.height + content.implicitHeight + 24

    VAppBar {
        id: bar
        width: parent.width
        title: "Score"
        backgroundColor: "transparent"
        automaticallyImplyLeading: false
        leading: Component {
            GlyphButton { objectName: "closeScore"; icon: "EvaIcons.arrowIosDownward"; onClicked: root.closeRequested() }
        }
    }
    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: content.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: 16
            width: parent.width - 32
            spacing: 12

            GaugeChart {
                id: gauge
                objectName: "scoreGauge"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 2 * 110 + 26
                height: 110 + 26
                maximum: 100
                value: scoreState.score
                centerText: scoreState.scoreText
                caption: "de 100"
                Behavior on value { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }
            }
            Rectangle {
                objectName: "tierChip"
                anchors.horizontalCenter: parent.horizontalCenter
                width: tierText.implicitWidth + 28
                height: tierText.implicitHeight + 12
                radius: height / 2
                color: Theme.primaryContainer
                VText { id: tierText; anchors.centerIn: parent; text: scoreState.tier; color: Theme.onPrimaryContainer
                        font.pixelSize: VType.labelLarge; font.bold: true }
            }
            VText {
                objectName: "lastUpdate"
                width: parent.width
                textAlign: Text.AlignHCenter
                text: scoreState.lastUpdateText
                color: Theme.onSurfaceVariant
                font.pixelSize: VType.bodyMedium
            }
            QzGrid {
                width: parent.width
                breakpoints: [400, 800, 990]
                horizontalSpacing: 10
                verticalSpacing: 10
                Repeater {
                    model: scoreState.criteria
                    delegate: Rectangle {
                        id: item
                        required property var modelData
                        objectName: "criterion"
                        implicitHeight: itemTexts.implicitHeight + 28
                        radius: 16
                        color: itemTap.pressed ? Theme.surfaceContainerHigh : Theme.surfaceContainerLow
                        Column {
                            id: itemTexts
                            x: 14
                            y: 14
                            width: parent.width - 28
                            spacing: 6
                            Row {
                                width: parent.width
                                spacing: 8
                                VText { width: parent.width - mark.width - 8; text: item.modelData.title; color: Theme.onSurface
                                        font.pixelSize: VType.titleMedium; font.bold: true }
                                Rectangle {
                                    id: mark
                                    objectName: item.modelData.done ? "doneMark" : "missingMark"
                                    width: 24
                                    height: 24
                                    radius: 12
                                    color: item.modelData.done ? "transparent" : Theme.errorContainer
                                    border.width: item.modelData.done ? 1 : 0
                                    border.color: Theme.outlineVariant
                                    KitGlyph { anchors.centerIn: parent; size: 16
                                               name: item.modelData.done ? "EvaIcons.checkmark" : "EvaIcons.close"
                                               color: item.modelData.done ? Theme.greenColor : Theme.error }
                                }
                            }
                            VText { width: parent.width; text: item.modelData.description; color: Theme.onSurfaceVariant
                                    font.pixelSize: VType.bodyMedium }
                        }
                        TapTarget {
                            id: itemTap
                            radius: item.radius + 3
                            onActivated: { root.closeRequested(); Router.push(item.modelData.route) }
                        }
                    }
                }
            }
        }
    }
}
