import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.People

// The export's result: the spreadsheet is ready; its link, offered once more.
Item {
    id: sheet
    objectName: "resultReportPeoples"
    implicitHeight: 10000  // a sheet is as tall as its page asks: as tall as it may be
    required property string link

    ResultReportPeoplesController { id: ctrl; link: sheet.link }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            leading: Component { IconAction { objectName: "closeResult"; glyph: "EvaIcons.close"; tip: "Fechar"; onClicked: VModal.closeTop(undefined) } }
        }
        body: VScrollView {
            id: scroll
            Column {
                x: 24
                width: scroll.width - 48
                spacing: 16
                bottomPadding: 24
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 130
                    height: 130
                    sourceSize.width: 260; sourceSize.height: 260
                    fillMode: Image.PreserveAspectFit
                    source: "image://picture/Velmar/Dashboard/People/images/3d_file_text.svg"
                }
                VText { width: parent.width; textAlign: Text.AlignHCenter; text: "Planilha gerada com sucesso"; font.bold: true; font.pixelSize: 20; color: Theme.onSurface }
                VText {
                    width: parent.width
                    maxLines: 6
                    textAlign: Text.AlignHCenter
                    text: "O link para download estará disponível por 24 horas. Certifique-se de baixar e armazenar o arquivo em um local seguro antes que o tempo expire."
                    color: Theme.onSurfaceVariant
                }
                VButton { objectName: "downloadAgain"; width: parent.width; label: "Baixar planilha"; onClicked: ctrl.openLink() }
                VButton { objectName: "closeAndBack"; width: parent.width; primary: false; label: "Fechar e voltar"; onClicked: VModal.closeTop(undefined) }
            }
        }
    }
}
