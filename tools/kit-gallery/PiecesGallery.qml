import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Presenter.State
import Velmar.Dashboard.Routers

// The shared list, chart and sheet pieces: a module list over sample canteens (collapsing bar,
// chips, grid or table), the chart options, a sheet on a wide window, a page pushed without a
// route, and a receipt drawn for sharing.
Window {
    id: window
    visible: true
    title: "Velmar: peças"
    property bool showSheet: false
    property real scrollTo: 0
    property ModuleListController canteens
    property int touched: -1
    property int selectedDay: -1
    property string pushResult: "—"
    color: Theme.surface
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primary

    Component.onCompleted: {
        KitState.canGoBack = true
        if (canteens) canteens.reload()
        // The gallery's own place at the bottom of the router's stack, so pushed pages can close.
        Router.pushPage("about:blank")
        if (showSheet) Qt.callLater(() => VModal.openBottomSheet(sheetPage, {}, null))
    }

    Component {
        id: sheetPage
        Rectangle {
            id: sheet
            signal closeRequested()
            implicitHeight: 220
            radius: 15
            color: Theme.surface
            Column {
                anchors.fill: parent
                anchors.margins: 24
                spacing: 12
                VText { text: "Comprovante"; font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface }
                VText { width: parent.width; text: "Uma folha que sobe da borda de baixo em qualquer largura de janela."; color: Theme.onSurfaceVariant }
                VButton { label: "Fechar"; onClicked: sheet.closeRequested() }
            }
        }
    }
    Component {
        id: receipt
        Column {
            padding: 20
            spacing: 6
            VText { text: "Comprovante de Recebimento"; font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface }
            VText { text: "Valor: R$ 150,00"; color: Theme.onSurface }
            VText { text: "Pagador: Ana Souza"; color: Theme.onSurfaceVariant }
            VText { text: "Data: 15/12/2026 10:42"; color: Theme.onSurfaceVariant }
        }
    }

    Item {
        id: content
        anchors.fill: parent

        Flickable {
            id: page
            anchors.fill: parent
            contentHeight: column.implicitHeight
            clip: true
            ScrollBar.vertical: ScrollBar {}
            Timer { running: window.scrollTo > 0; interval: 400; onTriggered: page.contentY = window.scrollTo }
            Column {
                id: column
                width: parent.width
                padding: 16
                spacing: 16

                GallerySection {
                    width: column.width - 32
                    title: "Lista de módulo"
                    Rectangle {
                        width: parent.width
                        height: 620
                        clip: true
                        color: Theme.surface
                        border.color: Theme.outlineVariant
                        ModuleListView {
                            anchors.fill: parent
                            anchors.margins: 1
                            visible: !!window.canteens
                            controller: window.canteens
                            title: "Cantinas"
                            emptyTitle: "Nenhuma cantina encontrada"
                            emptyText: "Ainda não há cantinas cadastradas. Assim que houver, você verá todas aqui."
                            newLabel: "Nova Cantina"
                            columns: [{ title: "Título", role: "title", width: 200 }, { title: "Descrição", role: "description", width: 260 },
                                      { title: "Status", role: "visibility", width: 120 }]
                            cellText: (role, v) => role === "visibility" ? (v ? "Ativa" : "Inativa") : String(v)
                            card: Rectangle {
                                id: canteenCard
                                property var record
                                property int index
                                implicitHeight: 84
                                radius: 15
                                color: Theme.primaryContainer
                                Column {
                                    x: 16
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - 32
                                    VText { text: canteenCard.record ? canteenCard.record.title : ""; font.bold: true; color: Theme.onPrimaryContainer }
                                    VText { width: parent.width; maxLines: 1; text: canteenCard.record ? canteenCard.record.description : ""; color: Theme.onPrimaryContainer }
                                    VText { text: canteenCard.record && canteenCard.record.visibility ? "Aceitando Pedidos" : "Não Aceitando Pedidos"
                                            color: canteenCard.record && canteenCard.record.visibility ? Theme.primary : Theme.error }
                                }
                            }
                            onOpenRequested: (record) => window.canteens.foldBack(Object.assign({}, record, { title: record.title + " (editada)" }), record.id)
                        }
                    }
                }

                GallerySection {
                    width: column.width - 32
                    title: "Barras"
                    VText { text: "Destaque compartilhado: " + window.touched; color: Theme.onSurfaceVariant }
                    Flow {
                        width: parent.width
                        spacing: 16
                        BarChart {
                            width: Math.min(parent.width, 420); height: 250
                            categories: ["Jan", "Fev", "Mar", "Abr", "Mai", "Jun"]
                            series: [{ name: "Atendimentos", values: [4, 10, 7, 0, 3, 9], color: Theme.primary }]
                            barWidth: 20; highlightWidth: 24; radius: 4
                            axisMin: 0; axisMax: ChartMath.axisTop([4, 10, 7, 0, 3, 9], { whenEmpty: 1 })
                            labelInterval: 1; gridInterval: ChartMath.gridInterval(axisMax)
                            axisLines: true; gridWidth: 0.5; axisWidth: 40; boldLabels: true
                            labelRotation: -45; labelSize: 12; labelMinSize: 8; labelHeight: 50; labelGap: 8
                            valueText: v => String(Math.floor(v))
                            tooltipText: (s, i, v) => categories[i] + "\n" + Math.floor(v) + " atendimentos"
                            highlightIndex: window.touched
                            onHighlightRequested: i => window.touched = i
                        }
                        BarChart {
                            width: Math.min(parent.width, 420); height: 250
                            categories: ["01/12", "02/12", "03/12", "04/12", "05/12"]
                            series: [{ name: "Saldo", values: [120.5, -40, 80, 30.25, -15],
                                       colors: [0, 1, 2, 3, 4].map(i => window.selectedDay >= 0 ? (i === window.selectedDay ? Theme.outlineVariant : Theme.outline) // qmllint disable type
                                                                                       : ([120.5, -40, 80, 30.25, -15][i] < 0 ? Theme.error : Theme.greenColor)) }]
                            barWidth: 30; radius: 3; leftAxis: false; showGrid: false
                            selectable: true; selectedIndex: window.selectedDay
                            onSelectionRequested: i => window.selectedDay = i
                            tooltipText: (s, i, v) => "R$ " + ChartMath.decimalText(v)
                        }
                        BarChart {
                            width: Math.min(parent.width, 420); height: 220
                            categories: ["Solteiro", "Casado", "Viúvo"]
                            series: [{ name: "Estado civil", values: [10, 30, 4] }]
                            barWidth: 16; radius: 4; leftAxis: false; showGrid: false
                            gradient: ({ bottom: Theme.primary, top: Theme.primaryContainer })
                            axisMin: 0; axisMax: 36
                            tooltipsAlways: true; tooltipRadius: 16
                            tooltipText: (s, i, v) => ChartMath.percentText(v / 44 * 100)
                            labelHeight: 42; labelSize: 12; boldLabels: true
                        }
                        BarChart {
                            width: Math.min(parent.width, 420); height: 220
                            categories: ["Jan\n2026", "Fev\n2026", "Mar\n2026"]
                            stacked: true; spacing: "between"; barWidth: 16; radius: 0
                            series: [{ name: "Entrou", values: [500, 300, 800], color: Theme.greenColor },
                                     { name: "Saiu", values: [-200, -450, -100], color: Theme.error }]
                            leftAxis: false; rightAxis: true; labelHeight: 30; labelSize: 10
                        }
                    }
                }

                GallerySection {
                    width: column.width - 32
                    title: "Linhas"
                    Flow {
                        width: parent.width
                        spacing: 16
                        LineChart {
                            width: Math.min(parent.width, 420); height: 220
                            categories: ["Jul", "Ago", "Set", "Out", "Nov", "Dez"]
                            series: [{ name: "Atendimentos", values: [3, 7, 4, 9, 6, 8], color: Theme.tertiary }]
                            curved: true; lineWidth: 3; dots: true; dotRadius: 4; dotRing: 2; area: true; areaOpacity: 0.3
                            labelInterval: 1; axisLines: true
                            tooltipText: i => categories[i] + "\n" + series[0].values[i] + " atendimentos"
                            tooltipAlignment: Text.AlignHCenter
                        }
                        LineChart {
                            width: Math.min(parent.width, 420); height: 220
                            categories: ["01/12", "02/12", "03/12", "04/12", "05/12"]
                            series: [{ name: "Saldo", values: [120, 40, -30, -10, 60],
                                       colors: [120, 40, -30, -10, 60].map(v => Qt.alpha(v < 0 ? Theme.error : Theme.greenColor, 0.5)), // qmllint disable type
                                       areaColors: [120, 40, -30, -10, 60].map(v => Qt.alpha(v < 0 ? Theme.error : Theme.greenColor, 0.5)) }]
                            lineWidth: 4; dots: true; area: true; verticalGrid: true
                            valueText: v => "R$ " + Math.trunc(v)
                            axisWidth: 80
                            tooltipText: i => "R$ " + ChartMath.decimalText(series[0].values[i])
                        }
                        LineChart {
                            width: Math.min(parent.width, 420); height: 260
                            categories: ["jan/26", "fev/26", "mar/26", "abr/26"]
                            series: [{ name: "Membros", values: [75, 60, 50, 70], color: "#4CAF50", areaFade: [38 / 255, 13 / 255] },
                                     { name: "Visitantes", values: [25, 40, 50, 30], color: "#2196F3", areaFade: [38 / 255, 13 / 255] }]
                            area: true; dots: true
                            axisMin: 0; axisMax: ChartMath.axisTop([75, 60, 50, 70, 25, 40, 50, 30], { wholeNumber: true })
                            gridInterval: axisMax / 5; verticalGrid: true; gridWidth: 0.5; axisLines: true
                            valueText: v => Math.trunc(v) + "%"
                            labelRotation: -45; labelSize: 12; labelMinSize: 8; labelHeight: 40; labelGap: 8; boldLabels: true
                            tooltipText: i => categories[i] + "\n\n" + series.map(s => s.name + ": " + ChartMath.percentText(s.values[i])).join("\n")
                        }
                    }
                }

                GallerySection {
                    width: column.width - 32
                    title: "Pizzas"
                    Flow {
                        width: parent.width
                        spacing: 24
                        Row {
                            spacing: 16
                            PieChart {
                                width: 230; height: 230
                                slices: [{ label: "Família", value: 37.5, color: "#F44336" }, { label: "Trabalho", value: 62.5, color: "#E91E63" }]
                                sliceRadius: 100; highlightRadius: 110; radiusScale: 0.8
                                titleText: (i, p) => ChartMath.percentText(slices[i].value)
                                titleSize: 16; highlightTitleSize: 20; titleAt: 0.5
                                highlightIndex: window.touched
                                onHighlightRequested: i => window.touched = i
                            }
                            ChartLegend {
                                anchors.verticalCenter: parent.verticalCenter
                                entries: [{ color: "#F44336", text: "Família: 3" }, { color: "#E91E63", text: "Trabalho: 5" },
                                          { color: Theme.onSurfaceVariant, text: "Total: 8" }]
                            }
                        }
                        PieChart {
                            width: 230; height: 230
                            slices: [{ label: "Masculino", value: 75, color: "#2196F3", badge: { icon: "person", color: "#1976D2" } },
                                     { label: "Feminino", value: 25, color: "#E91E63", badge: { icon: "person", color: "#C2185B" } }]
                            sliceRadius: 100; highlightRadius: 110
                            titleText: (i, p) => ChartMath.percentText(p)
                            titleSize: 16; highlightTitleSize: 20; titleAt: 0.5
                            badgeSize: 40; highlightBadgeSize: 55
                            highlightIndex: window.touched
                            onHighlightRequested: i => window.touched = i
                        }
                        Column {
                            spacing: 12
                            PieChart {
                                width: 230; height: 230
                                slices: [{ label: "Dízimo", value: 1200, color: "#2196F3" }, { label: "Oferta", value: 600, color: "#E91E63" },
                                         { label: "Missões", value: 300, color: "#4CAF50" }]
                                holeRadius: 40; sectionGap: 2
                            }
                            ChartLegend {
                                width: 230
                                flow: true; mark: "dot"; markSize: 12; bold: false
                                entries: [{ color: "#2196F3", text: "Dízimo (12)" }, { color: "#E91E63", text: "Oferta (6)" }, { color: "#4CAF50", text: "Missões (3)" }]
                            }
                        }
                    }
                }

                GallerySection {
                    width: column.width - 32
                    title: "Folha, página sem rota e comprovante"
                    Flow {
                        width: parent.width
                        spacing: 8
                        VButton { label: "Abrir folha"; onClicked: VModal.openBottomSheet(sheetPage, {}, null) }
                        VButton {
                            label: "Escolher numa página"
                            primary: false; outlined: true
                            onClicked: Router.pushPage(Qt.resolvedUrl("PickerDemoPage.qml"), { question: "Qual cor?" })
                                           .then(r => window.pushResult = r === undefined ? "nada" : String(r))
                        }
                        VButton { label: receiptImage.busy ? "Gerando…" : "Compartilhar comprovante"; primary: false; secondary: true
                                  onClicked: receiptImage.share() }
                    }
                    VText { text: "Resultado da página: " + window.pushResult; color: Theme.onSurfaceVariant }
                    Rectangle {
                        width: 360; height: receiptPreview.implicitHeight
                        color: Theme.surface
                        border.color: Theme.outlineVariant
                        Loader { id: receiptPreview; width: parent.width; sourceComponent: receipt }
                    }
                    ReceiptImage { id: receiptImage; content: receipt }
                }
            }
        }

        // Pages pushed without a route show over the gallery.
        StackView { id: pushed; anchors.fill: parent; visible: depth > 0 }
        Connections {
            target: Router
            function onPushed(entry) { if (entry.routeless && Router.depth > 1) pushed.push(entry.pageUrl, entry.arguments) }
            function onPopped() { if (pushed.depth > 0) pushed.pop(null) }
        }
    }
    VFeedbackHost { blurSource: content }
}
