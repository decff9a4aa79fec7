import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Ui
import Velmar.Dashboard.Donation

// "Opção de doação": creates or edits a donation option (title, description, cover, payment
// methods, publication) and deletes an existing one.
VScaffold {
    id: page
    objectName: "crudDonationPage"
    required property var record

    CrudDonationPageController { id: controller; record: page.record }
    Component.onCompleted: controller.initLoading()

    appBar: VAppBar {
        title: "Opção de doação"
        ToolButton {
            objectName: controller.editing ? "deleteButton" : "helpButton"
            contentItem: VIcon { name: controller.editing ? "EvaIcons.trash2Outline" : "EvaIcons.bulbOutline"; size: 22; color: Theme.onSurface }
            onClicked: {
                if (controller.editing) {
                    VModal.showVDialog("Deseja remover este item?", {
                        description: "Ao deletar, você não terá acesso ao item.",
                        buttons: [{ label: "Não, manter", value: false, outlined: true }, { label: "Sim, remover", value: true, primary: true }]
                    }, confirmed => { if (confirmed === true) controller.remove() })
                } else {
                    VModal.showHelperText("Cadastre opções de doação para que seus membros e visitantes possam contribuir com a igreja. Inclua categorias como Dízimo, Ofertas, Missões, ou campanhas específicas, como construção ou melhorias.\n\nIsso facilita e incentiva a participação financeira.", "Opção de Doação")
                }
            }
        }
    }
    body: Flickable {
        contentHeight: form.implicitHeight
        clip: true
        ScrollBar.vertical: ScrollBar {}
        Column {
            id: form
            width: Math.min(parent.width, 760)
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 10
            spacing: 10
            VTextField {
                objectName: "titleField"
                x: 24; width: parent.width - 48
                labelText: "Título"
                hintText: "ex.: Dízimo, Oferta, etc"
                maxLength: 100
                text: controller.title
                onTextChanged: controller.title = text
                onFieldSubmitted: controller.save()
            }
            VTextField {
                objectName: "descriptionField"
                x: 24; width: parent.width - 48
                labelText: "Descrição"
                hintText: "ex.: Colabore com nosso ministério..."
                maxLength: 260
                minLines: 3
                maxLines: 5
                text: controller.description
                onTextChanged: controller.description = text
            }
            SelectImageWidget {
                objectName: "coverPicker"
                x: 24; width: parent.width - 48
                type: "donation"
                typeProfile: "church"
                title: "Capa (Opcional)"
                subtitle: "Proporção sugerida: 4x3"
                initialUrl: controller.cover
                aspectRatio: 4 / 3
                borderRadius: 16
                changedAction: url => controller.setCoverUrl(url)
            }
            Item { width: 1; height: 6 }
            Column {
                x: 24; width: parent.width - 48
                spacing: 10
                bottomPadding: 10
                VText { text: "Formas de pagamento"; font.bold: true; font.pixelSize: VType.px(24); color: Theme.onSurface }
                VText { width: parent.width; text: "Defina quais são as formas de pagamento aceitas para essa opção de doação"; color: Theme.onSurfaceVariant }
            }
            SwitchRow { objectName: "creditCardSwitch"; x: 25; width: parent.width - 50; title: "Cartão de crédito"; checked: controller.creditCard; onToggled: on => controller.creditCard = on }
            SwitchRow { objectName: "pixSwitch"; x: 25; width: parent.width - 50; title: "Pix"; checked: controller.pix; onToggled: on => controller.pix = on }
            SwitchRow { objectName: "boletoSwitch"; x: 25; width: parent.width - 50; title: "Boleto"; checked: controller.boleto; onToggled: on => controller.boleto = on }
            Item { width: 1; height: 25 }
            VText { x: 24; text: "Visibilidade"; font.bold: true; font.pixelSize: VType.px(24); color: Theme.onSurface }
            SwitchRow {
                objectName: "publishSwitch"
                x: 25; width: parent.width - 50
                title: "Publicar?"
                line: "Caso desmarcado, será salvo como rascunho."
                checked: controller.publish
                onToggled: on => controller.publish = on
            }
            Item { width: 1; height: 36 }
        }
    }
    bottomBar: VBottomAppBar {
        padding: 24
        VButton { objectName: "saveButton"; label: "Salvar"; onClicked: controller.save() }
    }
}
