pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Containers
import Velmar.Presenter.Sections

// A screen laid out by the service: every section with its component, a placeholder while the
// caller loads and the retry box while the caller offers a retry (only the box, whatever the
// list holds).
Item {
    id: root
    property var sections            // list of section maps; absent while loading
    property bool loading: false
    property string errorText: ""    // "": the box says the general failure text
    property bool retryGiven: false  // the caller offers retryRequested (its last load failed)
    signal retryRequested()
    // A module was pressed, named by its id; the page that holds the sections opens it.
    signal moduleOpened(string id)
    // What of the list is in view, in its own coordinates; viewHeight -1: no view given, every
    // section is built at once. Given one, a section is built when it comes into view (until
    // then it holds sectionHeightHint), and the rest follow one by one once the list shows, so
    // the keyboard reaches every module.
    property real viewTop: 0
    property real viewHeight: -1
    property real sectionHeightHint: 160

    readonly property bool showsRetry: retryGiven
    readonly property bool showsLoading: !showsRetry && (loading || sections === undefined || sections === null)
    // Built once the initial properties are all in, so a list given with an error never draws.
    property bool ready: false
    Component.onCompleted: ready = true
    readonly property var drawn: !ready || showsRetry || showsLoading ? [] : SectionRules.drawnSections(sections)

    implicitWidth: 400
    implicitHeight: showsRetry ? retry.height + 24
                  : showsLoading ? placeholder.implicitHeight
                  : column.implicitHeight

    Rectangle {
        id: retry
        objectName: "retryBox"
        visible: root.showsRetry
        x: 24; y: 12
        width: root.width - 48
        height: retryColumn.implicitHeight + 24
        radius: 30
        color: Theme.primaryContainer
        border.width: 2
        border.color: Theme.primary
        Rectangle { anchors.fill: parent; radius: 30; visible: tap.pressed; color: Qt.alpha(Theme.primary, 0.12) }
        TapHandler { id: tap; enabled: root.showsRetry; onTapped: root.retryRequested() }
        Column {
            id: retryColumn
            x: 12; y: 12
            width: parent.width - 24
            spacing: 12
            Row {
                width: parent.width
                spacing: 16
                Rectangle {
                    width: 50; height: 50; radius: 25
                    color: Theme.primary
                    VIcon { anchors.centerIn: parent; name: "EvaIcons.alertCircleOutline"; color: Theme.onPrimary }
                }
                VText {
                    objectName: "retryMessage"
                    width: parent.width - 66
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.errorText !== "" ? root.errorText
                                                : "Ocorreu um erro ao obter os dados. Por favor, tente novamente."
                    font.pixelSize: VType.bodyMedium
                    color: Theme.onPrimaryContainer
                }
            }
            VButton {
                objectName: "retryButton"
                x: 4
                width: parent.width - 8
                label: "Tentar novamente"
                onClicked: root.retryRequested()
            }
        }
    }

    CardLoadingPage {
        id: placeholder
        visible: root.showsLoading
        theme: 1
        width: root.width
        height: visible ? implicitHeight : 0
    }

    Column {
        id: column
        visible: !root.showsRetry && !root.showsLoading
        width: root.width
        Repeater {
            id: entries
            model: root.drawn
            delegate: LazySection {
                id: entry
                required property var modelData
                required property int index
                width: column.width
                section: modelData.section
                gap: modelData.gap
                heightHint: root.sectionHeightHint
                onModuleOpened: id => root.moduleOpened(id)
                // Before the column places it every entry sits at 0: the estimate decides then.
                Component.onCompleted: {
                    if (root.viewHeight < 0 || KitRules.cellInReach(index, 1, root.sectionHeightHint, 0, root.viewTop, root.viewHeight))
                        built = true
                }
                function reach() {
                    if (!built && y < root.viewTop + root.viewHeight && y + height > root.viewTop) build()
                }
                onYChanged: reach()
                Connections {
                    target: root
                    enabled: !entry.built
                    function onViewTopChanged() { entry.reach() }
                    function onViewHeightChanged() { entry.reach() }
                }
            }
        }
    }
    // The sections out of view, one per tick once the list shows.
    property bool allBuilt: false
    onDrawnChanged: allBuilt = false
    Timer {
        interval: 30
        repeat: true
        running: root.viewHeight >= 0 && column.visible && entries.count > 0 && !root.allBuilt
        onTriggered: {
            for (let i = 0; i < entries.count; ++i) {
                const entry = entries.itemAt(i) as LazySection
                if (entry && !entry.built) {
                    entry.build()
                    return
                }
            }
            root.allBuilt = true
        }
    }
}
