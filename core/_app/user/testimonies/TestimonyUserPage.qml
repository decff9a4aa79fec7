import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.User.Member
import Velmar.App.User.Testimonies

// "Meus testemunhos": the member's testimonies with the visibility chips.
Item {
    id: page
    objectName: "testimonyUserPage"

    TestimonyUserPageController { id: ctrl }
    Component.onCompleted: ctrl.initState()

    MemberListScreen {
        anchors.fill: parent
        controller: ctrl
        title: "Meus testemunhos"
        emptyImage: "image://picture/Velmar/App/User/Member/images/3d_chat_text.svg"
        emptyTitle: "Testemunhos"
        delegate: MemberRow {
            id: entry
            required property var model
            required property int index
            objectName: "testimonyRow_" + entry.model.id
            badgeIcon: "EvaIcons.messageCircleOutline"
            heading: entry.model.categoryLabel
            line: entry.model.churchLine
            smallLine: entry.model.createdText
            onTapped: ctrl.open(entry.index)
        }
    }
}
