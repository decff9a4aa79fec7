import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Games

// "/jogos": the catalogue of the offline games, narrowed by tag chips.
VScaffold {
    id: page
    objectName: "gamesHomePage"

    GamesHomeController { id: hub }
    readonly property bool hasLargeCard: hub.largeCardGame.route !== undefined

    backgroundColor: "black"
    extendBodyBehindAppBar: hasLargeCard
    appBar: VAppBar {
        id: bar
        // Clear over the large card's picture; once the page scrolls, the cards would run under
        // the title and the back arrow, so the bar takes the page's black.
        backgroundColor: page.hasLargeCard && scroll.contentY <= 0 ? "transparent" : "black"
        // The page is black in both themes: its back arrow is white like its title.
        leading: bar.canGoBack ? whiteBack : null
        titleItem: Component {
            VText { text: "Central de Jogos"; color: "white"; font.bold: true; font.pixelSize: VType.titleLarge }
        }
    }

    function open(route) { Navigation.push(route) }

    Component {
        id: whiteBack
        ToolButton {
            objectName: "backButton"
            contentItem: VIcon { name: "arrowBack"; size: 24; color: "white" }
            onClicked: KitState.goBack()
        }
    }

    body: VScrollView {
        id: scroll
        ColumnLayout {
            width: parent.width
            spacing: 16

            Item {
                objectName: "largeCard"
                visible: page.hasLargeCard
                Layout.fillWidth: true
                Layout.preferredHeight: visible ? Math.max(360, (page.Window.height > 0 ? page.Window.height : 800) * 0.8) : 0
                clip: true
                Image {
                    anchors.fill: parent
                    source: page.hasLargeCard ? hub.largeCardGame.image : ""
                    fillMode: Image.PreserveAspectCrop
                    sourceSize.width: 1000
                }
                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop { position: 0.3; color: "transparent" }
                        GradientStop { position: 0.8; color: Qt.rgba(0, 0, 0, 0.7) }
                        GradientStop { position: 1.0; color: "black" }
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.6) }
                        GradientStop { position: 0.6; color: "transparent" }
                    }
                }
                ColumnLayout {
                    anchors.left: parent.left; anchors.leftMargin: 20
                    anchors.right: parent.right; anchors.rightMargin: 20
                    anchors.bottom: parent.bottom; anchors.bottomMargin: 40
                    spacing: 10
                    VText { text: page.hasLargeCard ? hub.largeCardGame.title : ""; color: "white"; font.bold: true; font.pixelSize: VType.titleLarge * 1.6 }
                    VText {
                        Layout.fillWidth: true
                        Layout.maximumWidth: 560
                        text: page.hasLargeCard ? hub.largeCardGame.description : ""
                        color: Qt.rgba(1, 1, 1, 0.8)
                    }
                    VButton {
                        objectName: "playNow"
                        label: "Jogar Agora"
                        onClicked: page.open(hub.largeCardGame.route)
                    }
                }
            }

            ListView {
                objectName: "tagChips"
                Layout.fillWidth: true
                Layout.topMargin: page.hasLargeCard ? 0 : 8
                Layout.leftMargin: 16
                Layout.preferredHeight: 40
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                model: hub.tags
                delegate: Rectangle {
                    id: tagChip
                    required property string modelData
                    required property int index
                    readonly property bool selected: hub.selectedTags.indexOf(modelData) >= 0
                    // The check mark widens a chip, and the last ones would slip past the row's edge;
                    // a timer, so the row has laid the wider chip out first.
                    onWidthChanged: if (selected) keepInSight.restart()
                    Timer {
                        id: keepInSight
                        interval: 0
                        onTriggered: if (tagChip.ListView.view) tagChip.ListView.view.positionViewAtIndex(tagChip.index, ListView.Contain)
                    }
                    objectName: "tag_" + modelData
                    height: 36
                    width: chipRow.implicitWidth + 24
                    radius: 8
                    color: selected ? Theme.primary : "#424242"
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 6
                        // On the primary fill: white in the light theme, dark where the dark theme's primary is pale.
                        VIcon { visible: tagChip.selected; name: "EvaIcons.checkmark"; size: 16; color: Theme.onPrimary; anchors.verticalCenter: parent.verticalCenter }
                        VText { text: tagChip.modelData; color: tagChip.selected ? Theme.onPrimary : "#E0E0E0"; anchors.verticalCenter: parent.verticalCenter }
                    }
                    TapTarget { keepsPress: true; radius: parent.radius + 3; onActivated: hub.setTagSelected(tagChip.modelData, !tagChip.selected) }
                }
            }

            VText {
                visible: hub.highlightedGames.length > 0
                Layout.leftMargin: 16
                text: "Destaques"; color: "white"; font.bold: true; font.pixelSize: VType.titleLarge
            }
            ListView {
                objectName: "highlights"
                visible: hub.highlightedGames.length > 0
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.preferredHeight: 320
                orientation: ListView.Horizontal
                spacing: 12
                clip: true
                model: hub.highlightedGames
                delegate: GameCard {
                    required property var modelData
                    width: 280
                    game: modelData
                    onOpen: (route) => page.open(route)
                }
            }

            VText {
                Layout.leftMargin: 16
                text: "Todos os jogos"; color: "white"; font.bold: true; font.pixelSize: VType.titleLarge
            }
            GridLayout {
                id: grid
                objectName: "allGames"
                Layout.fillWidth: true
                Layout.leftMargin: 16; Layout.rightMargin: 16; Layout.bottomMargin: 24
                columns: scroll.width < 450 ? 1 : scroll.width < 700 ? 2 : scroll.width < 1250 ? 3 : 4
                columnSpacing: 10
                rowSpacing: 10
                // A card is one column wide, also when fewer games than columns are left; from the
                // view's width, as the grid's own width follows its cards.
                readonly property real cellWidth: (scroll.width - 32 - (columns - 1) * columnSpacing) / columns
                Repeater {
                    model: hub.filteredGames
                    delegate: GameCard {
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.maximumWidth: grid.cellWidth
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        game: modelData
                        onOpen: (route) => page.open(route)
                    }
                }
            }
        }
    }
}
