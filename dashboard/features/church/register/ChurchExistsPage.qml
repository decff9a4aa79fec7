import QtQuick
import QtQuick.Controls
import Velmar.Dashboard.Church.Register
import Velmar.Dashboard.Routers
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Theme

// "/auth/church/connection": the document belongs to a registered church; the user asks to
// join it instead.
VScaffold {
    id: page
    required property var record

    ChurchExistsPageController {
        id: ctl
        document: typeof page.record === "string" ? page.record : ""
    }

    appBar: VAppBar {
        VButton { leadingIcon: "EvaIcons.questionMarkCircleOutline"; primary: false; onClicked: Router.push("/suporte/home") }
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
                width: Math.min(450, scroll.width - 48)
                x: (parent.width - width) / 2
                spacing: 16
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 220; height: 200
                    sourceSize.width: 220
                    fillMode: Image.PreserveAspectFit
                    source: "image://picture/Velmar/Dashboard/Church/Register/images/3d_heart.svg"
                }
                VText {
                    width: parent.width; textAlign: Text.AlignHCenter
                    text: "Participar da igreja"; font.pixelSize: VType.px(26); font.bold: true
                }
                VText {
                    width: parent.width; textAlign: Text.AlignHCenter; maxLines: 3
                    text: "O documento informado pertence a uma igreja já cadastrada em nossa plataforma."
                }
                Rectangle {
                    width: parent.width
                    height: panel.implicitHeight + 32
                    radius: 16
                    color: "transparent"
                    border.color: Theme.outlineVariant
                    Column {
                        id: panel
                        x: 16; y: 16
                        width: parent.width - 32
                        spacing: 12
                        VText { text: "O que você deseja fazer?"; font.bold: true }
                        VText { text: "Solicitar acesso de" }
                        Flickable {
                            width: parent.width
                            height: 48
                            contentWidth: chips.implicitWidth
                            flickableDirection: Flickable.HorizontalFlick
                            clip: true
                            Row {
                                id: chips
                                spacing: 8
                                Repeater {
                                    model: ctl.roles
                                    VButton {
                                        required property var modelData
                                        objectName: "role_" + modelData.value
                                        label: modelData.label
                                        primary: ctl.role === modelData.value
                                        outlined: ctl.role !== modelData.value
                                        onClicked: ctl.role = modelData.value
                                    }
                                }
                            }
                        }
                        Row {
                            width: parent.width
                            spacing: 8
                            CardFilter {
                                objectName: "requestAccess"
                                width: (parent.width - 8) * 0.6
                                title: "Solicitar acesso"
                                icon: "EvaIcons.personDoneOutline"
                                tapAction: () => ctl.requestAccess()
                            }
                            CardFilter {
                                width: (parent.width - 8) * 0.4
                                objectName: "cancelButton"
                                title: "Cancelar"
                                icon: "EvaIcons.closeOutline"
                                // A chip takes its own colours only when drawn as chosen.
                                selected: true
                                backgroundColor: Theme.errorContainer
                                foregroundColor: Theme.onErrorContainer
                                tapAction: () => { Router.pop(); Router.pop() }
                            }
                        }
                    }
                }
            }
        }
    }
}
