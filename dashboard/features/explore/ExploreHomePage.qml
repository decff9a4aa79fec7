import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Cards
import Velmar.Presenter.Sections
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Explore

// The shell's "Explorar": the feed in three carousels, the roadmap card, the Bible assistant box
// and the way into the help centre.
Item {
    id: page
    objectName: "exploreHomePage"
    // Selects a destination of the home shell by its index.
    property var selectDestination: function(index) {}

    ExploreHomePageController { id: ctrl }
    Component.onCompleted: ctrl.callApi()

    VBusyIndicator {
        objectName: "exploreLoading"
        anchors.centerIn: parent
        visible: !ctrl.loaded && ctrl.errorText === ""
        running: visible
    }
    BoxTryAgain {
        objectName: "exploreRetry"
        visible: ctrl.errorText !== ""
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        message: ctrl.errorText
        onRetry: ctrl.callApi()
    }

    component SectionTitle: Text {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        font.pixelSize: VType.titleMedium
        font.bold: true
        color: Theme.onSurface
    }
    // The carousels and the cards clip, so their items draw the focus mark on their own edge;
    // the articles' inside it, as their edge meets the header's colour, which the mark shares.
    component Carousel: ListView {
        id: row
        Layout.fillWidth: true
        Layout.preferredHeight: contentItem.childrenRect.height
        orientation: ListView.Horizontal
        spacing: 12
        leftMargin: 24
        rightMargin: 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
    }

    VScrollView {
        id: scroll
        anchors.fill: parent
        physics: "clamping"
        visible: ctrl.loaded && ctrl.errorText === ""
        ColumnLayout {
            width: parent.width
            spacing: 0

            // Header on the primary colour, holding the article carousel.
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: header.implicitHeight
                color: Theme.primary
                ColumnLayout {
                    id: header
                    width: parent.width
                    spacing: 0
                    Text {
                        Layout.fillWidth: true
                        Layout.margins: 24
                        Layout.bottomMargin: 8
                        text: "Explorar"
                        font.pixelSize: VType.headlineLarge
                        font.bold: true
                        color: Theme.onPrimary
                    }
                    Text {
                        Layout.fillWidth: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        Layout.bottomMargin: 24
                        text: "Confira atualizações, tutoriais, eventos e muito mais para crescer com a Velmar."
                        font.pixelSize: VType.bodyLarge
                        color: Theme.onPrimary
                        wrapMode: Text.Wrap
                    }
                    SectionTitle {
                        visible: ctrl.articleItems.count > 0
                        text: "Acompanhe atualizações e lançamentos"
                        color: Theme.onPrimary
                    }
                    Item { visible: ctrl.articleItems.count > 0; implicitHeight: 12 }
                    Carousel {
                        objectName: "articleCarousel"
                        visible: ctrl.articleItems.count > 0
                        Layout.bottomMargin: 24
                        model: ctrl.articleItems
                        delegate: Rectangle {
                            id: cell
                            required property int index
                            required property var model
                            objectName: "articleCard"
                            width: Math.min(page.width * 0.6, 320)
                            height: articleCol.implicitHeight
                            radius: 16
                            color: Theme.onPrimaryContainer
                            clip: true
                            Column {
                                id: articleCol
                                width: parent.width
                                ImageNetwork { width: parent.width; height: width * 9 / 16; radius: cell.radius; corners: "top"
                                               url: cell.model.cover || "" }
                                Text {
                                    x: 20
                                    width: parent.width - 40
                                    topPadding: 12
                                    bottomPadding: 16
                                    text: cell.model.title || ""
                                    font.pixelSize: VType.titleSmall
                                    font.bold: true
                                    color: Theme.primaryContainer
                                    wrapMode: Text.Wrap
                                }
                            }
                            TapTarget { radius: cell.radius - 4; ringOutset: -4; onActivated: ctrl.open("article", cell.index, cell.model.id || "") }
                        }
                    }
                }
            }

            // The roadmap card selects the shell's "Roteiro".
            Rectangle {
                objectName: "roadmapCard"
                Layout.fillWidth: true
                implicitHeight: roadmapRow.implicitHeight + 48
                color: Theme.secondaryContainer
                RowLayout {
                    id: roadmapRow
                    x: 24; y: 24
                    width: parent.width - 48
                    spacing: 8
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text { Layout.fillWidth: true; text: "Roadmap da Velmar"; font.pixelSize: VType.titleMedium; font.bold: true; color: Theme.onSecondaryContainer }
                        Text { Layout.fillWidth: true; text: "Confira o que estamos preparando."; font.pixelSize: VType.bodyMedium; font.bold: true; color: Theme.outline }
                    }
                    VIcon { name: "EvaIcons.arrowIosForward"; size: 22; color: Theme.onPrimaryContainer }
                }
                TapTarget { onActivated: page.selectDestination(4) } // qmllint disable type
            }

            SectionTitle { visible: ctrl.shortItems.count > 0; Layout.topMargin: 24; text: "Shorts" }
            Item { visible: ctrl.shortItems.count > 0; implicitHeight: 12 }
            Carousel {
                objectName: "shortCarousel"
                visible: ctrl.shortItems.count > 0
                Layout.bottomMargin: 24
                model: ctrl.shortItems
                delegate: Item {
                    id: cell2
                    required property int index
                    required property var model
                    objectName: "shortItem"
                    width: 100
                    height: shortColumn.implicitHeight
                    Column {
                        id: shortColumn
                        width: parent.width
                        spacing: 8
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 80; height: 80; radius: 40
                            color: "transparent"
                            border.width: 2
                            border.color: Theme.primary
                            CircleNetworkImage { anchors.centerIn: parent; width: 72; height: 72; url: cell2.model.cover || "" }
                        }
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: cell2.model.title || ""
                            wrapMode: Text.Wrap
                            color: Theme.onSurface
                        }
                    }
                    TapTarget { radius: 12; ringOutset: 0; onActivated: ctrl.open("short", cell2.index, cell2.model.id || "") }
                }
            }

            SectionTitle { visible: ctrl.videoItems.count > 0; Layout.topMargin: ctrl.shortItems.count > 0 ? 0 : 24; text: "Assista vídeos tutoriais" }
            Item { visible: ctrl.videoItems.count > 0; implicitHeight: 12 }
            Carousel {
                objectName: "videoCarousel"
                visible: ctrl.videoItems.count > 0
                Layout.bottomMargin: 24
                model: ctrl.videoItems
                delegate: Rectangle {
                    id: cell3
                    required property int index
                    required property var model
                    objectName: "videoCard"
                    width: Math.min(page.width * 0.7, 320)
                    height: width * 9 / 16
                    radius: 16
                    clip: true
                    color: "black"
                    ImageNetwork { anchors.fill: parent; radius: parent.radius; url: cell3.model.cover || "" }
                    Rectangle {
                        anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top
                        height: videoTitle.implicitHeight
                        radius: cell3.radius  // its lower corners are clear
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.8) }
                            GradientStop { position: 0.3; color: Qt.rgba(0, 0, 0, 0.6) }
                            GradientStop { position: 0.5; color: Qt.rgba(0, 0, 0, 0.5) }
                            GradientStop { position: 0.7; color: Qt.rgba(0, 0, 0, 0.3) }
                            GradientStop { position: 1.0; color: "transparent" }
                        }
                        Text {
                            id: videoTitle
                            x: 16
                            width: parent.width - 32
                            topPadding: 12
                            bottomPadding: 24
                            text: cell3.model.title || ""
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            wrapMode: Text.Wrap
                            font.pixelSize: VType.titleSmall
                            font.bold: true
                            color: "white"
                        }
                    }
                    Rectangle {
                        anchors.centerIn: parent
                        width: 56; height: 56; radius: 28
                        color: Qt.rgba(0, 0, 0, 0.6)
                        VIcon { anchors.centerIn: parent; name: "EvaIcons.playCircle"; size: 28; color: "white" }
                    }
                    TapTarget { radius: cell3.radius; ringOutset: 0; onActivated: ctrl.open("video", cell3.index, cell3.model.id || "") }
                }
            }

            LumenAiBox { Layout.fillWidth: true }
            Item { implicitHeight: 36 }

            Rectangle {
                objectName: "exploreHelpBlock"
                Layout.fillWidth: true
                implicitHeight: helpCol.implicitHeight + 48
                color: Theme.surfaceContainerHigh
                ColumnLayout {
                    id: helpCol
                    x: 24; y: 24
                    width: parent.width - 48
                    spacing: 0
                    Text { text: "DÚVIDAS SOBRE A PLATAFORMA?"; font.pixelSize: VType.bodyMedium; color: Theme.onSurfaceVariant }
                    Item { implicitHeight: 10 }
                    Text {
                        Layout.fillWidth: true
                        text: "Acesse nossa base de conhecimento e encontre respostas rápidas e completas para suas perguntas"
                        font.pixelSize: VType.titleMedium
                        font.bold: true
                        color: Theme.onSurfaceVariant
                        wrapMode: Text.Wrap
                    }
                    Item { implicitHeight: 16 }
                    CardFilter { title: "Explorar Base de Conhecimento"; tapAction: () => Router.push("/suporte/home") }
                }
                // Leaves a click on the chip to the chip, which opens the same page.
                TapTarget { radius: 3; onActivated: Router.push("/suporte/home") }
            }
        }
    }
    PullToRefresh {
        anchors.fill: scroll
        visible: scroll.visible
        flickable: scroll.flickable
        refreshing: ctrl.busy
        onRefresh: ctrl.callApi()
    }
}
