import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Containers
import Velmar.Dashboard.Cloud

// A drive SVG drawing: zoom from 0.5 to 6 times and a tint chosen from the palette.
Item {
    id: root
    required property var file
    objectName: "vectorViewer"
    readonly property alias controller: ctrl

    VectorPageViewerCloudState { id: ctrl; file: root.file }
    Component.onCompleted: ctrl.start()

    VectorPicture {
        id: picture
        objectName: "vectorPicture"
        anchors.fill: parent
        source: ctrl.localFile
        zoom: ctrl.scale
        tint: ctrl.tint
    }
    VBusyIndicator { anchors.centerIn: parent; running: ctrl.busy; visible: running }

    component ToolGlyph: Item {
        id: tool
        property string icon
        property bool enabled: true
        property color tone: Theme.onSurface
        signal clicked()
        implicitWidth: 48
        implicitHeight: 48
        Rectangle { anchors.fill: parent; radius: width / 2; color: Qt.alpha(Theme.onSurface, tap.pressed && tool.enabled ? 0.12 : 0) }
        KitGlyph { anchors.centerIn: parent; name: tool.icon; size: 24; color: tool.enabled ? tool.tone : Qt.alpha(Theme.onSurface, 0.5) }
        TapTarget { id: tap; enabled: tool.enabled; radius: width / 2 + 3; onActivated: tool.clicked() }
    }

    GlassContainer {
        objectName: "vectorToolbar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        leftPadding: 8; rightPadding: 8; topPadding: 4; bottomPadding: 4
        color: Qt.alpha(Theme.surface, 0.2)
        backdrop: picture
        Row {
            ToolGlyph { objectName: "zoomOut"; icon: "EvaIcons.minusCircleOutline"; enabled: ctrl.canZoomOut; onClicked: ctrl.zoomOut() }
            ToolGlyph { objectName: "zoomReset"; icon: "EvaIcons.refresh"; enabled: ctrl.canReset; onClicked: ctrl.resetZoom() }
            ToolGlyph { objectName: "zoomIn"; icon: "EvaIcons.plusCircleOutline"; enabled: ctrl.canZoomIn; onClicked: ctrl.zoomIn() }
            Item { width: 16; height: 1 }
            ToolGlyph {
                objectName: "paletteButton"
                icon: ctrl.tinted ? "EvaIcons.colorPalette" : "EvaIcons.colorPaletteOutline"
                tone: ctrl.tinted ? ctrl.tint : Theme.onSurface
                onClicked: ctrl.togglePalette()
            }
        }
    }

    GlassContainer {
        objectName: "palette"
        visible: ctrl.paletteOpen
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 100
        padding: 12
        color: Qt.alpha(Theme.surface, 0.2)
        backdrop: picture
        Flickable {
            width: 200
            height: 120
            clip: true
            contentHeight: cells.height
            Grid {
                id: cells
                columns: 5
                spacing: 4
                readonly property real cell: (200 - 4 * spacing) / 5
                Rectangle {
                    objectName: "noTint"
                    width: cells.cell; height: cells.cell
                    radius: 8
                    color: "transparent"
                    border.color: ctrl.tinted ? Qt.alpha(Theme.outline, 0.3) : Theme.primary
                    border.width: ctrl.tinted ? 1 : 2
                    KitGlyph { anchors.centerIn: parent; name: "EvaIcons.close"; size: 20; color: "grey" }
                    TapTarget { radius: 11; onActivated: ctrl.chooseTint(-1) }
                }
                Repeater {
                    model: ctrl.palette
                    Rectangle {
                        id: swatch
                        required property var modelData
                        required property int index
                        objectName: "tint" + index
                        width: cells.cell; height: cells.cell
                        radius: 8
                        color: modelData
                        border.color: Theme.primary
                        border.width: ctrl.tinted && Qt.colorEqual(ctrl.tint, modelData) ? 2 : 0
                        TapTarget { radius: 11; onActivated: ctrl.chooseTint(swatch.index) }
                    }
                }
            }
        }
    }
}
