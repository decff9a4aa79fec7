import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Sections

// The verse of the day: takes no space until a verse with text arrives, then unfolds downwards.
Item {
    id: root
    property var modules: []
    // Its room from the page's sides; a column that already keeps it from them gives 0.
    property real inset: 24
    readonly property var verse: controller.verse
    readonly property bool shownVerse: controller.visible

    implicitWidth: 400
    implicitHeight: shownVerse ? panel.height : 0
    clip: true
    Behavior on implicitHeight { NumberAnimation { duration: 600; easing.type: Easing.InOutQuad } }

    VerseBoxState { id: controller }
    Component.onCompleted: controller.callApi()

    // The screen (and the glass effects it draws with) compiles when first opened, not with
    // the home page.
    property Component screen
    function openScreen() {
        if (!screen) screen = Qt.createComponent("qrc:/Velmar/Presenter/Sections/VerseBoxScreen.qml", Component.PreferSynchronous, root)
        if (screen.status === Component.Ready) VModal.openModalPage(screen, { verse: root.verse })
        else console.warn(screen.errorString())
    }

    Rectangle {
        id: panel
        objectName: "versePanel"
        // Shown once the box has room: at no height the column has not placed the box yet, and
        // the software renderer does not clip to an empty box, so the panel would be drawn over
        // what lies above it for a frame.
        visible: root.shownVerse && root.height > 0
        x: root.inset
        width: root.width - 2 * root.inset
        height: content.implicitHeight + 32
        radius: 24
        color: Theme.surfaceContainerLowest
        border.width: 1
        border.color: Theme.surfaceContainerHighest
        clip: true
        VerseBackground { anchors.fill: parent; anchors.margins: 1; radius: 23 }
        Rectangle { anchors.fill: parent; radius: 24; visible: tap.pressed; color: Qt.alpha("white", 0.12) }
        TapTarget { id: tap; radius: 27; onActivated: root.openScreen() }
        Column {
            id: content
            x: 20; y: 16
            width: parent.width - 40
            Row {
                spacing: 16
                width: parent.width
                VIcon { name: "EvaIcons.sunOutline"; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                VText {
                    width: parent.width - 40
                    maxLines: 1
                    text: "Versículo do Dia"
                    font.pixelSize: VType.titleMedium
                    font.weight: Font.Bold
                    color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            Item { width: 1; height: 12 }
            VText {
                objectName: "verseReference"
                width: parent.width
                maxLines: 1
                text: root.verse.reference || ""
                font.pixelSize: VType.titleLarge
                font.weight: Font.Bold
                color: "white"
            }
            Item { width: 1; height: 6 }
            VText {
                objectName: "verseText"
                width: parent.width
                maxLines: 5
                text: root.verse.text || ""
                font.pixelSize: VType.bodyMedium
                color: "white"
            }
            Item { width: 1; height: 8 }
        }
    }
}
