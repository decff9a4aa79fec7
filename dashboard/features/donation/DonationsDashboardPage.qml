import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Donation

// The donation module's home: options, donations received and reports behind the module menu,
// or, for a church whose payment account cannot receive, one of the two notices.
Item {
    id: page
    objectName: "donationsDashboardPage"

    DonationsDashboardPageState { id: controller }
    Component.onCompleted: controller.initState()

    Loader {
        anchors.fill: parent
        sourceComponent: controller.gate === "menu" ? shell : notice
    }

    Component {
        id: shell
        ModuleHomeShell {
            objectName: "donationShell"
            destinations: [
                MenuItemDestination { label: "Opções"; icon: "EvaIcons.gridOutline"; widget: Component { DonationsListDashboardPage {} } },
                MenuItemDestination { label: "Contribuições"; icon: "EvaIcons.listOutline"; widget: Component { DonationsMadeListDashboardPage {} } },
                MenuItemDestination { label: "Relatórios"; icon: "EvaIcons.barChartOutline"; widget: Component { ReportsDonationPage {} } }
            ]
        }
    }

    Component {
        id: notice
        VScaffold {
            id: noticePage
            objectName: controller.gate === "refused" ? "refusedNotice" : "incompleteNotice"
            readonly property bool refused: controller.gate === "refused"
            appBar: VAppBar {}
            body: Flickable {
                contentHeight: Math.max(column.implicitHeight + 48, height)
                clip: true
                Column {
                    id: column
                    width: Math.min(parent.width - 48, 640)
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Math.max(24, (parent.height - implicitHeight) / 2)
                    spacing: 0
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 200; height: 200
                        sourceSize.width: 400; sourceSize.height: 400
                        fillMode: Image.PreserveAspectFit
                        source: noticePage.refused ? "image://picture/Velmar/Dashboard/Donation/images/maintenance.svg"
                                        : "image://picture/Velmar/Dashboard/Donation/images/3d_money.svg"
                    }
                    Item { width: 1; height: 32 }
                    VText {
                        width: parent.width
                        textAlign: Text.AlignHCenter
                        font.pixelSize: 24
                        font.bold: true
                        color: Theme.onSurface
                        text: noticePage.refused ? "Sua igreja não pode receber pagamentos online no momento." : "Cadastro Incompleto"
                    }
                    Item { width: 1; height: 16 }
                    VText {
                        width: parent.width
                        textAlign: Text.AlignHCenter
                        font.pixelSize: 16
                        color: Qt.alpha(Theme.onSurface, 0.7)
                        text: noticePage.refused ? "Infelizmente, a conta da igreja foi negada pelo antifraude da Velmar e não pode receber pagamentos online no momento. Entre em contato com o suporte para resolver esta situação."
                                      : "Para receber pagamentos online, é necessário completar o cadastro da igreja com os dados fiscais."
                    }
                    Item { width: 1; height: 32 }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 16
                        VButton {
                            objectName: "resolveButton"
                            label: "Resolver"
                            leadingIcon: noticePage.refused ? "EvaIcons.headphonesOutline" : "EvaIcons.settings2Outline"
                            onClicked: controller.resolve()
                        }
                        VButton {
                            objectName: "backButton"
                            label: "Voltar"
                            primary: false
                            outlined: true
                            leadingIcon: "EvaIcons.arrowBackOutline"
                            onClicked: controller.goBack()
                        }
                    }
                }
            }
        }
    }
}
