import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Pages
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Assistant
import Velmar.Dashboard.Finance

// "Visão Geral": the current month's balances, movements, accounts, the week's bills, the
// month's result under a view, the annual chart, the plain-language card and the assistant.
VScaffold {
    id: page
    objectName: "dashboardFinancePage"
    // The frame's refreshAllScreen: the whole finance shell is built again.
    signal refreshAllRequested()
    function refreshAll() { page.refreshAllRequested() }

    DashboardFinancePageState { id: overview; onRefreshAllRequested: page.refreshAll() }
    Component.onCompleted: overview.initState()
    Component { id: tutorialSheet; TutorialMetricFinancePage {} }
    FinanceInk { id: ink }

    readonly property bool hidden: KitState.hideAmounts
    readonly property var view: overview.view
    readonly property var month: view.month || ({})
    readonly property var week: view.week || ({})
    readonly property var sentences: view.sentences || ({})
    function money(cents) { return overview.money(cents || 0, page.hidden) }

    appBar: VAppBar {
        id: bar
        title: "Visão Geral"
        // At the church root the overview is the church home's own page: no way back from it.
        automaticallyImplyLeading: !overview.atChurchRoot()
        titleSpacing: showsBack ? 8 : 20
        HeaderIconButton {
            objectName: "pinButton"
            visible: overview.loaded
            icon: overview.favorite ? "EvaIcons.pin" : "EvaIcons.pinOutline"
            tooltip: "Fixar no início"
            onClicked: overview.toggleFavorite()
        }
        HeaderIconButton {
            objectName: "refreshAllButton"
            visible: overview.loaded
            icon: "EvaIcons.sync"
            tooltip: "Atualizar"
            onClicked: page.refreshAll()
        }
        HeaderIconButton {
            objectName: "hideAmountButton"
            visible: overview.loaded
            icon: page.hidden ? "EvaIcons.eye" : "EvaIcons.eyeOff"
            tooltip: page.hidden ? "Mostrar valores" : "Ocultar valores"
            onClicked: overview.toggleHideAmount()
        }
    }

    body: Item {
        CardLoadingPage { anchors.fill: parent; theme: 2; visible: !overview.loaded && overview.loading }
        // A first load that failed (the dialog has gone): a way to ask again.
        BoxTryAgain {
            objectName: "overviewRetry"
            visible: !overview.loaded && !overview.loading
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            message: "Não foi possível carregar a visão geral."
            onRetry: overview.callApi()
        }

        Column {
            anchors.fill: parent
            visible: overview.loaded
            FinanceLoadingStrip { width: parent.width; running: overview.loading }

            Item {
                width: parent.width
                height: parent.height - y
                VScrollView {
                    id: scroll
                    anchors.fill: parent
                    Column {
                        id: content
                        width: parent.width
                        padding: 16
                        spacing: 24
                        readonly property real inner: width - 32

                        // Available balance and the month's projected end.
                        Column {
                            objectName: "balanceHeader"
                            width: content.inner
                            spacing: 6
                            // Hovered as the page leaves the window: no hint outside a window.
                            ToolTip.visible: balanceHover.hovered && Window.window !== null
                            ToolTip.text: "O saldo disponível indica quanto a igreja possui em dinheiro neste momento."
                            HoverHandler { id: balanceHover }
                            VText { width: parent.width; textAlign: Text.AlignHCenter; text: "Saldo Disponível"; color: Theme.onSurfaceVariant }
                            VText {
                                objectName: "generalBalance"
                                width: parent.width
                                textAlign: Text.AlignHCenter
                                text: page.money(page.view.generalBalance)
                                color: ink.color(page.view.generalTone)
                                font.bold: true
                                font.pixelSize: VType.headlineMedium
                            }
                            Rectangle {
                                objectName: "projectedPill"
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: Math.min(content.inner, projectedRow.implicitWidth + 24)
                                height: projectedRow.implicitHeight + 12
                                radius: height / 2
                                color: Qt.alpha(ink.color(page.view.projectedTone), 0.15)
                                ToolTip.visible: pillHover.hovered && Window.window !== null
                                ToolTip.text: "O saldo previsto estima o valor que a igreja terá em caixa ao final do mês."
                                HoverHandler { id: pillHover }
                                Row {
                                    id: projectedRow
                                    anchors.centerIn: parent
                                    VText { text: "Saldo previsto no fim do mês: "; color: ink.color(page.view.projectedTone) }
                                    VText { text: page.money(page.view.projected); font.bold: true; color: ink.color(page.view.projectedTone) }
                                }
                            }
                        }

                        // The month's movements, always as cash flow.
                        Flickable {
                            objectName: "movementChips"
                            width: content.inner
                            height: chipRow.implicitHeight
                            contentWidth: chipRow.implicitWidth
                            flickableDirection: Flickable.HorizontalFlick
                            clip: true
                            Row {
                                id: chipRow
                                spacing: 8
                                Repeater {
                                    model: page.view.chips || []
                                    Rectangle {
                                        id: chip
                                        required property var modelData
                                        height: 40
                                        width: chipContent.implicitWidth + 20
                                        radius: 20
                                        color: Qt.alpha(Theme.primaryContainer, 0.5)
                                        Row {
                                            id: chipContent
                                            anchors.centerIn: parent
                                            spacing: 8
                                            Rectangle {
                                                width: 26; height: 26; radius: 13
                                                color: ink.color(chip.modelData.tone)
                                                VIcon { anchors.centerIn: parent; name: chip.modelData.icon; size: 16; color: Theme.surface }
                                            }
                                            VText { anchors.verticalCenter: parent.verticalCenter; font.bold: true
                                                    text: chip.modelData.prefix + page.money(chip.modelData.cents) }
                                        }
                                    }
                                }
                            }
                        }

                        // "Contas bancárias", only with accounts.
                        FinanceCard {
                            objectName: "accountsCard"
                            width: content.inner
                            visible: (page.view.accounts || []).length > 0
                            title: "Contas bancárias"
                            Repeater {
                                model: page.view.accounts || []
                                Item {
                                    id: accountEntry
                                    objectName: "accountRow"
                                    required property var modelData
                                    required property int index
                                    width: parent.width
                                    height: 64
                                    AccountAvatar { id: avatar; account: accountEntry.modelData; size: 44; anchors.verticalCenter: parent.verticalCenter }
                                    Column {
                                        anchors.left: avatar.right
                                        anchors.leftMargin: 12
                                        anchors.right: chevron.left
                                        anchors.verticalCenter: parent.verticalCenter
                                        VText { width: parent.width; text: accountEntry.modelData.nickname || ""; font.bold: true; maxLines: 1 }
                                        VText { text: page.money(accountEntry.modelData.balance); color: ink.color(accountEntry.modelData.balanceTone) }
                                    }
                                    VIcon { id: chevron; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                                            name: "EvaIcons.chevronRight"; color: Theme.onSurfaceVariant }
                                    TapTarget { keepsPress: true; onActivated: overview.openAccount(accountEntry.index, accountEntry.modelData.id || "") }
                                }
                            }
                        }

                        // The week: counters and the payments assistant.
                        QzGrid {
                            width: content.inner
                            breakpoints: [700]
                            horizontalSpacing: 24
                            verticalSpacing: 24
                            FinanceCard {
                                objectName: "weekCard"
                                opens: true
                                onOpened: overview.openAssistant()
                                title: "Contas da Semana"
                                Row {
                                    spacing: 16
                                    // Each number sits on its card's container box and takes that box's content colour.
                                    Repeater {
                                        model: [
                                            { label: "a pagar", count: page.week.toPay, token: "errorContainer", ink: Theme.onErrorContainer },
                                            { label: "a receber", count: page.week.toReceive, token: "green", ink: Theme.onGreenColorContainer },
                                            { label: "atrasadas", count: page.week.overdue, token: "alert", ink: Theme.onAlertColorContainer }
                                        ]
                                        RoundCard {
                                            id: weekCard
                                            required property var modelData
                                            label: weekCard.modelData.label
                                            colorSystem: weekCard.modelData.token
                                            child: Component {
                                                VText { text: String(weekCard.modelData.count || 0); font.bold: true
                                                        font.pixelSize: VType.titleLarge; color: weekCard.modelData.ink }
                                            }
                                        }
                                    }
                                }
                            }
                            FinanceCard {
                                objectName: "assistantCard"
                                opens: true
                                onOpened: overview.openAssistant()
                                title: "Assistente de Pagamentos"
                                Row {
                                    spacing: 8
                                    VIcon { name: "Icons.savings_outlined"; color: Theme.primary }
                                    VText { text: "Próximos 7 dias"; color: Theme.onSurfaceVariant }
                                }
                                Row {
                                    VText { text: page.money(page.week.payable); font.bold: true; color: Theme.error }
                                    VText { text: " a pagar" }
                                }
                                Row {
                                    VText { text: page.money(page.week.receivable); font.bold: true; color: Theme.success }
                                    VText { text: " a receber" }
                                }
                                Row {
                                    VText { text: page.money(page.week.difference); font.bold: true; color: ink.color(page.week.differenceTone) }
                                    VText { text: " no final dos 7 dias" }
                                }
                            }
                        }

                        // The view selector.
                        Row {
                            id: regimeRow
                            objectName: "regimeSelector"
                            spacing: 12
                            VText { id: regimeLabel; anchors.verticalCenter: parent.verticalCenter; text: "Visão Financeira por"; font.bold: true }
                            VDropdown {
                                objectName: "regimeDropdown"
                                // Narrower in a narrow window, so the tutorial button stays inside it.
                                width: Math.max(120, Math.min(220, content.inner - regimeLabel.width - tutorialButton.width - 2 * regimeRow.spacing))
                                items: overview.regimes
                                value: String(overview.regime)
                                onChanged: (value) => overview.regime = parseInt(value)
                            }
                            HeaderIconButton {
                                id: tutorialButton
                                objectName: "tutorialButton"
                                anchors.verticalCenter: parent.verticalCenter
                                icon: "EvaIcons.bulbOutline"
                                tooltip: "Entenda as visões"
                                onClicked: VModal.openBottomSheet(tutorialSheet, { regime: overview.regime })
                            }
                        }

                        QzGrid {
                            width: content.inner
                            breakpoints: [700]
                            horizontalSpacing: 24
                            verticalSpacing: 24
                            FinanceCard {
                                objectName: "monthResultCard"
                                title: page.month.title || ""
                                VText { width: parent.width; text: page.month.description || ""; color: Theme.onSurfaceVariant
                                        font.pixelSize: VType.bodyMedium }
                                Row {
                                    spacing: 8
                                    VIcon { name: page.month.surplus ? "EvaIcons.arrowUpward" : "EvaIcons.arrowDownward"
                                            color: ink.color(page.month.tone) }
                                    VText { text: page.month.indicator || ""; color: ink.color(page.month.tone) }
                                }
                                VText { objectName: "monthResult"; text: page.money(page.month.result); font.bold: true
                                        font.pixelSize: VType.titleLarge; color: ink.color(page.month.tone) }
                                Repeater {
                                    model: [
                                        { label: page.month.incomeLabel, cents: page.month.income, ratio: page.month.incomeRatio, fill: Theme.success },
                                        { label: page.month.expenseLabel, cents: page.month.expenseShown, ratio: page.month.expenseRatio, fill: Theme.error }
                                    ]
                                    Column {
                                        id: monthBar
                                        required property var modelData
                                        width: parent.width
                                        spacing: 4
                                        Item {
                                            width: parent.width
                                            height: barLabel.implicitHeight
                                            VText { id: barLabel; text: monthBar.modelData.label || "" }
                                            VText { anchors.right: parent.right; text: page.money(monthBar.modelData.cents); font.bold: true }
                                        }
                                        Rectangle {
                                            width: parent.width
                                            height: 20
                                            radius: 10
                                            color: Theme.surfaceContainerHighest
                                            Rectangle { height: parent.height; radius: 10; color: monthBar.modelData.fill
                                                        width: parent.width * Math.max(0, Math.min(1, monthBar.modelData.ratio || 0)) }
                                        }
                                    }
                                }
                            }
                            CashFlowChartWidget { chart: overview.chart }
                            FinanceCard {
                                objectName: "plainLanguageCard"
                                title: "#ÉSimplesAssim"
                                VText { width: parent.width; color: Theme.onSurfaceVariant
                                        text: "Alguns dados podem parecer confusos, então iremos simplificar para facilitar a visão financeira da sua igreja." }
                                Text {
                                    width: parent.width; wrapMode: Text.Wrap; textFormat: Text.StyledText; color: Theme.onSurface
                                    text: "<b>Hoje</b> a igreja tem " + page.strong(page.sentences.available, page.sentences.availableTone)
                                          + " disponível em caixa."
                                }
                                Text {
                                    width: parent.width; wrapMode: Text.Wrap; textFormat: Text.StyledText; color: Theme.onSurface
                                    text: "No <b>final do mês</b> a igreja terá " + page.strong(page.sentences.projected, page.sentences.projectedAmountTone)
                                          + " no caixa."
                                }
                                Text {
                                    width: parent.width; wrapMode: Text.Wrap; textFormat: Text.StyledText; color: Theme.onSurface
                                    text: "Ou seja, até o fim do mês, " + page.phrase(page.sentences.monthPhrase, page.sentences.monthTone)
                                          + ". Isso significa que a igreja vai " + page.phrase(page.sentences.outcomePhrase, page.sentences.outcomeTone)
                                          + " nos próximos dias."
                                }
                                Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant; visible: page.sentences.hasSixMonths === true }
                                Text {
                                    objectName: "sixMonthSentence"
                                    visible: page.sentences.hasSixMonths === true
                                    width: parent.width; wrapMode: Text.Wrap; textFormat: Text.StyledText; color: Theme.onSurface
                                    text: visible ? "Daqui a <b>seis (6) meses,</b> a igreja deverá ter "
                                                    + page.strong(page.sentences.sixMonths, page.sentences.sixMonthsTone)
                                                    + ", o que representa " + page.phrase(page.sentences.changePhrase, page.sentences.changeTone)
                                                    + " em relação ao <b>saldo atual.</b>" : ""
                                }
                            }
                        }

                        BoxMessageAiWidget {
                            objectName: "financeAssistantBox"
                            width: content.inner
                            agent: overview.assistantAgent
                            title: "Tobin"
                            description: "O assistente financeiro que entende as necessidades da sua igreja."
                        }
                        Item { width: 1; height: 80 }
                    }
                }
                PullToRefresh {
                    anchors.fill: scroll
                    flickable: scroll.flickable
                    refreshing: overview.loading
                    // No corner button over the first card: the app bar's refresh, F5 and the pull do it.
                    showHint: false
                    onRefresh: overview.callApi()
                }
            }
        }
    }

    // A bold, coloured amount or phrase inside the sentences (amounts follow the hide setting).
    function escaped(text) { return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;") }
    function strong(cents, tone) {
        return "<b><font color=\"" + ink.color(tone) + "\">" + escaped(page.money(cents)) + "</font></b>"
    }
    function phrase(text, tone) {
        return "<b><font color=\"" + ink.color(tone) + "\">" + escaped(text || "") + "</font></b>"
    }
}
