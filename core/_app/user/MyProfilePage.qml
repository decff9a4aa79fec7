import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Sections
import Velmar.Presenter.Pages
import Velmar.Presenter.Cards
import Velmar.Presenter.Containers
import Velmar.Theme
import Velmar.App.User

// The member's own page: picture, nickname and handle (a tap opens the editor), the e-mail
// notice, the sections the service lays out for the profile and the sign-out action.
Item {
    id: page

    MyProfilePageController { id: ctrl; onEmailSent: verification.sent() }
    Component.onCompleted: ctrl.initState()
    EmailVerification { id: verification; controller: ctrl }

    IsNotLoggedinPage {
        objectName: "notSignedIn"
        anchors.fill: parent
        visible: !ctrl.signedIn
    }

    VScaffold {
        anchors.fill: parent
        visible: ctrl.signedIn
        backgroundColor: Theme.surfaceContainerHighest
        appBar: VAppBar {
            backgroundColor: Theme.surfaceContainerHighest
            GlyphButton {
                objectName: "signOutButton"
                icon: "EvaIcons.logOutOutline"
                ToolTip.text: "Sair"
                ToolTip.visible: hovered.hovered
                HoverHandler { id: hovered }
                onClicked: VModal.showVDialog("Deseja sair da sua conta?", {
                    description: "Você precisará fazer login novamente para acessar as funcionalidades do aplicativo.",
                    buttons: [{ label: "Não", value: false, outlined: true }, { label: "Sair", value: true, primary: true }]
                }, function (answer) { if (answer === true) ctrl.signOut() })
            }
        }
        body: VScrollView {
            id: scroll
            // Pull-to-refresh: dragged past the top and let go.
            Connections {
                target: scroll.flickable
                function onDraggingChanged() {
                    if (!scroll.flickable.dragging && -scroll.flickable.contentY > 72) ctrl.callApi()
                }
            }
            ColumnLayout {
                width: parent.width
                spacing: 0
                Item {
                    Layout.fillWidth: true
                    implicitHeight: header.implicitHeight + 64
                    TapTarget { keepsPress: true; radius: 16; onActivated: ctrl.openEditor() }
                    ColumnLayout {
                        id: header
                        anchors.centerIn: parent
                        width: parent.width - 48
                        spacing: 0
                        Item {
                            Layout.alignment: Qt.AlignHCenter
                            implicitWidth: 104
                            implicitHeight: 104
                            Rectangle { anchors.fill: parent; radius: 52; color: "transparent"; border.color: Theme.primary; border.width: 2 }
                            UserAvatar { anchors.centerIn: parent; avatar: ctrl.avatar; initial: ctrl.initial }
                            Rectangle {
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                width: 32; height: 32; radius: 16
                                color: Theme.onPrimary
                                KitGlyph { anchors.centerIn: parent; name: "EvaIcons.edit2Outline"; color: Theme.primary; size: 18 }
                            }
                        }
                        VText { Layout.topMargin: 22; Layout.alignment: Qt.AlignHCenter; text: ctrl.nickname; font.bold: true; font.pixelSize: VType.px(24); color: Theme.onPrimaryContainer }
                        VText { Layout.topMargin: 6; Layout.alignment: Qt.AlignHCenter; text: "@" + ctrl.username; color: Theme.onPrimaryContainer }
                        EmailNotice {
                            visible: ctrl.signedIn && !ctrl.emailVerified
                            Layout.topMargin: 20
                            onSend: verification.open()
                        }
                        Item { implicitHeight: 12 }
                    }
                }
                CardEnvironment { objectName: "environmentCard"; Layout.fillWidth: true }
                Rectangle { Layout.fillWidth: true; implicitHeight: 2; color: Theme.outlineVariant; opacity: 0.4 }
                ListSectionsModules {
                    objectName: "sectionList"
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    sections: ctrl.sections
                    loading: ctrl.sectionsLoading
                    errorText: ctrl.sectionsError
                    retryGiven: ctrl.retryGiven
                    onRetryRequested: ctrl.callApi()
                    onModuleOpened: id => ctrl.openModule(id)
                }
                Item { implicitHeight: 36 }
                VText { Layout.alignment: Qt.AlignHCenter; text: "Velmar — conectando você à sua igreja"; font.pixelSize: VType.bodySmall }
                Item { implicitHeight: 80 }
            }
        }
    }
    Shortcut { sequence: StandardKey.Refresh; enabled: ctrl.signedIn; onActivated: ctrl.callApi() } // qmllint disable unqualified
}
