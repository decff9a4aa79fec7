import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Presenter.Pages
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Shell
import Velmar.Theme

// The list of one publishing module (news, banners, billboard notices, downloads): the church
// header on wide windows, the chips, the information box, cards or a table, "Carregar mais"
// and "Novo". The module's page gives its controller and texts.
Item {
    id: root
    required property var ctrl
    property string title
    property string newLabel: "Novo"
    property string emptyTitle
    property string infoText
    property string secondColumn
    // Downloads set the cover in its own 16 inset; the others sit the image beside the text.
    property bool insetCover: false
    property int lineSpacing: 4
    property int secondLineMax: 2

    ModuleHomeShellState { id: shell }
    Rectangle { anchors.fill: parent; color: Theme.surface }

    Column {
        anchors.fill: parent
        ChurchHeaderSlot {
            id: header
            width: parent.width
            active: shell.showsHeader(KitState.windowWidth, shell.embedded)
        }
        Item {
            width: parent.width
            height: parent.height - header.height

            ModuleListView {
                id: listView
                anchors.fill: parent
                controller: root.ctrl.list
                title: root.title
                showsBack: !shell.embedded
                emptyTitle: root.emptyTitle
                emptyText: root.ctrl.emptyText
                newLabel: root.newLabel
                sidePadding: 20
                columns: [{ title: "Título", role: "title", width: 150 },
                          { title: root.secondColumn, role: "secondLine", width: 250 },
                          { title: "Status", role: "visibility", width: 90, align: "center", icon: true }]
                statusOnIcon: "checkmarkCircleOutline"
                statusOffIcon: "closeSquareOutline"
                intro: Item {
                    implicitHeight: infoBox.height + 24
                    Rectangle {
                        id: infoBox
                        y: 8
                        width: parent.width
                        height: info.implicitHeight + 40
                        radius: 16
                        color: Theme.tertiaryContainer
                        VText {
                            id: info
                            objectName: "publishingInfo"
                            x: 20
                            y: 20
                            width: parent.width - 40
                            font.bold: true
                            color: Theme.onTertiaryContainer
                            text: root.infoText
                        }
                    }
                }
                card: Rectangle {
                    id: card
                    property var record
                    property int index
                    readonly property bool hasImage: !!record && record.hasImage
                    readonly property real inset: root.insetCover ? 16 : 0
                    implicitHeight: Math.max(84, Math.max(texts.implicitHeight + 32, hasImage ? 76 + 32 : 0))
                    radius: 15
                    color: Theme.primaryContainer
                    ImageNetwork {
                        id: cover
                        visible: card.hasImage
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: visible ? 76 : 0
                        height: 76
                        radius: 16
                        url: card.hasImage ? card.record.image : ""
                    }
                    Column {
                        id: texts
                        x: card.hasImage ? cover.x + cover.width + 16 : 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - x - 16
                        spacing: root.lineSpacing
                        Row {
                            width: parent.width
                            spacing: 8
                            VIcon {
                                id: statusIcon
                                name: card.record && card.record.visibility ? "checkmarkCircleOutline" : "closeSquareOutline"
                                size: 20
                                color: Theme.onPrimaryContainer
                            }
                            VText {
                                width: parent.width - statusIcon.width - 8
                                maxLines: 2
                                font.bold: true
                                font.pixelSize: VType.titleMedium
                                color: Theme.onPrimaryContainer
                                text: card.record ? card.record.title : ""
                            }
                        }
                        VText {
                            objectName: "cardLine"
                            width: parent.width
                            maxLines: root.secondLineMax
                            font.pixelSize: root.insetCover ? VType.bodySmall : VType.bodyMedium
                            color: Theme.onPrimaryContainer
                            text: !card.record ? "" : (card.record.cardLine !== undefined ? card.record.cardLine : card.record.secondLine)
                        }
                        VText {
                            visible: !!card.record && card.record.updatedText !== undefined
                            width: parent.width
                            font.pixelSize: VType.bodySmall
                            color: Theme.onPrimaryContainer
                            text: card.record && card.record.updatedText !== undefined ? card.record.updatedText : ""
                        }
                    }
                }
                onOpenRequested: (record, row) => root.ctrl.open(row)
                onCreateRequested: root.ctrl.create()
            }
            CardLoadingPage {
                objectName: "publishingLoading"
                x: 20
                // Under the app bar: its chips and toggle stay pressable while a chip's first page loads.
                y: AppBarRules.expandedHeight + (listView.controller.chipRows.length ? listView.chipBandHeight : 0)
                width: parent.width - 40
                height: parent.height - y
                visible: !root.ctrl.list.loaded && root.ctrl.list.model.loading
                theme: 2
            }
            // A failed first page that leaves the page open: its message and another try.
            BoxTryAgain {
                objectName: "publishingRetry"
                anchors.centerIn: parent
                width: Math.min(parent.width - 40, 420)
                visible: root.ctrl.list.firstPageFailed && !root.ctrl.list.model.loading
                message: root.ctrl.list.model.error
                onRetry: root.ctrl.list.retry()
            }
        }
    }

    Component.onCompleted: ctrl.initState()
}
