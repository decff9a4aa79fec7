import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Finance

// "Mais": the finance module's further tools, each opening its page.
VScaffold {
    id: page
    objectName: "moreFinancePage"
    MoreFinancePageState { id: tools }

    readonly property var tools: [
        { title: "Categorias", description: "As categorias são utilizadas para classificar a movimentação financeira da sua igreja.",
          icon: "EvaIcons.gridOutline", suffix: "/manager/finance/category" },
        { title: "Centros de custos", description: "Divida seu financeiro por áreas e saiba de onde sai e para onde vai o dinheiro da igreja.",
          icon: "EvaIcons.layoutOutline", suffix: "/manager/finance/cost-center" },
        { title: "Relatórios", description: "Gere e exporte relatórios completos com os dados financeiros da igreja.",
          icon: "EvaIcons.pieChartOutline", suffix: "/manager/finance/reports" },
        { title: "Assistente de Pagamentos", description: "Visualize os compromissos a vencer em uma área específica, para não se esquecer de nenhum deles.",
          icon: "EvaIcons.calendarOutline", suffix: "/manager/finance/assistant" },
        { title: "Trilha de Auditoria", description: "Monitore e analise detalhadamente as movimentações financeiras, garantindo transparência e controle.",
          icon: "EvaIcons.syncOutline", suffix: "/manager/finance/audit" },
        { title: "Balancete", description: "Acompanhe um resumo detalhado das movimentações financeiras da igreja.",
          icon: "EvaIcons.activityOutline", suffix: "/manager/finance/snapshot" },
        { title: "DRE Simplificado", description: "Visualize demonstrativos de resultados simplificados, organizando receitas e despesas de forma clara.",
          icon: "EvaIcons.compassOutline", suffix: "/manager/finance/results" },
        { title: "Recalcular Transações", description: "Identificou algum erro nos valores apresentados? Ajuste automaticamente as transações para corrigir inconsistências.",
          icon: "Icons.calculate_outlined", suffix: "/manager/finance/recalculate" },
        { title: "[Em Breve] Conciliação Bancária", description: "Sincronize e valide suas movimentações bancárias para garantir precisão financeira.",
          icon: "", suffix: "/manager/finance/reconciliation" }
    ]

    appBar: VAppBar { title: "Mais"; titleSpacing: showsBack ? 8 : 20 }
    body: VScrollView {
        id: scroll
        Column {
            width: parent.width
            padding: 16
            spacing: 16
            Repeater {
                model: page.tools
                Rectangle {
                    id: entry
                    required property var modelData
                    required property int index
                    objectName: "tool_" + index
                    width: scroll.width - 32
                    height: Math.max(84, texts.implicitHeight + 32)
                    radius: 16
                    color: tap.pressed ? Theme.surfaceContainer : Theme.surfaceContainerLow
                    border.color: Qt.alpha(Theme.outline, 0.5)
                    Row {
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 32 - 28
                        spacing: 16
                        Rectangle {
                            visible: entry.modelData.icon !== ""
                            width: 60; height: 60; radius: 30
                            anchors.verticalCenter: parent.verticalCenter
                            color: Theme.primaryContainer
                            VIcon { anchors.centerIn: parent; name: entry.modelData.icon; size: 28; color: Theme.onPrimaryContainer }
                        }
                        Column {
                            id: texts
                            width: parent.width - (entry.modelData.icon !== "" ? 76 : 0)
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            VText { width: parent.width; text: entry.modelData.title; font.bold: true; color: Theme.onSurface }
                            VText { width: parent.width; text: entry.modelData.description; color: Theme.onSurfaceVariant }
                        }
                    }
                    VIcon { anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter
                            name: "EvaIcons.chevronRight"; size: 22; color: Theme.onSurfaceVariant }
                    TapTarget { id: tap; radius: 19; onActivated: tools.open(entry.modelData.suffix) }
                }
            }
            Item { width: 1; height: 78 }
        }
    }
}
