import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Sections
import Velmar.Theme
import Velmar.App.User

// The member's own page: picture, nickname and handle (a tap opens the editor), the e-mail
// notice, the sections the service lays out for the profile and the sign-out action.
Item {
    id: page
    required property var params
    required property var record
    required property var query

    MyProfilePageController { id: ctrl; onEmailSent: verification.sent() }
    Component.onCompleted: ctrl.initState()
    EmailVerification { id: verification; controller: ctrl }

    VScaffold {
        anchors.fill: parent
        backgroundColor: Theme.surfaceContainerHighest
        appBar: VAppBar {
            backgroundColor: Theme.surfaceContainerHighest
            ToolButton {
                visible: ctrl.signedIn
                text: "⎋"
                ToolTip.text: "Sair"
                ToolTip.visible: hovered
                onClicked: VModal.showVDialog("Deseja sair da sua conta?", {
                    description: "Você precisará fazer login novamente para acessar as funcionalidades do aplicativo.",
                    buttons: [{ label: "Não", value: false, outlined: true }, { label: "Sair", value: true, primary: true }]
                }, function (answer) { if (answer === true) ctrl.signOut() })
            }
        }
        body: VScrollView {
            ColumnLayout {
                width: parent.width
                spacing: 0
                ColumnLayout {
                    visible: !ctrl.signedIn
                    Layout.fillWidth: true
                    Layout.margins: 24
                    VText { Layout.alignment: Qt.AlignHCenter; text: "Você não está conectado"; font.bold: true; font.pixelSize: VType.titleLarge }
                    VButton { Layout.alignment: Qt.AlignHCenter; label: "Acessar"; onClicked: ctrl.signIn() }
                }
                Item {
                    visible: ctrl.signedIn
                    Layout.fillWidth: true
                    implicitHeight: header.implicitHeight + 64
                    MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: ctrl.openEditor() }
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
                                VText { anchors.centerIn: parent; text: "✎"; color: Theme.primary; font.pixelSize: 18 }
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
                Rectangle { Layout.fillWidth: true; implicitHeight: 2; color: Theme.outlineVariant; opacity: 0.4 }
                ListSectionsModules {
                    visible: ctrl.signedIn
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    sections: ctrl.sections
                    loading: ctrl.sectionsLoading
                    errorText: ctrl.sectionsError
                    onRetryRequested: ctrl.callApi()
                }
                Item { implicitHeight: 36 }
                VText { Layout.alignment: Qt.AlignHCenter; text: "Velmar — conectando você à sua igreja"; font.pixelSize: VType.bodySmall }
                Item { implicitHeight: 80 }
            }
        }
    }
}
