import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Pages
import Velmar.Theme
import Velmar.Dashboard.People

// The CPF belongs to a registered user: the church invites that person in a role.
Item {
    id: page
    objectName: "userExistsPage"
    required property var record

    UserExistsPageController { id: ctrl; record: page.record }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            titleItem: Component { LogoVelmarSvg { size: 30 } }
            IconAction {
                objectName: "inviteHelp"
                glyph: "questionMarkCircleOutline"
                tip: "Ajuda"
                onClicked: VModal.showHelperText("Para realizar a vinculação, a pessoa receberá um código de segurança por e-mail para confirmar a ação. Isso garante segurança e privacidade. A pessoa pode aceitar o compartilhamento de dados diretamente no aplicativo Velmar ou inserir o código de validação recebido por e-mail.", "Esta pessoa já está registrada no sistema Velmar. Vincule-a à sua igreja ou mantenha a configuração atual.")
            }
        }
        body: CenteredScroll {
            maxContentWidth: 450
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180
                height: 180
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 360
                source: "image://picture/Velmar/Dashboard/People/images/3d_link.svg"
            }
            Item { width: 1; height: 16 }
            VText {
                width: parent.width
                textAlign: Text.AlignHCenter
                text: "Necessário aprovação"
                font.bold: true
                font.pixelSize: VType.headlineSmall
                color: Theme.onSurface
            }
            Item { width: 1; height: 8 }
            VText {
                width: parent.width
                textAlign: Text.AlignHCenter

                color: Theme.onSurfaceVariant
                text: "Esta pessoa já possui registro na plataforma Velmar. Você pode convidá-la para se juntar à sua igreja ou optar por cancelar e voltar. Essa medida foi implementada para garantir a segurança e proteção dos dados pessoais de nossos usuários."
            }
            Item { width: 1; height: 24 }
            Rectangle {
                width: parent.width
                height: panel.implicitHeight + 32
                radius: 16
                color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.5)
                border.color: Theme.outlineVariant
                ColumnLayout {
                    id: panel
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 12
                    VText { text: "O que você deseja fazer?"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
                    VText { text: "Convidar a pessoas para se tornar"; color: Theme.onSurfaceVariant }
                    // Room around the chips for the focus mark, which the clip would cut;
                    // the row still lines up with the texts above.
                    Flickable {
                        id: roleScroll
                        readonly property real room: 4
                        Layout.fillWidth: true
                        Layout.leftMargin: -room
                        Layout.rightMargin: -room
                        Layout.topMargin: -room
                        Layout.bottomMargin: -room
                        Layout.preferredHeight: chips.implicitHeight + 2 * room
                        contentWidth: chips.implicitWidth + 2 * room
                        flickableDirection: Flickable.HorizontalFlick
                        clip: true
                        Row {
                            id: chips
                            x: roleScroll.room
                            y: roleScroll.room
                            spacing: 8
                            Repeater {
                                model: ctrl.roleOptions
                                delegate: CardFilter {
                                    required property var modelData
                                    objectName: "roleChip_" + modelData.value
                                    title: modelData.label
                                    selected: ctrl.role === modelData.value
                                    tapAction: () => ctrl.role = modelData.value
                                }
                            }
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12
                        CardFilter {
                            objectName: "inviteButton"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 6
                            // A narrow window keeps both labels whole before the 6 : 4 split.
                            Layout.minimumWidth: implicitWidth
                            title: "Enviar convite"
                            icon: "personDoneOutline"
                            tapAction: () => ctrl.invite()
                        }
                        CardFilter {
                            objectName: "cancelInviteButton"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 4
                            Layout.minimumWidth: implicitWidth
                            title: "Cancelar"
                            icon: "closeOutline"
                            // A chip takes its own colours only when drawn as chosen.
                            selected: true
                            backgroundColor: Theme.errorContainer
                            foregroundColor: Theme.onErrorContainer
                            tapAction: () => ctrl.cancel()
                        }
                    }
                }
            }
        }
    }
}
