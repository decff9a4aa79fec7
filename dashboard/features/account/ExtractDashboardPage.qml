import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Account

// "Extrato da Conta": a period's summary and operations in two tabs; the pill picks the period.
Item {
    id: page
    objectName: "extractDashboardPage"

    ExtractDashboardPageController { id: extract }
    Component.onCompleted: extract.initState()

    DateRangePicker {
        id: picker
        minimumDate: new Date(2000, 0, 1)
        maximumDate: new Date()
        onPicked: (start, end) => extract.choosePeriod(start, end)
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Extrato da Conta"
            preferredHeight: 149
            HeaderIconButton { objectName: "helpButton"; icon: "EvaIcons.questionMarkCircleOutline"; tooltip: "Ajuda"; onClicked: Router.push("/suporte/home") }
            bottomContent: Component {
                Column {
                    width: parent ? parent.width : 0
                    height: 104
                    Item {
                        width: parent.width
                        height: 56
                        PeriodPill { anchors.centerIn: parent; text: extract.periodText; onTapped: picker.openAt("") }
                    }
                    TabBar {
                        id: tabs
                        objectName: "extractTabs"
                        width: parent.width
                        currentIndex: page.tab
                        onCurrentIndexChanged: page.tab = currentIndex
                        VTabButton { objectName: "tab_resumo"; text: "Resumo" }
                        VTabButton { objectName: "tab_operacoes"; text: "Operações" }
                    }
                }
            }
        }
        body: Item {
            VBusyIndicator { anchors.centerIn: parent; running: !extract.isLoaded; visible: !extract.isLoaded }
            // Dropped with the period, so each period starts with fresh tabs.
            Loader {
                anchors.fill: parent
                active: extract.isLoaded
                sourceComponent: StackLayout {
                    currentIndex: page.tab
                    ResumoTab { controller: extract }
                    OperacoesTab { controller: extract }
                }
            }
        }
    }
    // The tab shown; it survives a period change.
    property int tab: 0
}
