import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Sections

// A church of the home dashboard: logo with its availability dot, name, "@username"; pressing
// asks the page that holds the list to open it.
Item {
    id: root
    property var church: ({})
    signal chosen()
    // Only the open church's card takes in the open church's fresher values: the others show
    // their record as it came, without carrying it to C++ and back.
    readonly property string churchId: church && church.id !== undefined && church.id !== null ? String(church.id) : ""
    readonly property var shown: churchId !== "" && churchId === ChurchCards.currentId
                                 ? ChurchCards.shown(church, ChurchCards.current) : (church || ({}))
    readonly property bool logoShown: SectionRules.logoShown(shown.logo)
    readonly property bool available: shown.visibility === true

    implicitWidth: 320
    implicitHeight: 105

    Rectangle {
        id: card
        objectName: "churchDashboardCard"
        anchors.fill: parent
        radius: 30
        // Pressed: the press tint laid over the card's colour.
        color: tap.pressed ? Qt.tint(Theme.secondaryContainer, Qt.alpha(Theme.onSecondaryContainer, 0.12)) : Theme.secondaryContainer
        TapTarget { id: tap; radius: 33; onActivated: root.chosen() }

        Rectangle {
            id: logo
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 65; height: 65
            radius: 32.5
            color: Theme.surfaceContainerLow
            border.width: 1
            border.color: Theme.surfaceContainerLow
            // Cut round as it is read: a clip would leave the picture square over the disc.
            ImageNetwork {
                id: picture
                objectName: "churchLogo"
                anchors.fill: parent
                round: true
                url: root.logoShown ? root.shown.logo : ""
            }
            // No logo, or one that fails to load: the church icon (a sibling shown on the
            // picture's failure, so no component is made per card).
            VIcon {
                objectName: "churchIcon"
                anchors.centerIn: parent
                visible: picture.status === Image.Error
                name: "EvaIcons.homeOutline"
                color: Theme.primary
                size: 30
            }
        }
        Rectangle {
            objectName: "statusDot"
            width: 20; height: 20; radius: 10
            anchors.right: logo.right
            anchors.bottom: logo.bottom
            border.width: 3
            border.color: Theme.secondaryContainer
            color: root.available ? Theme.greenColor : Theme.error
        }
        Column {
            anchors.left: logo.right
            anchors.leftMargin: 16
            anchors.right: arrow.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            VText {
                width: parent.width
                maxLines: 2
                text: root.shown.name || ""
                font.pixelSize: VType.titleMedium
                font.bold: true
                color: Theme.onSecondaryContainer
            }
            VText {
                width: parent.width
                maxLines: 1
                text: "@" + (root.shown.username || "")
                font.pixelSize: VType.bodyMedium
                color: Theme.onSecondaryContainer
            }
        }
        VIcon {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            name: "EvaIcons.arrowIosForwardOutline"
            color: Theme.onPrimaryContainer
        }
    }
}
