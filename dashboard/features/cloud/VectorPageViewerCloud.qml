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
    readonly property alias state: state

    VectorPageViewerCloudState { id: state; file: root.file }
    Component.onCompleted: state.start()

    VectorPicture {
        id: picture
        objectName: "vectorPicture"
        anchors.fill: parent
        source: state.localFile
        zoom: state.scale
        tint: state.tint
    }
    BusyIndicator { anchors.centerIn: parent; running: state.busy; visible: running }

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
        TapHandler { id: tap; enabled: tool.enabled; onTapped: tool.clicked() }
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
            ToolGlyph { objectName: "zoomOut"; icon: "EvaIcons.minusCircleOutline"; enabled: state.canZoomOut; onClicked: state.zoomOut() }
            ToolGlyph { objectName: "zoomReset"; icon: "EvaIcons.refresh"; enabled: state.canReset; onClicked: state.resetZoom() }
            ToolGlyph { objectName: "zoomIn"; icon: "EvaIcons.plusCircleOutline"; enabled: state.canZoomIn; onClicked: state.zoomIn() }
            Item { width: 16; height: 1 }
            ToolGlyph {
                objectName: "paletteButton"
                icon: state.tinted ? "EvaIcons.colorPalette" : "EvaIcons.colorPaletteOutline"
                tone: state.tinted ? state.tint : Theme.onSurface
                onClicked: state.togglePalette()
            }
        }
    }

    GlassContainer {
        objectName: "palette"
        visible: state.paletteOpen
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
                    border.color: state.tinted ? Qt.alpha(Theme.outline, 0.3) : Theme.primary
                    border.width: state.tinted ? 1 : 2
                    KitGlyph { anchors.centerIn: parent; name: "EvaIcons.close"; size: 20; color: "grey" }
                    TapHandler { onTapped: state.chooseTint(-1) }
                }
                Repeater {
                    model: state.palette
                    Rectangle {
                        required property var modelData
                        required property int index
                        objectName: "tint" + index
                        width: cells.cell; height: cells.cell
                        radius: 8
                        color: modelData
                        border.color: Theme.primary
                        border.width: state.tinted && Qt.colorEqual(state.tint, modelData) ? 2 : 0
                        TapHandler { onTapped: state.chooseTint(index) }
                    }
                }
            }
        }
    }
}
