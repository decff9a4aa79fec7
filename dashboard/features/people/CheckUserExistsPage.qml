import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Theme
import Velmar.Dashboard.Routers
import Velmar.Dashboard.People

// The add flow's first page: the person's CPF, checked with the service.
Item {
    id: page
    objectName: "checkUserExistsPage"

    CheckUserExistsPageController { id: ctrl }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            IconAction {
                objectName: "checkHelp"
                glyph: "questionMarkCircleOutline"
                tip: "Suporte"
                onClicked: Router.push("/suporte/home")
            }
        }
        body: CenteredScroll {
            maxContentWidth: 480
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 130
                height: 130
                fillMode: Image.PreserveAspectFit
                sourceSize.width: 260
                source: "image://picture/Velmar/Dashboard/People/images/3d_zoom.svg"
            }
            Item { width: 1; height: 16 }
            VText {
                width: parent.width
                text: "Adicionar pessoa"
                font.bold: true
                font.pixelSize: VType.headlineSmall
                color: Theme.onSurface
            }
            Item { width: 1; height: 8 }
            VText {
                width: parent.width

                color: Theme.onSurfaceVariant
                text: "Insira o CPF para buscar no sistema. Se o registro existir, valide os dados. Caso contrário, preencha as informações adicionais para criar um novo cadastro."
            }
            Item { width: 1; height: 24 }
            VMaskedField {
                objectName: "cpfField"
                width: parent.width
                kind: MaskedInput.Cpf
                labelText: "Documento (CPF)"
                hintText: "000.000.000-00"
                helperText: "Atualmente, o sistema permite adicionar apenas pessoas físicas com CPF."
                inputMethodHints: Qt.ImhDigitsOnly
                errorText: ctrl.errorText
                autofocus: true
                onChanged: (t) => ctrl.document = t
                onFieldSubmitted: ctrl.onPressed()
                Component.onCompleted: if (ctrl.document !== "") setValue(ctrl.document)
            }
        }
        bottomBar: VBottomAppBar {
            padding: 16
            VButton {
                objectName: "verifyButton"
                width: parent.width
                label: "Verificar"
                onClicked: ctrl.onPressed()
            }
        }
    }
}
