import QtQuick
import Velmar.Dashboard.Church.Home

// The church home's invitation to complete the profile; nothing when the user has no
// dashboard sections or the profile is complete.
Item {
    id: root
    readonly property alias score: scoreState
    ChurchProfileScore { id: scoreState }

    visible: scoreState.showCard
    implicitWidth: card.implicitWidth
    implicitHeight: visible ? card.implicitHeight : 0

    function openScore() {
        sheetComponent.createObject(root, { pageComponent: screenComponent })
    }
    Component { id: sheetComponent; SlideUpSheet {} }
    Component { id: screenComponent; ChurchProgressScreen {} }

    ProgressProfileCard {
        id: card
        objectName: "progressProfileCard"
        width: parent.width
        visible: root.visible
        progress: scoreState.score
        title: "Completar Perfil"
        subtitle: "Clique para finalizar o cadastro da igreja na plataforma."
        onTapped: root.openScore()
    }
}
