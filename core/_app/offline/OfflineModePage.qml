import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Icons
import Velmar.Presenter

// "/offline-mode": explains that the service cannot be reached and offers what works without it.
VScaffold {
    id: page
    objectName: "offlinePage"

    readonly property var cards: [
        { icon: "EvaIcons.bookOpenOutline", title: "Biblia offline",
          description: "A Palavra de Deus está disponível offline, em todo momento.", route: "/biblia" },
        { icon: "Icons.sports_esports_outlined", title: "Jogos offline",
          description: "Jogue os jogos offline enquanto você espera se reconectar. Aproveite!", route: "/jogos" },
        { icon: "EvaIcons.shareOutline", title: "Compartilhe nosso app",
          description: "Compartilhe nosso app com seus amigos e familiares e ajude a espalhar a Palavra de Deus.", route: "/app/indicate" },
        { icon: "EvaIcons.settingsOutline", title: "Configurações",
          description: "Acesse as configurações do nosso aplicativo e faça os ajustes necessários.", route: "/app/settings" }
    ]

    backgroundColor: Theme.surfaceContainerHighest
    appBar: VAppBar { automaticallyImplyLeading: false; backgroundColor: Theme.surfaceContainerHighest; elevation: 0 }

    body: VScrollView {
        id: scroll
        Column {
            width: parent.width
            spacing: 0
            Item { width: 1; height: 24 }
            LogoVelmarSvg { size: 45; anchors.horizontalCenter: parent.horizontalCenter }
            Item { width: 1; height: 16 }
            VText {
                x: 24; width: parent.width - 48
                textAlign: Text.AlignHCenter
                font.bold: true
                font.pixelSize: 24 * Theme.fontScale
                color: Theme.onSurface
                text: "Modo offline"
            }
            Item { width: 1; height: 8 }
            VText {
                x: 24; width: parent.width - 48
                textAlign: Text.AlignHCenter
                color: Theme.onSurface
                text: "Não conseguimos conectar à internet no momento. Por isso, você está utilizando a versão offline do nosso aplicativo."
            }
            Item { width: 1; height: Navigation.canPop ? 32 : 0 }
            VButton {
                objectName: "offlineBack"
                visible: Navigation.canPop
                anchors.horizontalCenter: parent.horizontalCenter
                label: "Voltar"
                onClicked: Navigation.pop()
            }
            Item { width: 1; height: 24 }
            Column {
                x: 8; width: parent.width - 16
                spacing: 2
                Repeater {
                    model: page.cards
                    delegate: Rectangle {
                        id: card
                        required property var modelData
                        required property int index
                        objectName: "offlineCard" + index
                        width: parent.width
                        height: cardRow.implicitHeight + 32
                        readonly property bool edge: index === 0 || index === page.cards.length - 1
                        readonly property color fill: cardArea.containsMouse ? Theme.surfaceContainerHigh : Theme.surfaceContainerLow
                        color: "transparent"
                        // Rounded top on the first card, rounded bottom on the last.
                        Rectangle { anchors.fill: parent; radius: card.edge ? 16 : 0; color: card.fill }
                        Rectangle {
                            visible: card.edge && page.cards.length > 1
                            width: parent.width
                            height: parent.height / 2
                            y: card.index === 0 ? parent.height / 2 : 0
                            color: card.fill
                        }
                        Row {
                            id: cardRow
                            anchors.verticalCenter: parent.verticalCenter
                            x: 16
                            width: parent.width - 32
                            spacing: 12
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                font.family: Icons.glyph(card.modelData.icon).fontFamily
                                text: Icons.glyph(card.modelData.icon).glyph
                                font.pixelSize: 26
                                color: Theme.primary
                            }
                            Column {
                                width: parent.width - 38
                                VText { width: parent.width; font.bold: true; color: Theme.onSurface; text: card.modelData.title }
                                VText { width: parent.width; color: Theme.onSurfaceVariant; text: card.modelData.description }
                            }
                        }
                        MouseArea {
                            id: cardArea
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: Navigation.push(card.modelData.route)
                        }
                        KeyTapTarget { radius: card.edge ? 19 : 3; onActivated: Navigation.push(card.modelData.route) }
                    }
                }
            }
            Item { width: 1; height: 24 }
        }
    }
}
