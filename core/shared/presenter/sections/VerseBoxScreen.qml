import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Containers
import Velmar.Presenter.Sections

// The whole verse over its picture; a signed-in member can ask about its context, copy or
// share it.
Item {
    id: root
    required property var verse
    readonly property string reference: verse && verse.reference ? verse.reference : ""
    readonly property string verseText: verse && verse.text ? verse.text : ""
    readonly property real columnWidth: SectionRules.verseColumnWidth(width)

    implicitWidth: 520
    implicitHeight: Math.min(KitState.windowHeight > 0 ? KitState.windowHeight * 0.85 : 640,
                             column.implicitHeight + 60)

    VerseBackground { id: picture; anchors.fill: parent }

    VScrollView {
        anchors.fill: parent
        Item {
            width: root.width
            height: column.implicitHeight + 60
            Column {
                id: column
                objectName: "verseColumn"
                y: 30
                width: root.columnWidth
                anchors.horizontalCenter: parent.horizontalCenter
                VText {
                    x: 24; width: parent.width - 48
                    maxLines: 1
                    text: "Versículo do Dia"
                    font.pixelSize: VType.titleMedium
                    font.weight: Font.Bold
                    color: "white"
                }
                Item { width: 1; height: 12 }
                VText {
                    x: 24; width: parent.width - 48
                    maxLines: 1
                    text: root.reference
                    font.pixelSize: VType.titleLarge
                    font.weight: Font.Bold
                    color: "white"
                }
                Item { width: 1; height: 6 }
                VText {
                    objectName: "verseFullText"
                    x: 24; width: parent.width - 48
                    text: root.verseText
                    font.pixelSize: VType.titleLarge
                    color: "white"
                }
                Item { width: 1; height: KitSession.signedIn ? 24 : 0 }
                Row {
                    objectName: "verseChips"
                    visible: KitSession.signedIn
                    x: 24
                    height: visible ? implicitHeight : 0
                    spacing: 2
                    CardFilter {
                        glass: true; selected: true; shadow: true
                        backdrop: picture
                        backgroundColor: "transparent"; foregroundColor: "white"
                        title: "Explorar o contexto "
                        icon: "EvaIcons.starOutline"
                        tapAction: () => { VModal.closeTop(); Navigation.push(SectionRules.assistantRoute, "Explique o contexto de " + root.reference) }
                    }
                    CardFilter {
                        objectName: "copyChip"
                        glass: true; selected: true; shadow: true
                        backdrop: picture
                        backgroundColor: "transparent"; foregroundColor: "white"
                        icon: "EvaIcons.copyOutline"
                        tapAction: () => VerseActions.copy(root.reference, root.verseText)
                    }
                    CardFilter {
                        glass: true; selected: true; shadow: true
                        backdrop: picture
                        backgroundColor: "transparent"; foregroundColor: "white"
                        icon: "EvaIcons.shareOutline"
                        tapAction: () => VerseActions.share(root.reference, root.verseText)
                    }
                }
                Item { width: 1; height: 8 }
            }
        }
    }

    // Close: a small frosted round button at the top left.
    Rectangle {
        x: 8; y: 8
        width: 45; height: 45; radius: 22.5
        color: Qt.alpha(Theme.surfaceContainerLowest, closeTap.pressed || closeHover.hovered ? 0.32 : 0.12)
        border.width: 2
        border.color: Qt.rgba(1, 1, 1, 0.25)
        VIcon { anchors.centerIn: parent; name: "EvaIcons.close"; size: 17; color: "white" }
        HoverHandler { id: closeHover }
        TapHandler { id: closeTap; onTapped: VModal.closeTop() }
    }
}
