import QtQuick
import Velmar.Dashboard.People

// The person route: the page for the link's state (approval, code entry, not accepted, or the
// person's page), chosen from the record passed with the navigation.
Item {
    id: page
    objectName: "updatePeoplePage"
    required property var record

    UpdatePeoplePageController { id: chooser; record: page.record }

    Loader {
        id: shown
        objectName: "personPageLoader"
        anchors.fill: parent
        sourceComponent: chooser.page === "approval" ? approval
                       : chooser.page === "code" ? codeEntry
                       : chooser.page === "notAccepted" ? notAccepted : detail
    }
    Component { id: approval; AwaitingChurchApprovalPage { record: page.record } }
    Component { id: codeEntry; PeoplePending { record: page.record } }
    Component { id: notAccepted; NotAcceptedPage {} }
    Component { id: detail; PeopleDetailPage { record: page.record } }
}
