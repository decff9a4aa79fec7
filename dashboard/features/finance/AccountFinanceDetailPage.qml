import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Cards
import Velmar.Presenter.Components
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Finance

// One account: its balance, shortcuts and one month's figures in three accounting views.
Item {
    id: page
    objectName: "accountFinanceDetailPage"
    required property var record
    readonly property bool hidden: KitState.hideAmounts

    AccountFinanceDetailController { id: detail; account: page.record }
    Component.onCompleted: detail.initState()
    Component { id: switcherSheet; SwitchAccountScreen {} }
    Component { id: archiveSheet; ArchiveAccountFinancePage {} }
    Component {
        id: soonBadge
        Rectangle {
            width: soonText.implicitWidth + 12; height: 20; radius: 10; color: Theme.tertiaryContainer
            VText { id: soonText; anchors.centerIn: parent; text: "Em breve"; font.pixelSize: 11; color: Theme.onTertiaryContainer }
        }
    }

    MonthYearPicker {
        id: monthPicker
        minimumDate: new Date(2000, 0, 1)
        maximumDate: new Date(2055, 11, 31)
        onPicked: (date) => detail.answerMonthPicker({ month: date.getMonth() + 1, year: date.getFullYear() })
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            titleItem: Component {
                Item {
                    implicitHeight: 44
                    AccountPill {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, parent.width)
                        account: detail.accountRow
                        onTapped: VModal.openBottomSheet(switcherSheet, {})
                    }
                }
            }
            HeaderIconButton {
                objectName: "accountMenuButton"
                icon: "EvaIcons.moreVertical"
                tooltip: "Opções"
                onClicked: accountMenu.open()
                Menu {
                    id: accountMenu
                    y: parent.height
                    MenuItem { objectName: "editAccountItem"; text: "Editar"; onTriggered: detail.editAccount() }
                    MenuItem {
                        objectName: "archiveAccountItem"
                        text: detail.accountRow.isArchived ? "Desarquivar conta" : "Arquivar conta"
                        onTriggered: VModal.openBottomSheet(archiveSheet, { account: detail.account },
                                                            (answer) => detail.answerArchive(answer))
                    }
                }
            }
        }
        body: Column {
            FinanceLoadingStrip { width: parent.width; running: detail.isLoading }
            Item {
                width: parent.width
                height: parent.height - y
                VScrollView {
                    id: scroll
                    anchors.fill: parent
                    ColumnLayout {
                        id: content
                        x: 16
                        width: scroll.width - 32
                        spacing: 16
                        Item { Layout.preferredHeight: 8 }

                        QzGrid {
                            Layout.fillWidth: true
                            breakpoints: [500]
                            horizontalSpacing: 16
                            verticalSpacing: 16
                            Column {
                                spacing: 4
                                VText { text: "Saldo atual"; color: Theme.onSurfaceVariant }
                                VText {
                                    objectName: "currentBalance"
                                    text: detail.money(detail.accountRow.balance || 0, false)
                                    font.pixelSize: VType.headlineMedium
                                    font.bold: true
                                    color: Theme.onSurface
                                }
                            }
                            Row {
                                spacing: 16
                                RoundCard {
                                    objectName: "openTransactions"
                                    label: "Ver lançamentos"
                                    colorSystem: "primary"
                                    tapAction: () => detail.openTransactions()
                                    child: Component { VIcon { name: "EvaIcons.listOutline"; size: 28; color: Theme.onPrimary } }
                                }
                                RoundCard {
                                    label: "Conferir Relatórios"
                                    colorSystem: "secondary"
                                    tapAction: () => detail.openReports()
                                    badge: soonBadge
                                    child: Component { VIcon { name: "EvaIcons.pieChartOutline"; size: 28; color: Theme.onSecondary } }
                                }
                                RoundCard {
                                    label: "Importação e Conciliação"
                                    colorSystem: "secondary"
                                    tapAction: () => detail.openReconciliation()
                                    badge: soonBadge
                                    child: Component { VIcon { name: "EvaIcons.swapOutline"; size: 28; color: Theme.onSecondary } }
                                }
                            }
                        }
                        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.outlineVariant }

                        CardLoadingPage {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 360
                            theme: 2
                            visible: !detail.hasBalance
                        }

                        RowLayout {
                            objectName: "monthSelector"
                            visible: detail.hasBalance
                            Layout.alignment: Qt.AlignHCenter
                            spacing: 8
                            HeaderIconButton { objectName: "previousMonth"; icon: "EvaIcons.arrowIosBack"; tooltip: "Mês anterior"; onClicked: detail.previousMonth() }
                            CardFilter {
                                objectName: "monthLabel"
                                title: detail.monthLabel
                                tapAction: () => monthPicker.openAt("01/" + String(detail.selectedMonth).padStart(2, "0") + "/" + detail.selectedYear)
                            }
                            HeaderIconButton { objectName: "nextMonth"; icon: "EvaIcons.arrowIosForward"; tooltip: "Próximo mês"; onClicked: detail.nextMonth() }
                        }

                        Flow {
                            visible: detail.hasBalance
                            Layout.fillWidth: true
                            spacing: 8
                            Repeater {
                                model: detail.countPills
                                Rectangle {
                                    id: entry
                                    required property var modelData
                                    FinanceTone { id: pillTone; tone: entry.modelData.tone }
                                    width: pillText.implicitWidth + 24
                                    height: 32
                                    radius: 16
                                    color: pillTone.container
                                    VText { id: pillText; anchors.centerIn: parent; text: entry.modelData.text; color: pillTone.contentColor; font.bold: true }
                                }
                            }
                        }

                        QzGrid {
                            objectName: "accountingViews"
                            visible: detail.hasBalance
                            Layout.fillWidth: true
                            breakpoints: [581, 930]
                            horizontalSpacing: 16
                            verticalSpacing: 16
                            Repeater {
                                model: detail.views
                                AccountingViewCard {
                                    required property var modelData
                                    view: modelData
                                    netText: detail.money(Math.abs(modelData.net), false)
                                    inText: detail.money(modelData.in, page.hidden)
                                    outText: detail.money(modelData.out, page.hidden)
                                }
                            }
                        }

                        Column {
                            objectName: "overview"
                            visible: detail.hasBalance
                            Layout.fillWidth: true
                            spacing: 8
                            VText { text: "Visão Geral"; font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface }
                            Repeater {
                                model: [
                                    { label: "Saldo do período anterior", key: "openingCashflow" },
                                    { label: "Saldo do período", key: "cashflow" },
                                    { label: "Saldo previsto no final do período", key: "projectedBalance" }
                                ]
                                Column {
                                    id: entry2
                                    required property var modelData
                                    width: parent.width
                                    spacing: 8
                                    Item {
                                        width: parent.width
                                        height: 32
                                        VText { anchors.verticalCenter: parent.verticalCenter; text: entry2.modelData.label; color: Theme.onSurface }
                                        VText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                                                text: detail.money(detail.balance[entry2.modelData.key] || 0, false); font.bold: true; color: Theme.onSurface }
                                    }
                                    Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
                                }
                            }
                        }
                        Item { Layout.preferredHeight: 32 }
                    }
                }
                PullToRefresh {
                    anchors.fill: scroll
                    flickable: scroll.flickable
                    refreshing: detail.isLoading && detail.hasBalance
                    onRefresh: detail.fetchBalance()
                }
            }
        }
    }
}
