import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.App.User.Member
import Velmar.App.User.Prayers

// "Minhas orações": the member's prayer requests with the visibility chips.
Item {
    id: page
    objectName: "prayersUserPage"

    PrayersUserPageController { id: ctrl }
    Component.onCompleted: ctrl.initState()

    MemberListScreen {
        anchors.fill: parent
        controller: ctrl
        title: "Minhas orações"
        emptyImage: "image://picture/Velmar/App/User/Member/images/3d_chat_text.svg"
        emptyTitle: "Orações"
        delegate: MemberRow {
            id: entry
            required property var model
            required property int index
            objectName: "prayerRow_" + entry.model.id
            badgeIcon: ""
            badgePicture: "image://picture/Velmar/App/User/Member/images/praying.svg"
            cornerImage: entry.model.churchLogo
            tag: entry.model.prayed ? "Orada" : ""
            heading: entry.model.title
            line: entry.model.churchLine
            smallLine: entry.model.createdText
            onTapped: ctrl.open(entry.index)
        }
    }
}
