import QtQuick
import QtQuick.Controls
import Velmar.Dashboard.ManagerApp
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Theme

// "/igreja/:churchId/manager/apps/:moduleId/edit" ("Personalizar"): the installed module's title,
// description and icon, its uninstall and its opening.
VScaffold {
    id: page
    objectName: "managerAppInstalledPage"
    required property var record

    ManagerAppInstalledPageState { id: ctl; record: page.record }
    readonly property var catalogue: ctl.catalogue

    readonly property string helpText: "Você pode desinstalar ou personalizar esta funcionalidade, alterando o ícone, título e descrição que aparecem para seus membros e visitantes no app e no site.\n\nNessa tela, também é possível verificar se o aplicativo está disponível para os membros ou apenas para a equipe de gestão, já que alguns aplicativos são visíveis somente para a gestão.\n\nDê nomes que façam sentido para sua igreja. Por exemplo: você pode trocar \"Células\" por \"Grupos Pequenos\" ou \"Grupos de Conexão\"."
    function showHelp() { VModal.showHelperText(page.helpText, "Personalizar Aplicativo") }
    function askRemoval() {
        VModal.showVDialog("Deseja desinstalar esse aplicativo?", {
            description: "Ao prosseguir, você não terá mais acesso a essa funcionalidade e poderá perder os dados previamente cadastrados no aplicativo.",
            buttons: [{ label: "Não, manter", value: false, outlined: true, primary: false },
                      { label: "Sim, desinstalar", value: true, primary: true }]
        }, function (answer) { if (answer === true) ctl.removeApp() })
    }

    appBar: VAppBar {
        title: "Personalizar"
        ToolButton {
            objectName: "helpSheet"
            contentItem: VIcon { name: "EvaIcons.bulbOutline"; size: 22 }
            onClicked: page.showHelp()
        }
    }
    bottomBar: VBottomAppBar {
        VButton {
            objectName: "saveModule"
            width: parent ? parent.width : 200
            label: "Salvar"
            enabled: !ctl.busy
            onClicked: ctl.save()
        }
    }
    body: VScrollView {
        id: scroll
        padding: 0
        Item {
            width: parent.width
            height: column.implicitHeight + 48
            Column {
                id: column
                y: 24
                width: Math.min(600, scroll.width - 48)
                x: (parent.width - width) / 2
                spacing: 16

                Row {
                    spacing: 12
                    Rectangle {
                        width: 56; height: 56; radius: 14
                        color: Theme.secondaryContainer
                        VIcon { anchors.centerIn: parent; name: page.catalogue.icon || "default"; size: 35; color: Theme.onSecondaryContainer }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        VText { font.bold: true; text: page.catalogue.title || "" }
                        VText { color: Theme.onSurfaceVariant; text: "por Velmar" }
                    }
                }
                Row {
                    width: parent.width
                    spacing: 8
                    CardFilter {
                        objectName: "uninstallCard"
                        width: ctl.opensInPanel ? (parent.width - 8) * 55 / 100 : parent.width
                        title: "Desinstalar app"
                        icon: "EvaIcons.trash2Outline"
                        tapAction: () => page.askRemoval()
                    }
                    CardFilter {
                        objectName: "viewAppCard"
                        visible: ctl.opensInPanel
                        width: (parent.width - 8) * 45 / 100
                        title: "Ver app"
                        icon: "EvaIcons.externalLinkOutline"
                        tapAction: () => ctl.viewApp()
                    }
                }
                VText {
                    objectName: "availabilityLine"
                    visible: text !== ""
                    width: parent.width; maxLines: 2
                    textAlign: Text.AlignHCenter
                    text: ctl.availabilityText
                }
                Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
                Item {
                    width: parent.width
                    height: band.implicitHeight + 16
                    VText {
                        id: band
                        y: 8
                        width: parent.width; maxLines: 8
                        textAlign: Text.AlignHCenter
                        font.bold: true
                        text: "Abaixo, você pode personalizar a aparência da funcionalidade no seu aplicativo, incluindo ícone, nome e descrição.\n\nAs alterações aparecerão no aplicativo e no site da igreja para os membros. Por isso, escolha nomes claros e fáceis de entender."
                    }
                    TapTarget { radius: 4; onActivated: page.showHelp() }
                }
                Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 96; height: 96
                    Rectangle {
                        objectName: "iconTile"
                        anchors.fill: parent
                        radius: 24
                        color: Theme.secondaryContainer
                        VIcon { anchors.centerIn: parent; name: ctl.selectedIcon || "default"; size: 44; color: Theme.onSecondaryContainer }
                        TapHandler { onTapped: ctl.pickIcon() }
                    }
                    RoundButton {
                        objectName: "pickIcon"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: -8
                        width: 36; height: 36
                        contentItem: VIcon { name: "EvaIcons.edit2Outline"; size: 18 }
                        onClicked: ctl.pickIcon()
                    }
                }
                VTextField {
                    objectName: "titleField"
                    width: parent.width
                    labelText: "Título"
                    hintText: "Título do aplicativo"
                    helperText: "Como as pessoas visualizarão esse aplicativo"
                    maxLength: 32
                    text: ctl.title
                    onTextChanged: ctl.title = text
                    onFieldSubmitted: ctl.save()
                }
                VTextField {
                    objectName: "descriptionField"
                    width: parent.width
                    labelText: "Descrição"
                    hintText: "Descrição do aplicativo"
                    minLines: 1
                    maxLines: 6
                    maxLength: 260
                    text: ctl.description
                    onTextChanged: ctl.description = text
                }
                VButton {
                    objectName: "restoreDefaults"
                    visible: ctl.customised
                    width: parent.width
                    label: "Voltar ao padrão"
                    leadingIcon: "EvaIcons.refreshOutline"
                    primary: false; outlined: true
                    onClicked: ctl.restoreDefaults()
                }
            }
        }
    }
}
