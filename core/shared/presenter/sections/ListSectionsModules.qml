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
            model: root.drawn
            delegate: Item {
                required property var modelData
                width: column.width
                height: widget.implicitHeight + modelData.gap
                SectionModuleWidget {
                    id: widget
                    width: parent.width
                    section: parent.modelData.section
                    onModuleOpened: id => root.moduleOpened(id)
                }
            }
        }
    }
}
