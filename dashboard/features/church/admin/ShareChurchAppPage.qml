import QtQuick
import QtQuick.Controls
import Velmar.Dashboard.Church.Admin
import Velmar.Dashboard.Church.Home
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Shell
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Presenter.Containers
import Velmar.Theme

// "/igreja/:churchId/compartilhar": the open church's public links, ready to copy and share.
VScaffold {
    id: page
    objectName: "shareChurchAppPage"
    backgroundColor: Theme.surfaceContainerHighest

    ShareChurchAppPageController { id: ctl }

    readonly property bool hasLink: ctl.churchLink !== ""

    appBar: VAppBar {
        title: "Compartilhar"
        backgroundColor: Theme.surfaceContainerHighest
        ToolButton {
            objectName: "viewChurch"
            visible: ctl.churchVisible && page.hasLink
            ToolTip.visible: hovered
            ToolTip.text: "Visualizar igreja"
            contentItem: VIcon { name: "externalLinkOutline"; size: 22 }
            onClicked: ctl.openChurch()
        }
    }
    ModuleHomeShellState { id: shell }
    header: ChurchHeaderSlot {
        active: shell.showsHeader(KitState.windowWidth, shell.embedded)
    }

    component LinkBox: Rectangle {
        id: box
        property string title
        property string link
        property int which
        width: parent ? parent.width : 0
        height: row.implicitHeight + 32
        radius: 16
        color: "transparent"
        border.width: 1
        border.color: Theme.outlineVariant
        Row {
            id: row
            x: 16; y: 16
            width: box.width - 32
            spacing: 8
            Column {
                width: row.width - share.width - copy.width - 16
                spacing: 4
                VText { width: parent.width; text: box.title; font.bold: true }
                VText {
                    width: parent.width; maxLines: 3
                    objectName: "linkText"
                    text: box.link !== "" ? box.link : "Link indisponível"
                    color: Theme.onSurfaceVariant
                }
            }
            ToolButton {
                id: share
                objectName: "shareButton"
                anchors.verticalCenter: parent.verticalCenter
                enabled: box.link !== ""
                contentItem: VIcon { name: "shareOutline"; size: 22 }
                onClicked: ctl.share(box.which)
            }
            ToolButton {
                id: copy
                objectName: "copyButton"
                anchors.verticalCenter: parent.verticalCenter
                enabled: box.link !== ""
                contentItem: VIcon { name: "copyOutline"; size: 22 }
                onClicked: ctl.copy(box.which)
            }
        }
    }

    body: VScrollView {
        id: scroll
        padding: 0
        Item {
            width: scroll.width
            height: column.implicitHeight + 48
            Column {
                id: column
                y: 24
                width: Math.min(580, scroll.width - 48)
                x: (parent.width - width) / 2
                spacing: 16

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 120; height: 120
                    CircleImage {
                        objectName: "churchLogo"
                        anchors.fill: parent
                        visible: ctl.logo !== ""
                        url: ctl.logo
                        fallback: churchIcon
                    }
                    Loader { anchors.fill: parent; active: ctl.logo === ""; sourceComponent: churchIcon }
                    Rectangle {
                        objectName: "visibilityDot"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        width: 34; height: 34; radius: 17
                        color: ctl.churchVisible ? Theme.greenColor : Theme.error
                        border.width: 3
                        border.color: Theme.surface
                    }
                    Component {
                        id: churchIcon
                        Rectangle {
                            objectName: "churchIcon"
                            radius: 60
                            color: Theme.surfaceContainer
                            KitGlyph { anchors.centerIn: parent; name: "Icons.business"; size: 56; color: Theme.onSurfaceVariant }
                        }
                    }
                }

                Rectangle {
                    objectName: "invisibleWarning"
                    visible: !ctl.churchVisible
                    width: parent.width
                    height: warning.implicitHeight + 32
                    radius: 24
                    color: Theme.errorContainer
                    Column {
                        id: warning
                        x: 16; y: 16
                        width: parent.width - 32
                        spacing: 12
                        VText {
                            width: parent.width; maxLines: 8
                            font.bold: true
                            color: Theme.onErrorContainer
                            text: "Sua igreja está invisível no momento — isso significa que, mesmo com o link, as pessoas não conseguem acessá-la. Torne sua igreja visível antes de compartilhar o link do site ou app e garanta que todos consigam encontrar e se conectar!"
                        }
                        VButton {
                            objectName: "makeVisible"
                            visible: ctl.canMakeVisible
                            width: parent.width
                            label: "Tornar igreja visível"
                            backgroundColor: Theme.error
                            foregroundColor: Theme.onError
                            onClicked: Router.push(ctl.editLocation)
                        }
                    }
                }

                VText {
                    objectName: "churchName"
                    width: parent.width; maxLines: 2
                    textAlign: Text.AlignHCenter
                    font.bold: true
                    font.pixelSize: VType.px(20)
                    text: ctl.name
                }

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: page.hasLink
                    width: 216; height: 216
                    radius: 16
                    color: Theme.surfaceContainerLowest
                    border.width: 1
                    border.color: Theme.outlineVariant
                    clip: true
                    QrCode {
                        objectName: "churchQrCode"
                        anchors.centerIn: parent
                        width: 200; height: 200
                        text: ctl.churchLink
                        errorCorrection: QrCodeView.Low
                        margin: 10
                        roundEyes: true
                        roundModules: true
                        color: Theme.onSurface
                        background: Theme.surfaceContainerLowest
                    }
                }

                LinkBox {
                    objectName: "churchLinkBox"
                    title: "Compartilhar igreja"
                    link: ctl.churchLink
                    which: ShareChurchAppPageController.ChurchLink
                }
                LinkBox {
                    objectName: "memberFormLinkBox"
                    title: "Ficha de membro"
                    link: ctl.memberFormLink
                    which: ShareChurchAppPageController.MemberFormLink
                }

                VText {
                    width: parent.width; maxLines: 6
                    textAlign: Text.AlignHCenter
                    color: Theme.onSurfaceVariant
                    text: "Compartilhe o link da sua igreja e leve sua comunidade para mais perto — pelo app ou site, o acesso é simples, rápido e pensado para conectar corações!"
                }

                VButton {
                    objectName: "openChurch"
                    visible: ctl.churchVisible && page.hasLink
                    width: parent.width
                    label: "Acessar igreja"
                    onClicked: ctl.openChurch()
                }
            }
        }
    }
}
