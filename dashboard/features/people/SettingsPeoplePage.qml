import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Shell
import Velmar.Dashboard.People

// "Ajustes" of the people module: the registration link, the approval policy per role, the
// form editor and the spreadsheet import, one card each.
Item {
    id: page
    objectName: "settingsPeoplePage"

    SettingsPeoplePageController { id: ctrl }

    component SettingsCard: ReportCard {
        id: card
        property string title
        property string text
        property string lead
        default property alias content: holder.data
        implicitHeight: column.implicitHeight + 48
        Column {
            id: column
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 8
            VText { text: card.title; font.bold: true; font.pixelSize: 16; color: Theme.onSurface }
            VText { visible: card.lead !== ""; width: parent.width; maxLines: 3; text: card.lead; font.pixelSize: 20; color: Theme.onSurface }
            VText { width: parent.width; maxLines: 8; text: card.text; color: Theme.onSurfaceVariant }
            Item { width: 1; height: 8 }
            Column { id: holder; width: parent.width; spacing: 8 }
        }
    }
    // A role's row: its label and the "Automático" / "Manual" pair.
    component PolicyRow: Item {
        id: row
        property string label
        property string role
        property bool automatic
        width: parent ? parent.width : 0
        implicitHeight: 40
        VText { anchors.verticalCenter: parent.verticalCenter; text: row.label; font.bold: true; color: Theme.onSurface }
        SegmentToggle {
            objectName: "policy_" + row.role
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            labels: ["Automático", "Manual"]
            selectedIndex: row.automatic ? 0 : 1
            onSegmentPressed: (index) => ctrl.choose(row.role, index === 0)
        }
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Ajustes"
            centerTitle: false
            automaticallyImplyLeading: !ctrl.atChurchRoot
            titleSpacing: ctrl.atChurchRoot || !showsBack ? 20 : 8
        }
        body: VScrollView {
            id: scroll
            QzGrid {
                objectName: "settingsGrid"
                x: 16
                y: 16
                width: scroll.width - 32
                breakpoints: [680, 1000]
                horizontalSpacing: 24
                verticalSpacing: 24
                SettingsCard {
                    objectName: "registrationCard"
                    title: "Novas pessoas"
                    lead: "Compartilhe um formulário para cadastro"
                    text: "Copie a url abaixo e compartilhe com as pessoas da sua igreja para alimentar sua gestão de membros da igreja."
                    Rectangle {
                        objectName: "linkBox"
                        width: parent.width
                        height: 44
                        radius: 10
                        color: "transparent"
                        border.width: 1.5
                        border.color: Theme.primaryContainer
                        Text {
                            anchors.fill: parent
                            anchors.margins: 12
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            font.bold: true
                            color: ctrl.registrationLink !== "" ? Theme.onSurface : Theme.onSurfaceVariant
                            text: ctrl.registrationLink !== "" ? ctrl.registrationLink : "A igreja ainda não tem um link de cadastro."
                        }
                        TapTarget { radius: parent.radius + 3; onActivated: ctrl.copyLink() }
                    }
                    Flickable {
                        width: parent.width
                        height: 48
                        contentWidth: buttons.width
                        clip: true
                        interactive: contentWidth > width
                        Row {
                            id: buttons
                            spacing: 8
                            VButton { objectName: "copyLink"; primary: false; outlined: true; label: "Copiar URL"; enabled: ctrl.registrationLink !== ""; onClicked: ctrl.copyLink() }
                            VButton { objectName: "shareLink"; label: "Compartilhar "; enabled: ctrl.registrationLink !== ""; onClicked: ctrl.shareLink() }
                        }
                    }
                }
                SettingsCard {
                    objectName: "approvalCard"
                    title: "Aprovar novos perfis"
                    text: "Aqui você define como vai funcionar a aprovação de novos perfis e alterações na sua gestão de pessoas."
                    PolicyRow { label: "Visitante"; role: "visitor"; automatic: ctrl.isVisitorAutomatic }
                    PolicyRow { label: "Membro"; role: "member"; automatic: ctrl.isMemberAutomatic }
                    PolicyRow { label: "Frequentador"; role: "attendee"; automatic: ctrl.isAttendeeAutomatic }
                }
                SettingsCard {
                    objectName: "formCard"
                    title: "Personalizar formulário"
                    text: "Escolha os campos que farão parte do cadastro de membresia. Ajuste conforme as necessidades da sua igreja."
                    VButton { objectName: "editFields"; label: "Editar campos"; onClicked: ctrl.editFields() }
                }
                SettingsCard {
                    objectName: "importCard"
                    title: "Importar membros"
                    text: "Baixe e preencha nossa planilha modelo e importe sua base de membros para o nosso sistema. O tamanho máximo do arquivo deve ser de 10mb."
                    VButton { objectName: "templateButton"; width: parent.width; primary: false; outlined: true; label: "Baixar planilha modelo"; onClicked: ctrl.openTemplate() }
                    VButton { objectName: "importButton"; width: parent.width; label: "Importar XLSX"; onClicked: ctrl.importSpreadsheet() }
                }
            }
        }
    }
}
