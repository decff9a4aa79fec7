import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Finance

// The accounting-views tutorial, shown in a bottom sheet: one view at a time, a drop-down to
// switch, "Entendido" to close.
Item {
    id: sheet
    objectName: "tutorialMetricFinancePage"
    // Index of the view to open on.
    property int regime: 0
    implicitHeight: 720

    TutorialMetricFinancePageState { id: tutorial; Component.onCompleted: regime = sheet.regime }

    Column {
        anchors.fill: parent
        Item {
            id: titleBar
            width: parent.width
            height: 64
            HeaderIconButton {
                objectName: "tutorialClose"
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                icon: "EvaIcons.close"
                tooltip: "Fechar"
                onClicked: VModal.closeTop(undefined)
            }
            Rectangle {
                anchors.centerIn: parent
                width: Math.min(260, parent.width - 120)
                height: 48
                radius: 16
                color: Theme.surfaceContainerHighest
                VDropdown {
                    objectName: "tutorialRegime"
                    anchors.fill: parent
                    anchors.margins: 2
                    items: tutorial.regimes
                    value: String(tutorial.regime)
                    onChanged: (value) => tutorial.regime = parseInt(value)
                }
            }
        }
        VScrollView {
            width: parent.width
            height: parent.height - titleBar.height - bottomBar.height
            Column {
                id: body
                width: Math.min(450, parent.width - 48)
                x: (parent.width - width) / 2
                topPadding: 24
                bottomPadding: 24
                Money3dIllustration { anchors.horizontalCenter: parent.horizontalCenter }
                VText {
                    objectName: "tutorialTitle"
                    width: body.width
                    textAlign: Text.AlignHCenter
                    text: tutorial.title
                    color: Theme.primary
                    font.bold: true
                    font.pixelSize: VType.titleLarge
                }
                Item { width: 1; height: 24 }
                VText { width: body.width; textAlign: Text.AlignHCenter; text: tutorial.explanation; font.pixelSize: VType.bodyMedium }
                Item { width: 1; height: 24 }
                Rectangle {
                    width: body.width
                    height: summary.implicitHeight + 48
                    radius: 16
                    color: Theme.tertiaryContainer
                    VText {
                        id: summary
                        x: 24; y: 24
                        width: parent.width - 48
                        text: tutorial.summary
                        color: Theme.onTertiaryContainer
                    }
                }
                Item { width: 1; height: 24 }
            }
        }
        Item {
            id: bottomBar
            width: parent.width
            height: 72
            VButton {
                objectName: "tutorialUnderstood"
                anchors.fill: parent
                anchors.margins: 12
                label: "Entendido"
                onClicked: VModal.closeTop(undefined)
            }
        }
    }
}
