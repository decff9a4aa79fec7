import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Cards
import Velmar.Dashboard.Roadmap

// The shell's "Roteiro": the roadmap under its status chips, each item opening its details, and
// the button that opens the request form.
Item {
    id: page
    objectName: "roadmapHomePage"

    RoadmapHomePageController { id: ctrl }
    Component.onCompleted: ctrl.callApi()

    VBusyIndicator {
        objectName: "roadmapLoading"
        anchors.centerIn: parent
        visible: !ctrl.loaded && ctrl.error === ""
        running: visible
    }
    BoxTryAgain {
        objectName: "roadmapRetry"
        visible: ctrl.error !== ""
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        message: ctrl.error
        onRetry: ctrl.callApi()
    }

    VScrollView {
        id: scroll
        anchors.fill: parent
        visible: ctrl.loaded && ctrl.error === ""
        ColumnLayout {
            width: parent.width
            spacing: 0
            Text {
                Layout.fillWidth: true
                Layout.margins: 24
                Layout.bottomMargin: 8
                Layout.rightMargin: Math.max(24, refresher.hintRoom)
                text: "Roteiro do produto"
                font.pixelSize: VType.headlineLarge
                font.bold: true
                color: Theme.onSurface
                wrapMode: Text.Wrap
            }
            Text {
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.bottomMargin: 16
                text: "Mantenha-se atualizado sobre o que estamos trabalhando, os lançamentos planejados e nossos recursos mais recentes."
                color: Theme.onSurfaceVariant
                font.pixelSize: VType.bodyLarge
                wrapMode: Text.Wrap
            }
            ListView {
                objectName: "roadmapChips"
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                Layout.bottomMargin: 12
                orientation: ListView.Horizontal
                spacing: 8
                leftMargin: 24
                rightMargin: 24
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: ctrl.chips
                delegate: CardFilter {
                    required property var modelData
                    objectName: "chip_" + modelData.text
                    title: modelData.text
                    selected: ctrl.selectedStatus === modelData.value
                    tapAction: () => ctrl.filter(modelData.value)
                }
            }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.outlineVariant }
            Repeater {
                model: ctrl.shownItems
                delegate: ColumnLayout {
                    id: cell
                    required property int index
                    required property var model
                    objectName: "roadmapItem"
                    Layout.fillWidth: true
                    spacing: 0
                    Item {
                        id: itemBox
                        Layout.fillWidth: true
                        implicitHeight: itemRow.implicitHeight + 32
                        RowLayout {
                            id: itemRow
                            x: 24; y: 16
                            width: parent.width - 48
                            spacing: 12
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 6
                                Text { Layout.fillWidth: true; text: cell.model.modulesLine; font.weight: Font.Medium; color: Theme.outline; elide: Text.ElideRight }
                                Text { Layout.fillWidth: true; text: cell.model.name; font.pixelSize: VType.titleLarge; font.bold: true; color: Theme.onSurface; wrapMode: Text.Wrap }
                                Text { Layout.fillWidth: true; text: cell.model.subtitle; color: Theme.onSurfaceVariant; wrapMode: Text.Wrap }
                                StatusBadges { row: cell.model }
                            }
                            VIcon { name: "EvaIcons.arrowIosForward"; size: 20; color: Theme.outline }
                        }
                        function open() {
                            const item = ctrl.recordAt(cell.index, cell.model.id)
                            if (item !== undefined) VModal.openModalPage(details, { item: item }, null)
                        }
                        TapTarget { objectName: "itemKeys"; onActivated: itemBox.open() }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.outlineVariant }
                }
            }
            Item { implicitHeight: 92 }
        }
    }
    PullToRefresh {
        id: refresher
        anchors.fill: scroll
        visible: scroll.visible
        flickable: scroll.flickable
        refreshing: ctrl.busy
        onRefresh: ctrl.callApi()
    }

    VButton {
        objectName: "requestFeatureButton"
        visible: ctrl.loaded && ctrl.error === ""
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        label: "Solicitar um recurso"
        leadingIcon: "EvaIcons.plus"
        radius: 16
        onClicked: VModal.openModalPage(request, {}, null)
    }

    Component { id: details; RoadmapDetailsPage {} }
    Component { id: request; RequestFeatureScreen {} }
}
