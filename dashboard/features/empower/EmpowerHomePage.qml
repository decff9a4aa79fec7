import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Cards
import Velmar.Presenter.Sections
import Velmar.Dashboard.Empower

// The shell's "Capacitar": the decks, the blog's categories as training articles, the Bible
// assistant box and the way into the help centre.
Item {
    id: page
    objectName: "empowerHomePage"

    EmpowerHomePageController { id: ctrl }
    Component.onCompleted: ctrl.callApi()

    VBusyIndicator {
        objectName: "empowerLoading"
        anchors.centerIn: parent
        visible: !ctrl.loaded && ctrl.errorMessage === ""
        running: visible
    }
    BoxTryAgain {
        objectName: "empowerRetry"
        visible: ctrl.errorMessage !== ""
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        message: ctrl.errorMessage
        onRetry: ctrl.callApi()
    }

    component Heading: Text {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        font.pixelSize: VType.titleMedium
        font.bold: true
        color: Theme.onSurface
        wrapMode: Text.Wrap
    }

    VScrollView {
        id: scroll
        anchors.fill: parent
        visible: ctrl.loaded && ctrl.errorMessage === ""
        ColumnLayout {
            width: parent.width
            spacing: 12

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: header.implicitHeight + 24
                color: Theme.surfaceContainerHigh
                ColumnLayout {
                    id: header
                    y: 24
                    width: parent.width
                    spacing: 12
                    Text {
                        Layout.fillWidth: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: Math.max(24, refresher.hintRoom)
                        text: "Capacite-se para Servir"
                        font.pixelSize: VType.headlineMedium
                        font.bold: true
                        color: Theme.onSurface
                        wrapMode: Text.Wrap
                    }
                    Text {
                        Layout.fillWidth: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        text: "Acesse conteúdos exclusivos para líderes e voluntários, desenvolva novas habilidades e leve seu ministério a um novo patamar."
                        font.pixelSize: VType.bodyLarge
                        color: Theme.onSurfaceVariant
                        wrapMode: Text.Wrap
                    }
                    Heading { Layout.topMargin: 12; text: "Dicas para tomar melhores decisões" }
                    ListView {
                        objectName: "deckRow"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 87
                        orientation: ListView.Horizontal
                        spacing: 12
                        leftMargin: 24
                        rightMargin: 24
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: ctrl.decks
                        delegate: Item {
                            id: entry
                            required property var modelData
                            required property int index
                            objectName: "deckTile"
                            width: Math.min(290, page.width - 48)
                            height: 87
                            Rectangle {
                                anchors.fill: parent
                                radius: 16
                                clip: true
                                color: "transparent"
                                // At twice its size, its corners cut round as it is read (a clip
                                // is only ever a rectangle).
                                Image {
                                    anchors.fill: parent
                                    source: "image://picture/Velmar/Dashboard/Empower/" + entry.modelData.image
                                            + "?radius=" + 2 * parent.radius
                                    sourceSize.width: 2 * entry.width
                                    sourceSize.height: 2 * entry.height
                                    fillMode: Image.PreserveAspectCrop
                                }
                            }
                            TapTarget { radius: 19; onActivated: ctrl.openDeck(entry.index) }
                        }
                    }
                }
            }

            Repeater {
                objectName: "blogCategories"
                model: ctrl.categories
                delegate: ColumnLayout {
                    id: category
                    required property var modelData
                    required property int index
                    Layout.fillWidth: true
                    spacing: 12
                    Heading { Layout.topMargin: 12; text: category.modelData.label }
                    ListView {
                        id: posts
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.max(1, contentItem.childrenRect.height)
                        orientation: ListView.Horizontal
                        spacing: 12
                        leftMargin: 24
                        rightMargin: 24
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: category.modelData.posts
                        delegate: Rectangle {
                            id: entry2
                            required property var modelData
                            required property int index
                            objectName: "postCard"
                            width: Math.min(page.width * 0.6, 320)
                            height: postCol.implicitHeight
                            radius: 16
                            clip: true
                            color: Theme.surfaceContainer
                            Column {
                                id: postCol
                                width: parent.width
                                ImageNetwork {
                                    objectName: "postCover"
                                    visible: entry2.modelData.showCover
                                    width: parent.width
                                    height: visible ? width * 9 / 16 : 0
                                    radius: entry2.radius
                                    corners: "top"
                                    url: entry2.modelData.showCover ? modelData.cover : ""
                                }
                                Text {
                                    x: 16
                                    width: parent.width - 32
                                    topPadding: 12
                                    bottomPadding: 16
                                    text: entry2.modelData.title
                                    font.bold: true
                                    font.pixelSize: VType.titleSmall
                                    color: Theme.onSurface
                                    elide: Text.ElideRight
                                }
                            }
                            TapTarget { radius: entry2.radius + 3; onActivated: ctrl.openPost(category.index, entry2.index) }
                        }
                    }
                }
            }

            LumenAiBox { Layout.fillWidth: true; Layout.topMargin: 12 }
            Item { implicitHeight: 48 }

            Rectangle {
                objectName: "empowerHelpBanner"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.bottomMargin: 24
                implicitHeight: helpCol.implicitHeight + 48
                radius: 16
                color: Theme.surfaceContainerHigh
                ColumnLayout {
                    id: helpCol
                    x: 24; y: 24
                    width: parent.width - 48
                    spacing: 10
                    Text { text: "DÚVIDAS SOBRE A PLATAFORMA?"; font.pixelSize: VType.bodySmall; color: Theme.onSurfaceVariant }
                    Text {
                        Layout.fillWidth: true
                        text: "Acesse nossa base de conhecimento e encontre respostas rápidas e completas para suas perguntas"
                        font.pixelSize: VType.titleMedium
                        font.bold: true
                        color: Theme.onSurface
                        wrapMode: Text.Wrap
                    }
                    CardFilter { title: "Explorar Base de Conhecimento"; tapAction: () => ctrl.openHelpCentre() }
                }
                // Leaves a click on the chip to the chip, which opens the same page.
                TapTarget { radius: 19; onActivated: ctrl.openHelpCentre() }
            }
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
}
