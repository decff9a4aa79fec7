import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Ui
import Velmar.Dashboard.Album
import Velmar.Theme

// "Detalhes do Álbum": the album's form with its delete (existing albums) or help (new ones).
Item {
    id: root
    property var album

    AlbumDetailsCrudPageController { id: ctrl; record: root.album }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Detalhes do Álbum"
            ToolButton {
                objectName: "helpButton"
                visible: !ctrl.editing
                contentItem: VIcon { name: "bulbOutline"; size: 22 }
                onClicked: VModal.showHelperText("Registre e compartilhe momentos únicos e importantes da sua igreja com fotos. Isso ajuda a preservar memórias e aproximar ainda mais a comunidade.", "Álbum de Fotos")
            }
            ToolButton {
                objectName: "deleteButton"
                visible: ctrl.editing
                contentItem: VIcon { name: "trash2Outline"; size: 22 }
                onClicked: VModal.showVDialog("Deseja remover este álbum?", {
                    description: "A exclusão permanente do álbum é irreversível. Portanto, verifique se o conteúdo desse álbum não está sendo utilizado em um site ou de qualquer outra forma, pois, uma vez excluído, todos os arquivos e mídias nele contidos também serão removidos e não poderão mais ser acessados.",
                    buttons: [{ label: "Não, manter", value: false, outlined: true, primary: false },
                              { label: "Sim, remover", value: true, primary: true }]
                }, function (answer) { if (answer === true) ctrl.remove() })
            }
        }
        body: VScrollView {
            ColumnLayout {
                width: Math.min(parent.width - 32, 720)
                x: (parent.width - width) / 2
                spacing: 12
                Item { Layout.preferredHeight: 8 }
                VTextField {
                    objectName: "titleField"
                    Layout.fillWidth: true
                    labelText: "Título"
                    hintText: "Título do álbum"
                    maxLength: 100
                    errorText: ctrl.titleError
                    text: ctrl.title
                    onChanged: (t) => ctrl.title = t
                }
                VTextField {
                    objectName: "descriptionField"
                    Layout.fillWidth: true
                    labelText: "Descrição"
                    hintText: "Descrição do álbum"
                    minLines: 3
                    maxLines: 6
                    maxLength: 512
                    errorText: ctrl.descriptionError
                    text: ctrl.description
                    onChanged: (t) => ctrl.description = t
                }
                SelectImageWidget {
                    id: coverPicker
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 320
                    type: "album"
                    typeProfile: "church"
                    title: "Capa"
                    subtitle: "Proporção sugerida: 4x3"
                    aspectRatio: 4 / 3
                    borderRadius: 16
                    initialUrl: ctrl.cover
                }
                Connections {
                    target: coverPicker.controller
                    function onDelivered(url) { ctrl.cover = url || "" }
                }
                VText { text: "Visibilidade"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
                SwitchRow {
                    objectName: "publishSwitch"
                    Layout.fillWidth: true
                    title: "Publicar?"
                    line: "Se desmarcado, o álbum será oculto e não aparecerá no aplicativo ou no site da igreja."
                    checked: ctrl.visibility
                    onToggled: (on) => ctrl.visibility = on
                }
                Item { Layout.preferredHeight: 36 }
            }
        }
        bottomBar: VBottomAppBar {
            VButton {
                objectName: "saveButton"
                width: parent ? parent.width : 0
                margin: 24
                fullWidth: true
                label: "Salvar"
                onClicked: ctrl.save()
            }
        }
    }

    Component.onCompleted: ctrl.initLoading()
}
