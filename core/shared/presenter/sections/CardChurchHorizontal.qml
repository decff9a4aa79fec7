import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Sections

// A church of a list: logo, name and category; pressing runs the card's own action or asks the
// page that holds the list to open the church (an unavailable church without an action of its
// own is disabled).
Item {
    id: root
    property var church: ({})
    property bool selected: false
    signal chosen()
    property var tapAction
    readonly property bool hasAction: typeof tapAction === "function"
    readonly property bool enabledCard: hasAction || church.visibility === true

    implicitWidth: 400
    implicitHeight: content.implicitHeight + 24
    opacity: enabledCard ? 1 : 0.5

    function press() {
        if (hasAction) tapAction() // qmllint disable type
        else root.chosen()
    }

    Rectangle {
        anchors.fill: parent
        radius: root.selected ? 16 : 0
        color: tap.pressed ? Qt.alpha(Theme.secondary, 0.15) : Theme.surface
        border.width: root.selected ? 2 : 0
        border.color: Theme.secondaryContainer
    }
    TapTarget { id: tap; enabled: root.enabledCard; radius: 19; onActivated: root.press() }

    ChurchCardContent {
        id: content
        x: 25; y: 12
        width: root.width - 40
        church: root.church
        subtitle: SectionRules.categoryLabel(root.church.category)
        ink: Theme.onSurface
    }
}
