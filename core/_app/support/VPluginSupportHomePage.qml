import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Support

// "/suporte/home": the help centre's categories, the search, the assistant and WhatsApp.
Item {
    id: page
    // The route's kind: "user", or another text for the church's help centre.
    property string type: "user"

    // The product logo in the on-primary colour: the mark whose cross is cut out, so the
    // badge shows through it (the full logo tinted whole is a blank disc).
    component TintedLogo: Image {
        Accessible.name: "Velmar Logo"
        source: "image://picture/Velmar/Presenter/icons/logo-mark.svg?tint=" + String(Theme.onPrimary).slice(1)
        sourceSize.width: 32
        sourceSize.height: 32
    }

    SupportHomePageController {
        id: ctrl
        kind: page.type
    }
    Component.onCompleted: ctrl.start()

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            backgroundColor: Theme.surfaceContainerHighest
            VToolButton {
                objectName: "nerioButton"
                visible: ctrl.loaded && ctrl.signedIn
                contentItem: Row {
                    spacing: 8
                    MaterialGlyph { name: "auto_awesome"; color: Theme.primary; size: 20 }
                    VText { text: "Nerio "; color: Theme.primary; font.pixelSize: VType.titleSmall; anchors.verticalCenter: parent.verticalCenter }
                }
                ToolTip.text: "Conversar com o Suporte"
                ToolTip.visible: hovered
                onClicked: Navigation.push("/suporte/ai/nerio")
            }
            VToolButton {
                objectName: "onboardingButton"
                visible: ctrl.loaded && !ctrl.signedIn
                contentItem: MaterialGlyph { name: "login"; color: Theme.primary }
                ToolTip.text: "Acessar"
                ToolTip.visible: hovered
                onClicked: Navigation.push("/auth/user/onboarding")
            }
        }
        body: FaqListFrame {
            controller: ctrl
            categories: true
            emptyTitle: "Nenhuma categoria encontrada"
            emptyDescription: "Ainda não há categorias cadastradas."
            header: Component {
                Rectangle {
                    implicitHeight: headerColumn.implicitHeight + 32
                    color: Theme.surfaceContainerHighest
                    Column {
                        id: headerColumn
                        y: 8
                        width: Math.min(450, parent.width - 32)
                        x: (parent.width - width) / 2
                        spacing: 16
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 10
                            Rectangle {
                                objectName: "supportLogoBadge"
                                width: 24; height: 24; radius: 12; color: Theme.primary
                                anchors.verticalCenter: parent.verticalCenter
                                TintedLogo { anchors.centerIn: parent; width: 16; height: 16 }
                            }
                            VText { text: "Suporte Velmar"; color: Theme.primary; font.pixelSize: VType.px(20); font.bold: true }
                        }
                        VText { width: parent.width; text: "Central de Ajuda"; textAlign: Text.AlignHCenter
                                font.pixelSize: VType.headlineMedium; font.bold: true }
                        SupportSearchBox { visible: ctrl.signedIn; width: parent.width; prompt: ctrl.searchPrompt }
                    }
                }
            }
            footer: Component {
                Item {
                    implicitHeight: whatsapp.visible ? whatsapp.implicitHeight + 32 : 0
                    VButton {
                        id: whatsapp
                        objectName: "whatsappButton"
                        visible: ctrl.whatsappShown && ctrl.list.model.count > 0
                        x: 16; y: 16
                        width: parent.width - 32
                        fullWidth: true
                        label: "Conversar no WhatsApp"
                        leadingIcon: "messageCircleOutline"
                        trailingIcon: "arrowForwardOutline"
                        backgroundColor: Theme.greenColorContainer
                        foregroundColor: Theme.onGreenColorContainer
                        onClicked: ctrl.openWhatsapp()
                    }
                }
            }
        }
    }
}
