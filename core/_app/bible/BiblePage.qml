import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.App.Bible

// "/bible", "/biblia", "/igreja/:churchId/bible" and the home shell's "Bíblia": one chapter at
// a time, the verse selection and reading aloud.
VScaffold {
    id: page
    objectName: "biblePage"

    BiblePageController { id: reader }
    Component.onCompleted: reader.initState()

    Connections {
        target: reader
        function onScrollToTopRequested() { scrollUp.restart() }
    }

    component BarAction: VToolButton {
        id: barAction
        property string glyph
        property color tint: Theme.onSurface
        property string hint
        contentItem: VIcon { name: barAction.glyph; size: 22; color: barAction.tint }
        ToolTip.visible: hovered && hint !== ""
        ToolTip.text: hint
    }

    component RoundNav: Item {
        id: nav
        property string icon
        // Drawn transparent where there is no chapter that way: a tap still goes through, but
        // Tab passes it by, as nothing is seen there.
        property bool shown: true
        opacity: shown ? 1 : 0
        signal pressed()
        width: 45; height: 45
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Qt.alpha(Theme.surfaceContainerLowest, 0.12 + 0.6)
            border.width: 2
            border.color: Qt.rgba(1, 1, 1, 0.25)
        }
        VIcon { anchors.centerIn: parent; name: nav.icon; size: 17; color: Theme.onSurface }
        TapTarget { tabStop: nav.shown; keepsPress: true; radius: width / 2 + 3; onActivated: nav.pressed() }
    }

    appBar: VAppBar {
        centerTitle: true
        titleItem: Component {
            Item {
                implicitWidth: titleRow.implicitWidth
                implicitHeight: 40
                Flickable {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, titleRow.implicitWidth)
                    height: titleRow.implicitHeight
                    contentWidth: titleRow.implicitWidth
                    flickableDirection: Flickable.HorizontalFlick
                    clip: true
                    Row {
                        id: titleRow
                        spacing: 2
                        Rectangle {
                            objectName: "bookChapterButton"
                            width: bookLabel.implicitWidth + 40; height: bookLabel.implicitHeight + 16
                            radius: height / 2
                            color: Theme.primaryContainer
                            VText {
                                id: bookLabel
                                anchors.centerIn: parent
                                text: reader.title
                                font.bold: true
                                font.pixelSize: VType.titleMedium
                                color: Theme.onPrimaryContainer
                            }
                            MouseArea { anchors.fill: parent; onClicked: page.showBookChapterOptions() }
                            KeyTapTarget { radius: parent.radius + 3; onActivated: page.showBookChapterOptions() }
                        }
                        Rectangle {
                            objectName: "versionButton"
                            width: versionLabel.implicitWidth + 40; height: versionLabel.implicitHeight + 16
                            radius: height / 2
                            color: Theme.primaryContainer
                            VText {
                                id: versionLabel
                                anchors.centerIn: parent
                                text: reader.versionAbbrev
                                font.bold: true
                                font.pixelSize: VType.titleMedium
                                color: Theme.onPrimaryContainer
                            }
                            MouseArea { anchors.fill: parent; onClicked: page.showVersionOptions() }
                            KeyTapTarget { radius: parent.radius + 3; onActivated: page.showVersionOptions() }
                        }
                    }
                }
            }
        }
        BarAction {
            objectName: "listenAction"
            glyph: "EvaIcons.headphonesOutline"
            tint: Theme.primary
            hint: "Ouvir Bíblia"
            onClicked: reader.togglePlayer()
        }
        BarAction {
            objectName: "copyAction"
            visible: reader.isSelectionMode
            glyph: "EvaIcons.copyOutline"
            hint: "Copiar"
            onClicked: reader.copySelectedVerses()
        }
        BarAction {
            objectName: "shareAction"
            visible: reader.isSelectionMode
            glyph: "EvaIcons.shareOutline"
            hint: "Compartilhar"
            onClicked: reader.shareSelectedVerses()
        }
        BarAction {
            objectName: "cancelAction"
            visible: reader.isSelectionMode
            glyph: "EvaIcons.close"
            hint: "Cancelar"
            onClicked: reader.clearSelection()
        }
    }

    function showBookChapterOptions() {
        if (!reader.canPickBook()) return
        VModal.openBottomSheet(pickerSheet, { books: reader.books }, function(result) { reader.applyPick(result) })
    }
    function showVersionOptions() { VModal.openBottomSheet(versionSheet, {}) }

    Component { id: pickerSheet; BottomSheetOptionsText {} }
    Component { id: versionSheet; VersionsBiblePage {} }

    body: Item {
        id: bodyArea

        VBusyIndicator {
            objectName: "bibleLoading"
            anchors.centerIn: parent
            running: reader.loading && reader.loadError === ""
            visible: running
        }
        VText {
            objectName: "bibleLoadError"
            visible: reader.loadError !== ""
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 520)
            textAlign: Text.AlignHCenter
            text: reader.loadError
            color: Theme.error
        }

        VScrollView {
            id: scroll
            objectName: "verseScroll"
            anchors.fill: parent
            visible: !reader.loading
            Column {
                width: parent.width
                Item { width: 1; height: 30 }
                Repeater {
                    model: reader.verses
                    delegate: Rectangle {
                        id: verseRow
                        required property string modelData
                        required property int index
                        readonly property bool reading: reader.isPlaying && reader.currentVerseIndex === index
                        objectName: "verse" + index
                        width: scroll.width
                        height: verseText.implicitHeight + 20
                        color: { reader.selectedVerses; return reader.isVerseSelected(index) ? Qt.alpha(Theme.primary, 0.1) : "transparent" }
                        Rectangle {
                            visible: verseRow.reading
                            x: 8; width: 5
                            anchors.top: parent.top; anchors.bottom: parent.bottom
                            anchors.topMargin: 10; anchors.bottomMargin: 10
                            color: Theme.primary
                        }
                        Text {
                            id: verseText
                            x: verseRow.reading ? 8 + 5 + 11 : 24
                            y: 10
                            width: parent.width - x - 24
                            wrapMode: Text.Wrap
                            textFormat: Text.StyledText
                            font.pixelSize: VType.bodyLarge
                            color: Theme.onSurface
                            text: "<font color='" + Qt.alpha(Theme.onSurface, 0.6) + "'>&nbsp;&nbsp;&nbsp;" + (verseRow.index + 1)
                                  + "&nbsp;</font>" + verseRow.modelData.replace(/&/g, "&amp;").replace(/</g, "&lt;")
                        }
                        TapTarget { keepsPress: true; radius: 4; onActivated: reader.toggleVerseSelection(verseRow.index) }
                    }
                }
                Item { width: 1; height: 90 + (reader.playerShown ? 200 : 0) }
            }
        }
        NumberAnimation {
            id: scrollUp
            target: scroll.flickable
            property: "contentY"
            to: 0
            duration: 25
            easing.type: Easing.InBounce
        }

        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            RowLayout {
                objectName: "navigationRow"
                visible: reader.navigationShown
                x: 16
                width: parent.width - 32
                height: 50 + 16
                RoundNav {
                    objectName: "previousChapter"
                    visible: !reader.loading
                    shown: !reader.atFirstChapter
                    icon: "EvaIcons.arrowIosBack"
                    onPressed: reader.navigateToPrevious()
                }
                Item { Layout.fillWidth: true }
                CardFilter {
                    objectName: "assistantChip"
                    visible: !reader.loading && reader.signedIn
                    glass: true
                    selected: true
                    icon: "EvaIcons.starOutline"
                    title: reader.assistantChipTitle
                    backgroundColor: Qt.alpha(Theme.primary, 0.2)
                    foregroundColor: Theme.primary
                    tapAction: function() { reader.askAssistant() }
                }
                Item { Layout.fillWidth: true }
                RoundNav {
                    objectName: "nextChapter"
                    visible: !reader.loading
                    shown: !reader.atLastChapter
                    icon: "EvaIcons.arrowIosForward"
                    onPressed: reader.navigateToNext()
                }
            }
            BiblePlayerBar {
                objectName: "playerBar"
                visible: reader.playerShown
                controller: reader
                x: 16
                width: parent.width - 32
            }
            Item { width: 1; height: 16 }
        }
    }
}
