import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Dashboard.AdminPanel
import Velmar.Dashboard.Routers
import Velmar.Theme

// "Dashboard Administrativo": the platform's statistics in eight sections.
Item {
    id: page
    objectName: "adminPanelPage"

    AdminPanelPageController { id: ctrl }
    Component.onCompleted: ctrl.initState()
    readonly property var s: ctrl.sections
    readonly property var grid: [500, 1079, 1080]

    function openFeedbackDetails(index) {
        Router.pushPage(Qt.resolvedUrl("FeedbackDetailsPage.qml"), { feedback: ctrl.feedbackAt(index) })
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Dashboard Administrativo"
            VIcon {
                objectName: "refresh"
                name: "EvaIcons.refresh"
                TapTarget { radius: 15; onActivated: ctrl.loadDashboardData() }
            }
        }
        body: Item {
            CardLoadingPage { anchors.centerIn: parent; width: Math.min(parent.width - 32, 600); theme: 2; visible: ctrl.isLoading }
            ColumnLayout {
                objectName: "errorView"
                anchors.centerIn: parent
                width: Math.min(parent.width - 32, 480)
                visible: !ctrl.isLoading && ctrl.errorMessage !== ""
                spacing: 12
                VIcon { Layout.alignment: Qt.AlignHCenter; name: "EvaIcons.alertCircleOutline"; size: 64; color: Theme.error }
                Text { Layout.alignment: Qt.AlignHCenter; text: "Erro ao carregar dados:"; font.bold: true; color: Theme.error }
                Text { Layout.fillWidth: true; text: ctrl.errorMessage; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; color: Theme.error }
                VButton { Layout.alignment: Qt.AlignHCenter; label: "Tentar Novamente"; onClicked: ctrl.loadDashboardData() }
            }
            Text {
                anchors.centerIn: parent
                visible: !ctrl.isLoading && ctrl.errorMessage === "" && !ctrl.hasData
                text: "Nenhum dado disponível"
                color: Theme.onSurfaceVariant
            }
            VScrollView {
                anchors.fill: parent
                visible: !ctrl.isLoading && ctrl.errorMessage === "" && ctrl.hasData
                ColumnLayout {
                    x: 16
                    width: parent.width - 32
                    spacing: 16
                    Item { implicitHeight: 8 }

                    SectionHeader { Layout.fillWidth: true; title: "Visão Geral da Plataforma"; icon: "EvaIcons.globe2Outline"; accent: Theme.primary }
                    CardGrid { model: page.s.overview; accent: Theme.primary }
                    Text { visible: !!page.s.growth; text: "Comparação de Crescimento"; font.bold: true; font.pixelSize: 16; color: Theme.onSurface }
                    CardGrid { model: page.s.growth; accent: Theme.secondary; icon: "EvaIcons.trendingUpOutline" }

                    SectionHeader { Layout.fillWidth: true; title: "Evolução Diária"; icon: "EvaIcons.activityOutline"; accent: Theme.secondary }
                    ChartContainer { Layout.fillWidth: true; visible: !!page.s.churchesByDay; title: "Igrejas por Dia"; AdminLineChart { anchors.fill: parent; stats: page.s.churchesByDay || ({}); color: Theme.primary } }
                    ChartContainer { Layout.fillWidth: true; visible: !!page.s.usersByDay; title: "Usuários por Dia"; AdminLineChart { anchors.fill: parent; stats: page.s.usersByDay || ({}); color: Theme.secondary } }
                    ChartContainer {
                        Layout.fillWidth: true; visible: !!page.s.activeUsersByDay; title: "Usuários Ativos por Dia"
                        AdminLineChart {
                            anchors.fill: parent; stats: page.s.activeUsersByDay || ({}); color: Theme.tertiary; shaded: false
                            noDataText: "Nenhum usuário ativo encontrado"; tooltipColor: Theme.tertiaryContainer; tooltipTextColor: Theme.onTertiaryContainer
                        }
                    }

                    SectionHeader { Layout.fillWidth: true; title: "Dados das Igrejas"; icon: "EvaIcons.homeOutline"; accent: Theme.tertiary }
                    ChartContainer { Layout.fillWidth: true; visible: !!page.s.churchesByDocumentType; title: "Igrejas por Tipo de Documento"; AdminPieChart { anchors.fill: parent; stats: page.s.churchesByDocumentType || ({}); palette: [Theme.primary, Theme.secondary] } }
                    ChartContainer { Layout.fillWidth: true; visible: !!page.s.churchesByStatus; title: "Igrejas por Status"; AdminBarChart { anchors.fill: parent; stats: page.s.churchesByStatus || ({}) } }

                    SectionHeader { Layout.fillWidth: true; title: "Usuários e Pessoas"; icon: "EvaIcons.peopleOutline"; accent: Theme.primary }
                    ChartContainer { Layout.fillWidth: true; visible: !!page.s.gender; title: "Distribuição por Gênero"; AdminPieChart { anchors.fill: parent; stats: page.s.gender || ({}); palette: [Theme.primary, Theme.secondary, Theme.tertiary] } }
                    ChartContainer { Layout.fillWidth: true; visible: !!page.s.ageRanges; title: "Distribuição por Faixa Etária"; AdminBarChart { anchors.fill: parent; stats: page.s.ageRanges || ({}); color: Theme.secondary } }

                    SectionHeader { Layout.fillWidth: true; title: "Dados de Pagamentos"; icon: "EvaIcons.creditCardOutline"; accent: Theme.secondary }
                    CardGrid { model: page.s.payments; accent: Theme.secondary; icon: "EvaIcons.creditCardOutline" }
                    ChartContainer { Layout.fillWidth: true; visible: !!page.s.paymentStatus; title: "Status de Pagamento"; AdminBarChart { anchors.fill: parent; stats: page.s.paymentStatus || ({}) } }

                    SectionHeader { Layout.fillWidth: true; title: "Assinaturas"; icon: "EvaIcons.awardOutline"; accent: Theme.tertiary }
                    MetricCard { Layout.fillWidth: true; visible: !!page.s.subscriptionTotal; stats: page.s.subscriptionTotal || ({}); accent: Theme.tertiary }
                    ChartContainer { Layout.fillWidth: true; visible: !!page.s.subscriptionStatus; title: "Assinaturas por Status"; AdminPieChart { anchors.fill: parent; stats: page.s.subscriptionStatus || ({}); palette: [Theme.primary, Theme.error, Theme.secondary, Theme.tertiary] } }
                    ChartContainer { Layout.fillWidth: true; visible: !!page.s.subscriptionValue; title: "Assinaturas por Faixa de Valor"; AdminBarChart { anchors.fill: parent; stats: page.s.subscriptionValue || ({}) } }

                    SectionHeader { Layout.fillWidth: true; title: "Feedback"; icon: "EvaIcons.messageSquareOutline"; accent: Theme.error }
                    MetricCard { Layout.fillWidth: true; visible: !!page.s.feedbackTotal; stats: page.s.feedbackTotal || ({}); accent: Theme.error }
                    ChartContainer {
                        Layout.fillWidth: true
                        visible: !!page.s.recentFeedbacks
                        title: "Feedbacks Recentes"
                        Text { anchors.centerIn: parent; visible: (page.s.recentFeedbacks || []).length === 0; text: "Nenhum feedback recente"; color: Theme.onSurfaceVariant }
                        ListView {
                            anchors.fill: parent
                            clip: true
                            spacing: 8
                            model: page.s.recentFeedbacks || []
                            delegate: Rectangle {
                                id: fb
                                required property int index
                                required property var modelData
                                objectName: "recentFeedback"
                                width: ListView.view.width
                                implicitHeight: fbColumn.implicitHeight + 16
                                radius: 8
                                color: "transparent"
                                border.width: 1
                                border.color: Theme.outlineVariant
                                Column {
                                    id: fbColumn
                                    x: 8; y: 8; width: parent.width - 16; spacing: 4
                                    Text { width: parent.width; text: fb.modelData.title; font.bold: true; color: Theme.onSurface; elide: Text.ElideRight; textFormat: Text.PlainText }
                                    Text { width: parent.width; text: fb.modelData.description; font.pixelSize: 12; color: Theme.onSurfaceVariant; elide: Text.ElideRight; textFormat: Text.PlainText }
                                    Row {
                                        spacing: 6
                                        FeedbackChip { text: fb.modelData.typeLabel; role: fb.modelData.typeColor }
                                        FeedbackChip { text: fb.modelData.statusLabel; role: fb.modelData.statusColor }
                                    }
                                }
                                TapTarget { radius: fb.radius + 3; onActivated: page.openFeedbackDetails(fb.index) }
                            }
                        }
                    }

                    SectionHeader { Layout.fillWidth: true; title: "Interações com IA"; icon: "EvaIcons.bulbOutline"; accent: Theme.primary }
                    CardGrid { model: page.s.ai; accent: Theme.primary; icon: "EvaIcons.bulbOutline" }
                    ChartContainer { Layout.fillWidth: true; visible: !!page.s.byAgent; title: "Interações por Agente"; AdminBarChart { anchors.fill: parent; stats: page.s.byAgent || ({}) } }
                    Item { implicitHeight: 24 }
                }
            }
        }
    }

    component CardGrid: QzGrid {
        property var model
        property color accent: Theme.primary
        property string icon: "EvaIcons.barChartOutline"
        id: cardGrid
        Layout.fillWidth: true
        visible: !!model
        breakpoints: page.grid
        horizontalSpacing: 16
        verticalSpacing: 16
        Repeater {
            model: cardGrid.model || []
            delegate: MetricCard { required property var modelData; stats: modelData; accent: cardGrid.accent; icon: cardGrid.icon }
        }
    }
}
