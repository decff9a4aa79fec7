import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.User.Member
import Velmar.App.User.PastoralCare

// "Atendimentos pastorais": the attendances churches recorded for the member.
Item {
    id: page
    objectName: "pastoralCareUserPage"

    PastoralCareUserPageController { id: ctrl }
    Component.onCompleted: ctrl.initState()

    MemberListScreen {
        anchors.fill: parent
        controller: ctrl
        title: "Atendimentos pastorais"
        showsHelp: false
        emptyImage: "image://picture/Velmar/App/User/Member/images/3d_heart.svg"
        emptyTitle: "Nenhum Atendimento Encontrado"
        emptyText: "No momento, não há atendimentos pastorais vinculados a você. Assim que houver, eles aparecerão aqui."
        delegate: MemberRow {
            id: entry
            required property var model
            required property int index
            objectName: "pastoralCareRow_" + entry.model.id
            badgeIcon: "EvaIcons.peopleOutline"
            heading: entry.model.reasonLabel
            line: entry.model.churchLine
            smallLine: entry.model.dateText
            onTapped: ctrl.open(entry.index)
        }
    }
}
