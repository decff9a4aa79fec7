import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Pages
import Velmar.Theme
import Velmar.Dashboard.Routers
import Velmar.Dashboard.People

// A person's own join request: the church approves or refuses it.
Item {
    id: page
    objectName: "awaitingApprovalPage"
    required property var record

    AwaitingChurchApprovalPageController { id: ctrl; record: page.record }

    function decide(approve) {
        const ask = ctrl.confirmation(approve)
        VModal.showVDialog(ask.title, {
            description: ask.description,
            buttons: [{ label: "Cancelar", value: false, outlined: true, primary: false },
                      { label: ask.confirm, value: true, primary: true }]
        }, function (answer) { if (answer === true) ctrl.updateConnection(approve) })
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            IconAction {
                objectName: "approvalHelp"
                glyph: "questionMarkCircleOutline"
                tip: "Suporte"
                onClicked: Router.push("/suporte/home")
            }
        }
        body: CenteredScroll {
            maxContentWidth: 480
            VText {
                width: parent.width
                textAlign: Text.AlignHCenter
                text: "Solicitação de vínculo"
                font.bold: true
                font.pixelSize: VType.headlineSmall
                color: Theme.onSurface

            }
            Item { width: 1; height: 8 }
            VText {
                objectName: "pendingSince"
                width: parent.width
                textAlign: Text.AlignHCenter
                text: ctrl.pendingSince
                color: Theme.onSurfaceVariant
            }
            Item { width: 1; height: 16 }
            HighlightMessageCard {
                objectName: "securityCode"
                width: parent.width
                visible: ctrl.securityCode !== ""
                colorSystem: "secondaryContainer"
                text: "Código de segurança: " + ctrl.securityCode
            }
            Item { width: 1; height: 16; visible: ctrl.securityCode !== "" }
            Rectangle {
                width: parent.width
                height: panel.implicitHeight + 32
                radius: 16
                color: "transparent"
                border.color: Theme.outlineVariant
                ColumnLayout {
                    id: panel
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 16
                    VText {
                        Layout.fillWidth: true
                        text: ctrl.requestLine
                        font.bold: true

                        color: Theme.onSurface
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12
                        CardFilter {
                            objectName: "approveButton"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            title: "Aprovar"
                            icon: "personDoneOutline"
                            tapAction: () => page.decide(true)
                        }
                        CardFilter {
                            objectName: "refuseButton"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            title: "Negar"
                            icon: "closeOutline"
                            // A chip takes its own colours only when drawn as chosen.
                            selected: true
                            backgroundColor: Theme.errorContainer
                            foregroundColor: Theme.onErrorContainer
                            tapAction: () => page.decide(false)
                        }
                    }
                }
            }
        }
    }
}
