import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Theme

// The numbered cards of a track's stages or a stage's steps, "Carregar mais" under them while
// more can come, and the list's empty state.
Column {
    id: root
    required property var list                // an OrderedListController
    property string emptyTitle
    property string emptyText
    property bool emptyButton: false
    property string addLabel
    property var countText: null              // function(record): the line under the title, or none
    signal opened(var record, int row)
    signal addRequested()
    spacing: 16

    Column {
        objectName: "orderedEmpty"
        visible: root.list.model.count === 0
        width: parent.width
        topPadding: 40
        bottomPadding: 40
        spacing: 8
        VIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "navigation2Outline"; size: 80; color: Theme.outline }
        VText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.emptyTitle
            font.bold: true
            font.pixelSize: VType.titleLarge
            color: Theme.onSurface
        }
        VText {
            width: parent.width
            textAlign: Text.AlignHCenter
            text: root.emptyText
            color: Theme.onSurfaceVariant
        }
        VButton {
            visible: root.emptyButton
            anchors.horizontalCenter: parent.horizontalCenter
            leadingIcon: "plus"
            label: root.addLabel
            onClicked: root.addRequested()
        }
    }
    Repeater {
        model: root.list.model
        delegate: Rectangle {
            id: card
            required property var record
            required property int index
            width: root.width
            implicitHeight: Math.max(64, texts.implicitHeight + 24)
            height: implicitHeight
            radius: 16
            color: Theme.surfaceContainerLowest
            border.color: Qt.alpha(Theme.outline, 0.5)
            Rectangle {
                id: circle
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                radius: 18
                color: Theme.primary
                VText {
                    anchors.centerIn: parent
                    text: card.record.order === null || card.record.order === undefined ? "–" : String(card.record.order)
                    color: Theme.onPrimary
                    font.bold: true
                }
            }
            Column {
                id: texts
                anchors.left: circle.right
                anchors.leftMargin: 16
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                VText { width: parent.width; text: card.record.title; font.bold: true; color: Theme.onSurface }
                VText {
                    visible: root.countText !== null
                    width: parent.width
                    maxLines: 2
                    text: root.countText ? root.countText(card.record) : ""
                    color: Theme.onSurfaceVariant
                }
            }
            TapTarget { objectName: "cardKeys"; radius: 16; onActivated: root.opened(card.record, card.index) }
        }
    }
    Item {
        visible: root.list.canLoadMore && root.list.model.count > 0
        width: parent.width
        height: 80
        VBusyIndicator { anchors.centerIn: parent; running: root.list.model.loading; visible: running }
        VButton {
            objectName: "loadMoreButton"
            anchors.centerIn: parent
            visible: !root.list.model.loading
            label: "Carregar mais"
            onClicked: root.list.fetchMore()
        }
    }
}
